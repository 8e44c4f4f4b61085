#pragma once

#include <cstddef>
#include <string>

/// Whole-file helpers and error reports of the record store.
namespace tool {

/// What the record store needs of the program around it. The game connects these to the engine; left alone, paths
/// are taken as they stand and reports go to the error output.
struct Environment {
    /// The full path of a resource, or of a file in the writable directory.
    std::string (*resolvePath)(const std::string& path, bool fromWritable);
    /// May be called from any thread.
    void (*log)(const std::string& line);
    void (*showMessageBox)(const std::string& text);
};

/// Call it before any other thread uses the store. Returns the environment that it replaces.
Environment setEnvironment(const Environment& environment);

/// Replaces `path` by its full path, in the writable directory or through the resource search paths.
void getPath(std::string& path, bool fromWritable);

/// Reads a whole file; true when there were bytes to read.
bool LoadToFlie(std::string path, std::string& data, bool fromWritable);

/// Replaces a file of the writable directory as a whole. When that fails the old file stays as it was.
bool saveToFlie(std::string path, const void* bytes, std::size_t count);

/// Only logs an error; safe on any thread.
void logError(const std::string& message, const std::string& detail);

/// Logs an error and shows its message in a box; main thread only.
void Anerror(const std::string& message, const std::string& detail);

}  // namespace tool
