#pragma once

#include <cstdio>
#include <string>

/// A binary file with numbered open modes. On a file that is not open every operation fails or counts zero bytes.
class XFile {
public:
    enum Mode { kWrite = 0, kRead = 1, kUpdate = 2, kWriteBinary = 4, kAppend = 5 };

    XFile() = default;
    XFile(const XFile&) = delete;
    XFile& operator=(const XFile&) = delete;
    ~XFile() { Close(); }

    /// False for a number that is no Mode.
    bool Open(const std::string& path, int mode);
    /// False when buffered bytes could not be written.
    bool Close();
    const std::string& path() const { return m_path; }

    bool Seek(long offset, int whence);
    bool SeekToBegin() { return Seek(0, SEEK_SET); }
    bool SeekToEnd() { return Seek(0, SEEK_END); }
    bool FEOF() const;

    /// The position when it is past the start; otherwise the size, which leaves the file positioned at its end.
    long GetFileLenght();
    /// Reads up to `count` bytes; at the end of the file it starts over from the beginning.
    std::size_t Read(void* buffer, std::size_t count);
    std::size_t Write(const void* data, std::size_t count);
    /// Waits until everything written has reached the disk.
    bool Sync();

    static bool Remove(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);

private:
    std::FILE* m_file = nullptr;
    std::string m_path;
};
