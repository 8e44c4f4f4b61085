/*
 * Wraps a C file handle. Open() turns the mode number into letters for fopen(), and the operations
 * on the open file test the handle first. A lasting save needs Write(), Sync() and Close() in that
 * order.
 */
#include "tool/XFile.h"

#include <unistd.h>

#include <utility>

namespace {

const char* systemMode(int mode) {
    switch (mode) {
        case XFile::kWrite:
        case XFile::kWriteBinary: return "wb";
        case XFile::kRead: return "rb";
        case XFile::kUpdate: return "r+b";
        case XFile::kAppend: return "a+b";
        default: return nullptr;
    }
}

}  // namespace

bool XFile::Open(const std::string& path, int mode) {
    const char* letters = systemMode(mode);
    // Tested before Close(), so a wrong mode leaves a file that is already open untouched.
    if (!letters) return false;
    Close();
    m_path = path;
    m_file = std::fopen(path.c_str(), letters);
    return m_file != nullptr;
}

bool XFile::Close() {
    // The handle is emptied even when closing fails, so the destructor does not close it twice.
    return !m_file || std::fclose(std::exchange(m_file, nullptr)) == 0;
}

bool XFile::Seek(long offset, int whence) {
    return m_file && std::fseek(m_file, offset, whence) == 0;
}

bool XFile::FEOF() const {
    return !m_file || std::feof(m_file) != 0;
}

long XFile::GetFileLenght() {
    if (!m_file) return 0;
    if (std::ftell(m_file) <= 0) SeekToEnd();
    return std::ftell(m_file);
}

std::size_t XFile::Read(void* buffer, std::size_t count) {
    if (!m_file) return 0;
    const std::size_t read = std::fread(buffer, 1, count, m_file);
    // Ten bytes read four at a time give 4, 4, 2 and then 4 from the start again; an empty file
    // gives 0.
    return read == 0 && SeekToBegin() ? std::fread(buffer, 1, count, m_file) : read;
}

std::size_t XFile::Write(const void* data, std::size_t count) {
    return m_file && count > 0 ? std::fwrite(data, 1, count, m_file) : 0;
}

bool XFile::Sync() {
    // fflush() hands the library's buffer to the system, and only then can fsync() push it to the
    // disk.
    return m_file && std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
}

bool XFile::Remove(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

bool XFile::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}
