// Another program on the test's display, started asynchronously; this
// event loop serves it (the clipboard, say) while the test pumps. One still
// running at the end is killed.
#pragma once

#include "tests/support/gui_test_runner.h"

#include <signal.h>
#include <string>
#include <wx/process.h>
#include <wx/utils.h>

namespace riz::test {

class OtherProgram {
public:
    explicit OtherProgram(const std::string& commandLine) {
        m_process.Bind(wxEVT_END_PROCESS, [this](wxProcessEvent& event) {
            m_exitCode = event.GetExitCode();
            m_ended = true;
        });
        m_pid = wxExecute(wxString::FromUTF8(commandLine), wxEXEC_ASYNC, &m_process);
        m_ended = m_pid <= 0;
    }
    ~OtherProgram() {
        if (!m_ended) {
            wxProcess::Kill(m_pid, wxSIGKILL);
            PumpUntil([this] { return m_ended; });
        }
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Its exit code; -1 when it did not end within the time.
    int WaitForExit() {
        if (!PumpUntil([this] { return m_ended; }))
            return -1;
        return m_exitCode;
    }
    // Stops it, so it answers nobody, and lets it go on.
    void Freeze() { kill(static_cast<pid_t>(m_pid), SIGSTOP); }
    void Thaw() { kill(static_cast<pid_t>(m_pid), SIGCONT); }

private:
    wxProcess m_process;
    long m_pid = 0;
    bool m_ended = false;
    int m_exitCode = -1;
};

} // namespace riz::test
