// FtpTransport on libcurl: one easy handle whose one control connection
// serves the login and every file. Active transfers (the server connects
// back), binary, the ftp protocol only, no verbose output; the server is
// taken only as a URL's host part. Connecting, the server's answers and the
// data connection time out after about 15 s; a set cancel flag ends a
// transfer from curl's progress callback. The system's proxy variables
// apply as for any curl program. libcurl is opened at the first connect
// (riz::SharedLibrary), so the program's start does not load it. Window-free.
#pragma once

#include "regatta/upload/ftp_transport.h"

#include <atomic>
#include <chrono>
#include <curl/curl.h>
#include <optional>
#include <string>

// The host part of the URL for a server setting: a host name, an IPv4
// literal or an IPv6 literal, the last with or without its brackets (given
// brackets). Nothing when it is none of these, as curl's URL parser judges
// (a path, a user, a port or any other URL part in the setting is refused),
// or when libcurl is missing.
std::optional<std::string> FtpUrlHost(const std::string& server);

struct CurlFunctions;

class CurlFtpTransport : public FtpTransport {
public:
    // `cancelled` is read from curl's callbacks; it must outlive the transport.
    explicit CurlFtpTransport(const std::atomic<bool>& cancelled,
                              std::chrono::seconds timeout = std::chrono::seconds(15));
    ~CurlFtpTransport() override;
    CurlFtpTransport(const CurlFtpTransport&) = delete;
    CurlFtpTransport& operator=(const CurlFtpTransport&) = delete;

    std::string Unavailable() const override;
    FtpConnectResult Connect(const FtpAccess& access) override;
    bool PutFile(const std::string& localPath, const std::string& remoteName) override;
    void Disconnect() override;

private:
    bool SetPath(const std::string& path);

    const CurlFunctions* m_api = nullptr;
    const std::atomic<bool>& m_cancelled;
    std::chrono::seconds m_timeout;
    CURL* m_curl = nullptr;
    CURLU* m_url = nullptr;
};
