/*
 * Starts the FTP server script as a child process and waits until it is listening, and also offers
 * a bare listening socket that never answers. The constructor forks, sends the child's stdout and
 * stderr to the output file and execs python3 on the script. The parent then polls both for the
 * child's exit and for the port file, and reads the port only once that file has text. Kill sends
 * SIGKILL and reaps the child, and the destructor calls it. LogLines and AllOutput read the files
 * again on each call, so they show the state at that moment.
 */
#include "ftp_test_server.h"

#include "platform/folders.h"

#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace riz::test {

namespace {

// A file that cannot be opened reads as an empty string, and the port wait below counts on that
// while the port file does not exist yet.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Both spellings of each variable are cleared.
void ClearProxyVariables() {
    for (const char* name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "no_proxy",
                             "HTTP_PROXY", "HTTPS_PROXY", "FTP_PROXY", "ALL_PROXY", "NO_PROXY"})
        unsetenv(name);
}

// The zeroed address has port 0, so the bind asks the kernel for any free port on ::1. The probe
// socket is closed at once.
bool HasIpv6Loopback() {
    const int probe = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    const bool bound =
        probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (probe >= 0)
        close(probe);
    return bound;
}

FtpTestServer::FtpTestServer(std::string user, std::string password, std::string address) {
    m_folder = MakeTempFolder();
    m_root = m_folder + "/root";
    m_log = m_folder + "/commands.log";
    m_output = m_folder + "/server-output.log";
    const std::string portFile = m_folder + "/port";
    // The root is created with mode 0700 before the fork, so the child starts on a folder that
    // already exists.
    riz::CreateFolders(m_root, 0700);

    m_pid = fork();
    // In the child, if execl returns, _exit(127) ends it without running the parent's copied
    // destructors or atexit handlers.
    if (m_pid == 0) {
        const int out = open(m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(out, 2);
        execl("/usr/bin/python3", "python3", RIZ_FTP_TEST_SERVER, m_root.c_str(), user.c_str(),
              password.c_str(), portFile.c_str(), m_log.c_str(), address.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (m_pid < 0) {
        m_error = "fork failed";
        return;
    }
    // It writes the port file once it listens.
    bool ended = false;
    const bool listening = WaitUntil([&] {
        // Reaping a child that ended early stops the wait at once instead of letting it run out
        // the timeout.
        ended = waitpid(m_pid, nullptr, WNOHANG) == m_pid;
        return ended || !ReadText(portFile).empty();
    });
    if (ended) {
        // The child is already reaped, so m_pid is set to -1 and Kill will not signal a pid that
        // may have been reused.
        m_pid = -1;
        m_error = "the server ended: " + ReadText(m_output);
    } else if (!listening) {
        // The child is still running here, so m_pid is kept and the destructor kills it.
        m_error = "the server did not listen in time: " + ReadText(m_output);
    } else {
        // m_port stays 0 in every failure branch, which is what IsRunning checks.
        m_port = std::atol(ReadText(portFile).c_str());
    }
}

FtpTestServer::~FtpTestServer() {
    Kill();
}

void FtpTestServer::Kill() {
    // m_pid is -1 when fork failed, when the child ended on its own or after an earlier Kill, so a
    // test's Kill followed by the destructor signals only once.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

std::vector<std::string> FtpTestServer::LogLines() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadText(m_log));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string FtpTestServer::AllOutput() const {
    return ReadText(m_log) + ReadText(m_output);
}

// The port of the zeroed address is 0, so bind takes a free port and getsockname reads it back.
// m_port stays 0 if any step fails.
SilentTcpServer::SilentTcpServer() {
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The kernel completes the handshakes of the backlog; nothing is sent.
    if (m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        listen(m_socket, 8) == 0 &&
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
}

SilentTcpServer::~SilentTcpServer() {
    for (int socket : {m_connection, m_socket})
        if (socket >= 0)
            close(socket);
}

bool SilentTcpServer::WaitForConnection() {
    pollfd waiting{m_socket, POLLIN, 0};
    // poll waits at most kGenerousWait for a pending connection. accept4 then keeps it in
    // m_connection until the destructor closes it.
    const int timeout = static_cast<int>(std::chrono::milliseconds(kGenerousWait).count());
    if (m_socket < 0 || poll(&waiting, 1, timeout) != 1)
        return false;
    m_connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    return m_connection >= 0;
}

} // namespace riz::test
