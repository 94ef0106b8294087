// How the upload reaches an FTP server: connect and log in once, put files
// into the login folder over that connection, disconnect. The real one is
// CurlFtpTransport; tests put in their own. Window-free.
#pragma once

#include <string>

// Where to log in. The password is a secret: it goes to the server only and
// never into a URL, a text shown or a log.
struct FtpAccess {
    std::string server; // host name or IP literal (IPv6 with or without brackets)
    std::string user;
    std::string password;
    long port = 21;
};

enum class FtpConnectResult {
    Connected,
    InvalidServer, // the server setting is no host name or IP literal: nothing sent
    Failed,        // the server cannot be reached or refuses the login
};

class FtpTransport {
public:
    virtual ~FtpTransport() = default;
    // Why this transport cannot work at all (a system library is missing),
    // as a German text for the user; empty when it can.
    virtual std::string Unavailable() const { return {}; }
    virtual FtpConnectResult Connect(const FtpAccess& access) = 0;
    // Puts the local file into the login folder under `remoteName`, binary;
    // false when that failed or was cancelled.
    virtual bool PutFile(const std::string& localPath, const std::string& remoteName) = 0;
    virtual void Disconnect() = 0;
};
