// Starts ftp_test_server.py under Debian's own Python (which sees the
// python3-pyftpdlib package) on a loopback address at a free port, serving a fresh
// folder to one user; stops it when destroyed. Its log holds every
// connection and command; its own output goes to a file beside it.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace riz::test {

class FtpTestServer {
public:
    // `address` is "127.0.0.1" or "::1".
    FtpTestServer(std::string user, std::string password, std::string address = "127.0.0.1");
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // False when the server did not come up (then Error() says why).
    bool IsRunning() const { return m_port != 0; }
    const std::string& Error() const { return m_error; }
    long Port() const { return m_port; }
    // The folder the user logs into.
    const std::string& Root() const { return m_root; }
    // Lines of the command log so far.
    std::vector<std::string> LogLines() const;
    // The command log and the server's own output, as they are now.
    std::string AllOutput() const;
    // Ends the server at once (as a crash would).
    void Kill();

private:
    std::string m_folder, m_root, m_log, m_output;
    pid_t m_pid = -1;
    long m_port = 0;
    std::string m_error;
};

// A server that accepts connections on 127.0.0.1 and never says a word.
class SilentTcpServer {
public:
    SilentTcpServer();
    ~SilentTcpServer();
    SilentTcpServer(const SilentTcpServer&) = delete;
    SilentTcpServer& operator=(const SilentTcpServer&) = delete;
    long Port() const { return m_port; }
    // Waits (generously) for a client and keeps its connection open without
    // a word; false when none came.
    bool WaitForConnection();

private:
    int m_socket = -1;
    int m_connection = -1;
    long m_port = 0;
};

// Whether this machine can listen on the IPv6 loopback address ::1.
bool HasIpv6Loopback();

// Clears the proxy variables, so a machine's proxy settings cannot reroute
// the tests' connections.
void ClearProxyVariables();

} // namespace riz::test
