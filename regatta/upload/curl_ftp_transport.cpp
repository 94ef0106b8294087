#include "regatta/upload/curl_ftp_transport.h"

#include <arpa/inet.h>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// curl_global_init once per process, before the first handle.
void InitCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

int AbortWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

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

bool IsUnbracketedIpv6(const std::string& server) {
    in6_addr address;
    return inet_pton(AF_INET6, server.c_str(), &address) == 1;
}

} // namespace

std::optional<std::string> FtpUrlHost(const std::string& server) {
    const std::string host = IsUnbracketedIpv6(server) ? "[" + server + "]" : server;
    CURLU* url = curl_url();
    const bool valid =
        url && !host.empty() && curl_url_set(url, CURLUPART_HOST, host.c_str(), 0) == CURLUE_OK;
    curl_url_cleanup(url);
    return valid ? std::optional(host) : std::nullopt;
}

CurlFtpTransport::CurlFtpTransport(const std::atomic<bool>& cancelled, std::chrono::seconds timeout)
    : m_cancelled(cancelled), m_timeout(timeout) {}

CurlFtpTransport::~CurlFtpTransport() {
    Disconnect();
}

FtpConnectResult CurlFtpTransport::Connect(const FtpAccess& access) {
    Disconnect();
    InitCurlOnce();
    const std::optional<std::string> host = FtpUrlHost(access.server);
    if (!host)
        return FtpConnectResult::InvalidServer;
    m_url = curl_url();
    if (!m_url || curl_url_set(m_url, CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
        curl_url_set(m_url, CURLUPART_HOST, host->c_str(), 0) != CURLUE_OK ||
        curl_url_set(m_url, CURLUPART_PORT, std::to_string(access.port).c_str(), 0) != CURLUE_OK) {
        Disconnect();
        return FtpConnectResult::Failed;
    }
    m_curl = curl_easy_init();
    if (!m_curl) {
        Disconnect();
        return FtpConnectResult::Failed;
    }
    const long seconds = static_cast<long>(m_timeout.count());
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_USERAGENT, "Rizazaz");
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, access.user.c_str());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, access.password.c_str());
    curl_easy_setopt(m_curl, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(m_curl, CURLOPT_ACCEPTTIMEOUT_MS, seconds * 1000);
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    // A data connection that stalls counts as failed.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &m_cancelled);

    // The login folder itself: log in and transfer nothing.
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    if (!SetPath("/") || m_cancelled || curl_easy_perform(m_curl) != CURLE_OK) {
        Disconnect();
        return FtpConnectResult::Failed;
    }
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    return FtpConnectResult::Connected;
}

bool CurlFtpTransport::SetPath(const std::string& path) {
    return curl_url_set(m_url, CURLUPART_PATH, path.c_str(), 0) == CURLUE_OK &&
           curl_easy_setopt(m_curl, CURLOPT_CURLU, m_url) == CURLE_OK;
}

bool CurlFtpTransport::PutFile(const std::string& localPath, const std::string& remoteName) {
    if (!m_curl || m_cancelled)
        return false;
    FdCloser file{open(localPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    struct stat info;
    if (file.fd < 0 || fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // The name is relative to the login folder: "/name" after the host.
    if (!SetPath("/" + remoteName))
        return false;
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, ReadFromFile);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &file.fd);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(info.st_size));
    const CURLcode result = curl_easy_perform(m_curl);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, nullptr);
    return result == CURLE_OK;
}

void CurlFtpTransport::Disconnect() {
    if (m_curl)
        curl_easy_cleanup(m_curl); // sends QUIT on the open connection
    m_curl = nullptr;
    if (m_url)
        curl_url_cleanup(m_url);
    m_url = nullptr;
}
