// A JSON sink into a new file, buffered. The file is opened without following
// a symbolic link, so a link planted under its name is refused, not written
// through. Window-free.
#pragma once

#include "regatta/upload/json_writer.h"

#include <string>

class FileJsonSink : public JsonSink {
public:
    // Creates or truncates `path` (mode 0600). Throws riz::FileError.
    explicit FileJsonSink(std::string path);
    ~FileJsonSink() override;
    FileJsonSink(const FileJsonSink&) = delete;
    FileJsonSink& operator=(const FileJsonSink&) = delete;

    // Throws riz::FileError when the bytes cannot be written.
    void Write(std::string_view bytes) override;
    // Writes what is buffered and closes the file; throws riz::FileError.
    void Close();

private:
    void Flush();

    std::string m_path;
    int m_fd;
    std::string m_buffer;
};
