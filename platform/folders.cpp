/*
 * Finds the user's well-known folders from environment variables, wxWidgets and /proc, and reads
 * and writes whole files. WriteFileAtomically first clears stale temporary files beside the target
 * through RemoveLeftoverTempFiles. It then writes into an unnamed O_TMPFILE file, or a mkstemp
 * file where the file system has none, syncs it, gives it a temporary name and renames it over the
 * target. TempFileGuard owns the descriptor and the temporary name through these steps, so a throw
 * from WriteAll or ThrowWriteError closes the file and unlinks any name it has. The temporary
 * names follow one pattern, "." plus the name, "." and six letters or digits, which
 * TempNamePattern, RandomTempPath and IsTempNameOf share.
 */
#include "platform/folders.h"

#include "platform/errors.h"
#include "platform/paths.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <wx/stdpaths.h>

namespace riz {

namespace {

// An unset or empty HOME gives /tmp, so callers always get a non-empty base.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/tmp";
}

// An absolute folder from an XDG variable, or the fallback below $HOME.
std::string XdgFolder(const char* variable, const char* fallback) {
    // A relative or empty value is ignored: XDG_DATA_HOME=data gives $HOME/.local/share.
    const char* value = std::getenv(variable);
    if (value && *value == '/')
        return value;
    return HomeFolder() + "/" + fallback;
}

// Closes a descriptor and removes the temporary file, once it has a name,
// unless released.
class TempFileGuard {
public:
    explicit TempFileGuard(int fd) : fd_(fd) {}
    ~TempFileGuard() {
        if (fd_ >= 0)
            close(fd_);
        if (!path_.empty() && !released_)
            unlink(path_.c_str());
    }
    int Fd() const { return fd_; }
    void Named(std::string path) { path_ = std::move(path); }
    const std::string& Name() const { return path_; }
    // Setting fd_ to -1 keeps the destructor from closing the descriptor again; the result lets
    // the caller treat a failed close as a failed write.
    int Close() {
        int result = close(fd_);
        fd_ = -1;
        return result;
    }
    // Needed once the temporary name has been renamed over the target, since that name then no
    // longer refers to the temporary file.
    void Release() { released_ = true; }

private:
    int fd_;
    std::string path_;
    bool released_ = false;
};

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
    throw FileError(path, error, "Die Datei konnte nicht geschrieben werden.");
}

// The folder (ending in '/') and the name of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // "/a/b.txt" gives "/a/" and "b.txt", "/x" gives "/" and "x", and "b.txt" gives "./" and
    // "b.txt".
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return {"./", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

constexpr std::string_view kTempSuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempSuffixLength = 6;
// A temporary file unchanged for longer belongs to no running save.
constexpr time_t kLeftoverAgeSeconds = 60;

// The temporary name beside `name`: ".<name>." and six letters or digits,
// as mkstemp makes it.
std::string TempNamePattern(const std::string& name) {
    // "doc.riz" gives ".doc.riz.XXXXXX"; mkstemp replaces the six X's in place.
    return "." + name + "." + std::string(kTempSuffixLength, 'X');
}

// prefix counts the name and both dots, so for name "a" a candidate must be 9 characters, with '.'
// at index 0 and index 2 and six characters from kTempSuffixLetters after that.
bool IsTempNameOf(std::string_view candidate, const std::string& name) {
    const std::size_t prefix = name.size() + 2;
    return candidate.size() == prefix + kTempSuffixLength && candidate[0] == '.' &&
           candidate.substr(1, name.size()) == name && candidate[prefix - 1] == '.' &&
           candidate.substr(prefix).find_first_not_of(kTempSuffixLetters) == std::string_view::npos;
}

// A fresh temporary name beside the target for an unnamed file.
std::string RandomTempPath(const std::string& folder, const std::string& name) {
    // Seeded once; the suffix is drawn from the same 62 characters IsTempNameOf accepts, so names
    // made here are also found as leftovers.
    static std::mt19937_64 random{std::random_device{}()};
    std::string suffix(kTempSuffixLength, 'X');
    for (char& c : suffix)
        c = kTempSuffixLetters[random() % kTempSuffixLetters.size()];
    return folder + "." + name + "." + suffix;
}

// An unnamed file in the folder, or -1 with errno where the file system has
// none.
int OpenUnnamedFile(const std::string& folder, mode_t mode) {
#ifdef O_TMPFILE
    // O_TMPFILE opens the folder itself and creates a file with no name, so a crash before linking
    // leaves no entry in the folder.
    return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
    (void)folder;
    (void)mode;
    // EOPNOTSUPP is one of the errors LacksUnnamedFiles accepts, so the caller takes the mkstemp
    // path.
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// File systems without unnamed files answer one of these.
bool LacksUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the finished unnamed file a temporary name beside the target.
void NameUnnamedFile(TempFileGuard& guard, const std::string& path, const std::string& folder,
                     const std::string& name) {
    // linkat with AT_SYMLINK_FOLLOW on this /proc link gives the open unnamed file a directory
    // entry.
    const std::string self = "/proc/self/fd/" + std::to_string(guard.Fd());
    // EEXIST means the random name is taken, so another is tried, up to 100 times; any other error
    // ends the save.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = RandomTempPath(folder, name);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            guard.Named(std::move(temp));
            return;
        }
        if (errno != EEXIST)
            ThrowWriteError(path, errno);
    }
    ThrowWriteError(path, EEXIST);
}

void WriteAll(int fd, const std::string& path, std::span<const std::uint8_t> content) {
    const std::uint8_t* data = content.data();
    std::size_t left = content.size();
    // write may take fewer bytes than asked, so the loop advances by what was written; EINTR
    // retries the same bytes.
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
}

} // namespace

std::string GetDocumentsFolder() {
    // An empty answer from wxWidgets falls back to HOME, or /tmp.
    wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    return documents.empty() ? HomeFolder() : documents.utf8_string();
}

std::string GetRizazazFolder() {
    return GetDocumentsFolder() + "/Rizazaz/";
}

std::string GetRizazazLayoutFolder() {
    return GetRizazazFolder() + "Layout/";
}

std::string GetFileDialogFolder(const std::string& lastDir, const std::string& fallback) {
    std::error_code error;
    // This overload of is_directory does not throw, so a missing or unreadable lastDir just gives
    // fallback.
    return !lastDir.empty() && std::filesystem::is_directory(lastDir, error) ? lastDir : fallback;
}

FileDialogStart MakeFileDialogStart(const std::string& currentPath, const std::string& lastDir,
                                    const std::string& fallback) {
    FileDialogStart start;
    start.fileName = GetFileNameFromPath(currentPath);
    // The current file's folder wins when it exists, then lastDir, then fallback; the strings are
    // compared, so a current folder equal to fallback also reaches CreateFolders, which then finds
    // it existing.
    start.folder =
        GetFileDialogFolder(GetFolderFromPath(currentPath), GetFileDialogFolder(lastDir, fallback));
    if (start.folder == fallback)
        CreateFolders(fallback);
    return start;
}

std::string GetAppDataFolder(const std::string& programName) {
    // With XDG_DATA_HOME unset and HOME=/home/u, "Plan" gives /home/u/.local/share/Vorlund/Plan.
    return XdgFolder("XDG_DATA_HOME", ".local/share") + "/Vorlund/" + programName;
}

std::string GetProgramFolder() {
    char buffer[PATH_MAX];
    // readlink adds no terminator, so the length builds the string; failure or an empty result
    // gives "./".
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return "./";
    std::string path(buffer, static_cast<std::size_t>(length));
    // The folder keeps its trailing slash: /opt/x/bin/prog gives /opt/x/bin/.
    return path.substr(0, path.rfind('/') + 1);
}

std::string GetPrivateTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    // One folder per user id, such as /tmp/vorlund-1000.
    std::string folder = base + "/vorlund-" + std::to_string(getuid());
    // EEXIST is accepted because an existing folder is checked below.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw FileError(folder, errno, "Der temporäre Ordner konnte nicht angelegt werden.");
    // Refuse a folder someone else made or opened up under our name.
    struct stat info;
    // lstat rather than stat, so a symbolic link under this name is refused rather than followed;
    // all group and other bits must be clear.
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0077) != 0)
        throw FileError(folder, EACCES, "Der temporäre Ordner ist nicht sicher.");
    return folder;
}

// Creates each prefix up to a '/': "/a/b" tries "/a", then "/a/b"; the search starts at pos + 1,
// so the leading '/' is skipped. EEXIST is accepted even where a prefix is a file, which is why
// the final stat decides the answer.
bool CreateFolders(const std::string& path, int mode) {
    if (path.empty())
        return false;
    std::size_t pos = 0;
    while (true) {
        pos = path.find('/', pos + 1);
        std::string part = path.substr(0, pos);
        if (!part.empty() && mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
            return false;
        if (pos == std::string::npos)
            break;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> content) {
    const auto [folder, name] = SplitPath(path);
    // Only files older than a minute go, so a save running elsewhere keeps its temporary file.
    RemoveLeftoverTempFiles(path);

    // Keep the mode of the file being replaced, else the usual one.
    struct stat old;
    // 07777 keeps the permission, setuid, setgid and sticky bits; a missing target gets 0644.
    const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;

    int fd = OpenUnnamedFile(folder, mode);
    std::string temp;
    if (fd < 0) {
        // Only the errors LacksUnnamedFiles lists fall back to mkstemp; others, such as EACCES on
        // the folder, end the save.
        if (!LacksUnnamedFiles(errno))
            ThrowWriteError(path, errno);
        temp = folder + TempNamePattern(name);
        // mkstemp rewrites the X's inside temp, so temp then holds the real name.
        fd = mkstemp(temp.data());
        if (fd < 0)
            ThrowWriteError(path, errno);
    }
    TempFileGuard guard(fd);
    // A mkstemp file has its name from the start, so the guard unlinks it on failure.
    if (!temp.empty())
        guard.Named(temp);
    // Sets the mode exactly, in place of the umask-narrowed mode of open or the 0600 of mkstemp.
    fchmod(fd, mode);
    WriteAll(fd, path, content);
    // The data is on disk before the rename, so the target never names content that is not yet
    // synced.
    if (fsync(fd) != 0)
        ThrowWriteError(path, errno);
    if (temp.empty()) // only a finished file gets a name
        NameUnnamedFile(guard, path, folder, name);
    // Closed before the rename, so a close error still leaves the old file in place.
    if (guard.Close() != 0)
        ThrowWriteError(path, errno);
    if (rename(guard.Name().c_str(), path.c_str()) != 0)
        ThrowWriteError(path, errno);
    guard.Release();
    // Make the rename itself durable.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail the save, because the rename has
    // already replaced the file.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

// A folder that cannot be opened means nothing is removed and no error is raised.
void RemoveLeftoverTempFiles(const std::string& path) {
    const auto [folder, name] = SplitPath(path);
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (!IsTempNameOf(entry->d_name, name))
            continue;
        struct stat info;
        // AT_SYMLINK_NOFOLLOW examines the entry itself, so a symbolic link is never a regular
        // file here. A file last changed 90 seconds ago is removed (90 > 60); one changed 60
        // seconds ago stays.
        if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == getuid() &&
            now - info.st_mtime > kLeftoverAgeSeconds)
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
    // The span views the string's own bytes as uint8_t.
    WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileError(path, errno, "Die Datei konnte nicht geöffnet werden.");
    std::vector<std::uint8_t> bytes;
    struct stat info;
    // The fstat size only reserves memory, and only for a regular file within maxBytes; the limit
    // is still checked on each read.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) <= maxBytes)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    while (true) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // errno is saved first because close may change it.
            int error = errno;
            close(fd);
            throw FileError(path, error, "Die Datei konnte nicht gelesen werden.");
        }
        if (n == 0)
            break;
        // Checked before inserting, so bytes never exceeds maxBytes; a file of exactly maxBytes is
        // accepted.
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
