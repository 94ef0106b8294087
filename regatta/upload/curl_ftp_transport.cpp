/*
 * Implements FtpTransport over libcurl, which is loaded at run time. Curl() opens the library once
 * and resolves its functions into one shared table, and Connect stores that table in m_api.
 * Connect builds a CURLU holding scheme, host and port, creates one easy handle, sets its options
 * and logs in with a body-less request. Each PutFile then only changes the URL path and uploads
 * over that same handle. Disconnect frees both handles; Connect calls it first, so a repeated
 * Connect starts fresh.
 */
#include "regatta/upload/curl_ftp_transport.h"

#include "platform/shared_library.h"

#include <arpa/inet.h>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The functions of libcurl the transport calls. The library (with its TLS,
// Kerberos, LDAP and SSH libraries) is opened at the first upload only.
struct CurlFunctions {
    decltype(curl_global_init)* globalInit;
    decltype(curl_url)* url;
    decltype(curl_url_set)* urlSet;
    decltype(curl_url_cleanup)* urlCleanup;
    decltype(curl_easy_init)* easyInit;
    decltype(curl_easy_setopt)* easySetopt;
    decltype(curl_easy_perform)* easyPerform;
    decltype(curl_easy_cleanup)* easyCleanup;
};

namespace {

riz::SharedLibrary& CurlLibrary() {
    // A function-local static, so the library is opened on the first call rather than at program
    // start, and every transport shares it.
    static riz::SharedLibrary library("libcurl.so.4");
    return library;
}

// libcurl's functions, initialised once per process before the first
// handle; null when the library is missing.
const CurlFunctions* Curl() {
    // The lambda runs once per process, even with concurrent callers, as the language guarantees
    // for local statics. curl_global_init is called only when the library loaded.
    static const CurlFunctions functions = [] {
        riz::SharedLibrary& library = CurlLibrary();
        CurlFunctions f{RIZ_LIBRARY_FUNCTION(library, curl_global_init),
                        RIZ_LIBRARY_FUNCTION(library, curl_url),
                        RIZ_LIBRARY_FUNCTION(library, curl_url_set),
                        RIZ_LIBRARY_FUNCTION(library, curl_url_cleanup),
                        RIZ_LIBRARY_FUNCTION(library, curl_easy_init),
                        RIZ_LIBRARY_FUNCTION(library, curl_easy_setopt),
                        RIZ_LIBRARY_FUNCTION(library, curl_easy_perform),
                        RIZ_LIBRARY_FUNCTION(library, curl_easy_cleanup)};
        if (library.IsLoaded())
            f.globalInit(CURL_GLOBAL_DEFAULT);
        return f;
    }();
    // Checked on every call, so a missing library yields null and no caller touches the table.
    return CurlLibrary().IsLoaded() ? &functions : nullptr;
}

// curl's transfer-progress callback. A non-zero return makes curl abort the running transfer, so
// setting the flag ends an upload at the next progress call.
int AbortWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

// Upload read callback: it fills at most size*count bytes from the descriptor. A return of 0 at
// end of file ends the upload, and a read error aborts it.
size_t ReadFromFile(char* buffer, size_t size, size_t count, void* file) {
    const ssize_t got = read(*static_cast<int*>(file), buffer, size * count);
    return got < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(got);
}

struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0)
            close(fd);
    }
};

// True only for a bare IPv6 literal such as "::1"; a bracketed "[::1]" fails inet_pton and is
// passed on unchanged.
bool IsUnbracketedIpv6(const std::string& server) {
    in6_addr address;
    return inet_pton(AF_INET6, server.c_str(), &address) == 1;
}

} // namespace

std::optional<std::string> FtpUrlHost(const std::string& server) {
    const std::string host = IsUnbracketedIpv6(server) ? "[" + server + "]" : server;
    const CurlFunctions* api = Curl();
    if (!api)
        return std::nullopt;
    CURLU* url = api->url();
    const bool valid =
        url && !host.empty() && api->urlSet(url, CURLUPART_HOST, host.c_str(), 0) == CURLUE_OK;
    api->urlCleanup(url);
    return valid ? std::optional(host) : std::nullopt;
}

CurlFtpTransport::CurlFtpTransport(const std::atomic<bool>& cancelled, std::chrono::seconds timeout)
    : m_cancelled(cancelled), m_timeout(timeout) {}

CurlFtpTransport::~CurlFtpTransport() {
    Disconnect();
}

std::string CurlFtpTransport::Unavailable() const {
    return Curl() ? std::string() : CurlLibrary().MissingText("das Hochladen");
}

FtpConnectResult CurlFtpTransport::Connect(const FtpAccess& access) {
    Disconnect();
    m_api = Curl();
    if (!m_api)
        return FtpConnectResult::Failed;
    const std::optional<std::string> host = FtpUrlHost(access.server);
    if (!host)
        return FtpConnectResult::InvalidServer;
    m_url = m_api->url();
    if (!m_url || m_api->urlSet(m_url, CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
        m_api->urlSet(m_url, CURLUPART_HOST, host->c_str(), 0) != CURLUE_OK ||
        m_api->urlSet(m_url, CURLUPART_PORT, std::to_string(access.port).c_str(), 0) != CURLUE_OK) {
        Disconnect();
        return FtpConnectResult::Failed;
    }
    m_curl = m_api->easyInit();
    if (!m_curl) {
        Disconnect();
        return FtpConnectResult::Failed;
    }
    const long seconds = static_cast<long>(m_timeout.count());
    // Transfers and redirects are both restricted to plain ftp.
    m_api->easySetopt(m_curl, CURLOPT_PROTOCOLS_STR, "ftp");
    m_api->easySetopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
    m_api->easySetopt(m_curl, CURLOPT_VERBOSE, 0L);
    // Keeps curl from using signals for its timeouts, which matters because uploads run on a
    // worker thread.
    m_api->easySetopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    m_api->easySetopt(m_curl, CURLOPT_USERAGENT, "Rizazaz");
    m_api->easySetopt(m_curl, CURLOPT_USERNAME, access.user.c_str());
    m_api->easySetopt(m_curl, CURLOPT_PASSWORD, access.password.c_str());
    // "-" asks for an active data connection on the default local address, so the server connects
    // back.
    m_api->easySetopt(m_curl, CURLOPT_FTPPORT, "-");
    m_api->easySetopt(m_curl, CURLOPT_TRANSFERTEXT, 0L);
    m_api->easySetopt(m_curl, CURLOPT_CONNECTTIMEOUT, seconds);
    // This option takes milliseconds, so the default 15 s becomes 15000.
    m_api->easySetopt(m_curl, CURLOPT_ACCEPTTIMEOUT_MS, seconds * 1000);
    m_api->easySetopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    // A data connection that stalls counts as failed.
    m_api->easySetopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Fewer than 1 byte per second for `seconds` seconds aborts the transfer.
    m_api->easySetopt(m_curl, CURLOPT_LOW_SPEED_TIME, seconds);
    // Progress calls are off by default; switching them on is what lets AbortWhenCancelled run.
    m_api->easySetopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    m_api->easySetopt(m_curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
    m_api->easySetopt(m_curl, CURLOPT_XFERINFODATA, &m_cancelled);

    // The login folder itself: log in and transfer nothing.
    m_api->easySetopt(m_curl, CURLOPT_NOBODY, 1L);
    // With NOBODY and path "/", the perform only connects and logs in. A cancel that is already
    // set skips it.
    if (!SetPath("/") || m_cancelled || m_api->easyPerform(m_curl) != CURLE_OK) {
        Disconnect();
        return FtpConnectResult::Failed;
    }
    // Reset so that later performs transfer data.
    m_api->easySetopt(m_curl, CURLOPT_NOBODY, 0L);
    return FtpConnectResult::Connected;
}

bool CurlFtpTransport::SetPath(const std::string& path) {
    // The path is set on the shared CURLU, and the URL is handed to the easy handle again; both
    // steps must succeed.
    return m_api->urlSet(m_url, CURLUPART_PATH, path.c_str(), 0) == CURLUE_OK &&
           m_api->easySetopt(m_curl, CURLOPT_CURLU, m_url) == CURLE_OK;
}

bool CurlFtpTransport::PutFile(const std::string& localPath, const std::string& remoteName) {
    // Requires a successful Connect, since m_curl is null otherwise.
    if (!m_curl || m_cancelled)
        return false;
    FdCloser file{open(localPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    struct stat info;
    // O_NOFOLLOW refuses a symbolic link and only a regular file passes, so the fstat size is the
    // byte count that will be sent.
    if (file.fd < 0 || fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // The name is relative to the login folder: "/name" after the host.
    if (!SetPath("/" + remoteName))
        return false;
    m_api->easySetopt(m_curl, CURLOPT_UPLOAD, 1L);
    m_api->easySetopt(m_curl, CURLOPT_READFUNCTION, ReadFromFile);
    m_api->easySetopt(m_curl, CURLOPT_READDATA, &file.fd);
    m_api->easySetopt(m_curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(info.st_size));
    const CURLcode result = m_api->easyPerform(m_curl);
    // file.fd ends with this call, so the handle must not keep pointing at it.
    m_api->easySetopt(m_curl, CURLOPT_READDATA, nullptr);
    return result == CURLE_OK;
}

void CurlFtpTransport::Disconnect() {
    // m_api is always set whenever either handle exists, because Connect stores it before creating
    // them.
    if (m_curl)
        m_api->easyCleanup(m_curl); // sends QUIT on the open connection
    m_curl = nullptr;
    if (m_url)
        m_api->urlCleanup(m_url);
    m_url = nullptr;
}
