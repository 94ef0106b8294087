#include "platform/folders.h"

#include "platform/errors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/stdpaths.h>

namespace riz {

namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/tmp";
}

// An absolute folder from an XDG variable, or the fallback below $HOME.
std::string XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value == '/')
        return value;
    return HomeFolder() + "/" + fallback;
}

// Closes a descriptor and removes the temporary file unless released.
class TempFileGuard {
public:
    TempFileGuard(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~TempFileGuard() {
        if (fd_ >= 0)
            close(fd_);
        if (!released_)
            unlink(path_.c_str());
    }
    int Close() {
        int result = close(fd_);
        fd_ = -1;
        return result;
    }
    void Release() { released_ = true; }

private:
    int fd_;
    std::string path_;
    bool released_ = false;
};

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
    throw FileError(path, error, "Die Datei konnte nicht geschrieben werden.");
}

} // namespace

std::string GetDocumentsFolder() {
    wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    return documents.empty() ? HomeFolder() : documents.utf8_string();
}

std::string GetAppDataFolder(const std::string& programName) {
    return XdgFolder("XDG_DATA_HOME", ".local/share") + "/Vorlund/" + programName;
}

std::string GetProgramFolder() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return "./";
    std::string path(buffer, static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

std::string GetPrivateTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    std::string folder = base + "/vorlund-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw FileError(folder, errno, "Der temporäre Ordner konnte nicht angelegt werden.");
    // Refuse a folder someone else made or opened up under our name.
    struct stat info;
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != getuid() || (info.st_mode & 0077) != 0)
        throw FileError(folder, EACCES, "Der temporäre Ordner ist nicht sicher.");
    return folder;
}

bool CreateFolders(const std::string& path, int mode) {
    if (path.empty())
        return false;
    std::size_t pos = 0;
    while (true) {
        pos = path.find('/', pos + 1);
        std::string part = path.substr(0, pos);
        if (!part.empty() && mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 &&
            errno != EEXIST)
            return false;
        if (pos == std::string::npos)
            break;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> content) {
    std::string::size_type slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = folder + (folder.back() == '/' ? "" : "/") + "." + name + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        ThrowWriteError(path, errno);
    TempFileGuard guard(fd, temp);

    // Keep the mode of the file being replaced, else the usual one.
    struct stat old;
    mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    fchmod(fd, mode);

    const std::uint8_t* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowWriteError(path, errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (fsync(fd) != 0)
        ThrowWriteError(path, errno);
    if (guard.Close() != 0)
        ThrowWriteError(path, errno);
    if (rename(temp.c_str(), path.c_str()) != 0)
        ThrowWriteError(path, errno);
    guard.Release();
    // Make the rename itself durable.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
    WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()),
                                        content.size()));
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError(path, errno, "Die Datei konnte nicht geöffnet werden.");
    std::vector<std::uint8_t> bytes;
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) <= maxBytes)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    while (true) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int error = errno;
            close(fd);
            throw FileError(path, error, "Die Datei konnte nicht gelesen werden.");
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            close(fd);
            throw FileError(path, EFBIG, "Die Datei ist zu groß.");
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fd);
    return bytes;
}

} // namespace riz
