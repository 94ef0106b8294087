/*
 * Collects JSON bytes in memory and writes them to the file opened by the constructor. Write
 * flushes whenever a piece would overflow the 64 KiB buffer, and Close writes the rest and closes.
 * The destructor only closes the descriptor, so buffered bytes reach the file only through Close.
 */
#include "regatta/upload/json_file_sink.h"

#include "platform/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
    throw riz::FileError(path, error, "Die Datei konnte nicht geschrieben werden.");
}

} // namespace

FileJsonSink::FileJsonSink(std::string path)
    : m_path(std::move(path)),
      m_fd(open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600)) {
    if (m_fd < 0)
        ThrowWriteError(m_path, errno);
    m_buffer.reserve(kBufferSize);
}

FileJsonSink::~FileJsonSink() {
    if (m_fd >= 0)
        close(m_fd);
}

void FileJsonSink::Write(std::string_view bytes) {
    // A piece larger than the buffer is still appended whole after the flush; the string then
    // grows past its reserve.
    if (m_buffer.size() + bytes.size() > kBufferSize)
        Flush();
    m_buffer.append(bytes);
}

void FileJsonSink::Flush() {
    std::string_view left = m_buffer;
    // write may take fewer bytes than asked. The loop retries after EINTR and goes on until
    // everything is written.
    while (!left.empty()) {
        const ssize_t written = write(m_fd, left.data(), left.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowWriteError(m_path, errno);
        }
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    m_buffer.clear();
}

void FileJsonSink::Close() {
    Flush();
    const int fd = m_fd;
    // Cleared before close, so the destructor never closes the descriptor a second time, even when
    // this throws.
    m_fd = -1;
    if (close(fd) != 0)
        ThrowWriteError(m_path, errno);
}
