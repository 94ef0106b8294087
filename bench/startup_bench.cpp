// Start-up of both programs against a bare wx frame: each program is started
// many times on a private X server, in alternation with the bare frame, and
// reports through RIZ_STARTUP_REPORT_FD (platform/ui/startup_report.h) the
// processor time its process has used when its first window is mapped and
// when its first complete paint has ended (Rizazaz's standings of the sample
// regatta, Plandor's page of a bundled layout). The first window must come
// within 1.2 times the bare frame's processor time, the first paint within
// 1.5 times the bare frame's first paint; the program prints the ratios
// (with the wall times beside them) and fails when one is exceeded.
#include "bench/median_time.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double kStartGoal = 1.2;
constexpr double kPaintGoal = 1.5;
constexpr int kRounds = 15;
constexpr int kReportFd = 3;
constexpr int kDeadlineMs = 120000; // a program that never reports, on a very busy machine

double WallSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::runtime_error SystemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// A pipe whose ends are closed on exec; the child gets its write end by dup2.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw SystemError("pipe");
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        CloseWrite();
        close(read);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void CloseWrite() {
        if (write >= 0)
            close(write);
        write = -1;
    }
};

// Starts `argv` with the pipe's write end as descriptor `childFd` and its
// output thrown away.
pid_t Spawn(const std::vector<std::string>& argv, Pipe& pipe, int childFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe.write, childFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        errno = failed;
        throw SystemError("cannot start " + argv[0]);
    }
    pipe.CloseWrite();
    return pid;
}

void Stop(pid_t pid, int signal) {
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
}

// The next line from `fd`, with the wall time it arrived; empty at the end
// of the output.
std::string ReadLine(int fd, std::string& buffer, double& arrived) {
    while (buffer.find('\n') == std::string::npos) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, kDeadlineMs) <= 0)
            throw std::runtime_error("no report within the deadline");
        char chunk[256];
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0)
            return {};
        buffer.append(chunk, static_cast<size_t>(got));
    }
    arrived = WallSeconds();
    const size_t end = buffer.find('\n');
    std::string line = buffer.substr(0, end);
    buffer.erase(0, end + 1);
    return line;
}

// An X server of its own, so no other window meets the programs'.
class PrivateDisplay {
public:
    PrivateDisplay() {
        Pipe display;
        m_pid = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(kReportFd), "-screen", "0",
                       "1280x1024x24", "-nolisten", "tcp"},
                      display, kReportFd);
        std::string buffer;
        double arrived = 0;
        const std::string number = ReadLine(display.read, buffer, arrived);
        if (number.empty()) {
            Stop(m_pid, SIGTERM);
            throw std::runtime_error("Xvfb did not start");
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~PrivateDisplay() { Stop(m_pid, SIGTERM); }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

private:
    pid_t m_pid = -1;
};

// A home and XDG folders of their own, holding copies of the files opened.
class PrivateHome {
public:
    PrivateHome() {
        std::string pattern = std::filesystem::temp_directory_path() / "riz-startup-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw SystemError("mkdtemp");
        m_path = pattern;
        setenv("HOME", m_path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_path / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_path / "data").c_str(), 1);
    }
    ~PrivateHome() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    std::string Copy(const std::filesystem::path& file) const {
        const std::filesystem::path copy = m_path / file.filename();
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

private:
    std::filesystem::path m_path;
};

// The medians of one program's starts: processor and wall seconds until
// its first window is mapped and until its first paint has ended.
struct StartTimes {
    std::vector<double> windowCpu, paintCpu, windowWall, paintWall;
};

struct Program {
    std::string name;
    std::vector<std::string> argv;
    StartTimes times;
};

// One start: runs the program until its first paint, then kills it.
void Measure(Program& program, bool keep) {
    Pipe report;
    const double started = WallSeconds();
    const pid_t pid = Spawn(program.argv, report, kReportFd);
    std::string buffer;
    double windowCpu = -1, windowWall = 0;
    for (;;) {
        double arrived = 0;
        std::string line;
        try {
            line = ReadLine(report.read, buffer, arrived);
        } catch (...) {
            Stop(pid, SIGKILL);
            throw;
        }
        if (line.empty()) {
            Stop(pid, SIGKILL);
            throw std::runtime_error(program.name + " ended before its first paint");
        }
        const double cpu = std::atof(line.c_str() + line.find(' ') + 1);
        if (line.starts_with("window ")) {
            windowCpu = cpu;
            windowWall = arrived - started;
        } else if (line.starts_with("paint ") && windowCpu >= 0) {
            Stop(pid, SIGKILL);
            if (keep) {
                program.times.windowCpu.push_back(windowCpu);
                program.times.windowWall.push_back(windowWall);
                program.times.paintCpu.push_back(cpu);
                program.times.paintWall.push_back(arrived - started);
            }
            return;
        }
    }
}

void PrintTimes(const Program& program, const Program& bare) {
    const StartTimes& t = program.times;
    const StartTimes& b = bare.times;
    std::printf("%s: window %.3f s CPU, %.3f s wall (wall %.2f times the bare frame); "
                "paint %.3f s CPU, %.3f s wall (wall %.2f times)\n",
                program.name.c_str(), Median(t.windowCpu), Median(t.windowWall),
                Median(t.windowWall) / Median(b.windowWall), Median(t.paintCpu),
                Median(t.paintWall), Median(t.paintWall) / Median(b.paintWall));
}

// Prints the summary line; false when the goal is missed.
bool Summary(const std::string& what, double ratio, double goal) {
    std::printf("%s / bare frame: %.2f (goal ≤ %.1f)\n", what.c_str(), ratio, goal);
    return ratio <= goal;
}

} // namespace

int main() {
    try {
        // What the window tests set too: no accessibility bus to wait for.
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GTK_A11Y", "none", 1);
        setenv("RIZ_STARTUP_REPORT_FD", std::to_string(kReportFd).c_str(), 1);
        PrivateDisplay display;
        PrivateHome home;
        Program bare{"bare frame", {RIZ_BARE_FRAME}, {}};
        Program rizazaz{
            "rizazaz", {RIZ_RIZAZAZ, home.Copy(RIZ_EXAMPLES_DIR "/Beispielregatta.rgt")}, {}};
        Program plandor{
            "plandor", {RIZ_PLANDOR, home.Copy(RIZ_EXAMPLES_DIR "/Layout/Punkte.rep")}, {}};
        // The first starts fill the caches and create the profiles.
        for (Program* program : {&bare, &rizazaz, &plandor})
            Measure(*program, false);
        for (int round = 0; round < kRounds; ++round)
            for (Program* program : {&bare, &rizazaz, &bare, &plandor})
                Measure(*program, true);

        std::printf("bare frame: window %.3f s CPU, %.3f s wall; paint %.3f s CPU, %.3f s wall\n",
                    Median(bare.times.windowCpu), Median(bare.times.windowWall),
                    Median(bare.times.paintCpu), Median(bare.times.paintWall));
        PrintTimes(rizazaz, bare);
        PrintTimes(plandor, bare);
        const double bareWindow = Median(bare.times.windowCpu);
        const double barePaint = Median(bare.times.paintCpu);
        bool met = true;
        met &= Summary("rizazaz start", Median(rizazaz.times.windowCpu) / bareWindow, kStartGoal);
        met &= Summary("plandor start", Median(plandor.times.windowCpu) / bareWindow, kStartGoal);
        met &=
            Summary("rizazaz first paint", Median(rizazaz.times.paintCpu) / barePaint, kPaintGoal);
        met &=
            Summary("plandor first paint", Median(plandor.times.paintCpu) / barePaint, kPaintGoal);
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 2;
    }
}
