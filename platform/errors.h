// The program's error family: file errors, archive errors and the user abort.
// Each keeps the German text for the user apart from the technical detail.
#pragma once

#include <stdexcept>
#include <string>

namespace riz {

// Base of every error the model throws for the user to see.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& detail) : std::runtime_error(detail) {}
    // German text for a message box; empty when the error has none of its own.
    virtual std::string UserText() const = 0;
};

// A file could not be opened, read, written or replaced.
class FileError : public Error {
public:
    // osError is the errno value (0 when the system gave none).
    FileError(std::string path, int osError, std::string userText);
    const std::string& Path() const { return path_; }
    int OsError() const { return osError_; }
    std::string UserText() const override { return userText_; }

private:
    std::string path_;
    int osError_;
    std::string userText_;
};

// Bad or truncated data in an archive (regatta file, layout, clipboard).
class ArchiveError : public Error {
public:
    enum class Cause {
        Generic = 1,
        ReadOnly = 2,
        EndOfFile = 3,
        WriteOnly = 4,
        BadIndex = 5,
        BadClass = 6,
        BadSchema = 7,
    };
    ArchiveError(Cause cause, const std::string& detail = {});
    Cause GetCause() const { return cause_; }
    std::string UserText() const override;

private:
    Cause cause_;
};

// The user abandoned an operation after a message was already shown;
// callers show nothing further.
class UserAbort : public Error {
public:
    UserAbort() : Error("abandoned by the user") {}
    std::string UserText() const override { return {}; }
};

// German text for an error box about a caught exception: for a file error
// with a system error code the system text followed by " (Systemfehler %ld)",
// otherwise the error's own text, and "Unbekannter Fehler" when it has none.
std::string FormatExceptionText(const std::exception& e);

// German text for an errno value, without trailing white space.
std::string SystemErrorText(int osError);

} // namespace riz
