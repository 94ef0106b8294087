/*
 * Writes start-up timings to a descriptor named by an environment variable. The window's first map
 * event and the first reported paint each write one line carrying the process's CPU time. With the
 * variable unset, nothing is connected or written.
 */
#include "platform/ui/startup_report.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <gtk/gtk.h>
#include <unistd.h>
#include <wx/window.h>

namespace riz {

namespace {

// The descriptor the variable names; -1 without one.
int ReportFd() {
    // Read once and cached; an unset or empty variable gives -1, and text that atoi cannot read
    // gives 0.
    static const int fd = [] {
        const char* value = std::getenv("RIZ_STARTUP_REPORT_FD");
        return value && *value ? std::atoi(value) : -1;
    }();
    return fd;
}

void Report(const char* step) {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %ld.%09ld\n", step,
                                     static_cast<long>(used.tv_sec), used.tv_nsec);
    // Nothing to do about a reader gone away.
    (void)!write(ReportFd(), line, static_cast<size_t>(length));
}

gboolean OnFirstMap(GtkWidget* widget, GdkEvent*, gpointer) {
    // The handler disconnects itself so that only the first map is reported; returning FALSE lets
    // other handlers still see the event.
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(OnFirstMap), nullptr);
    Report("window");
    return FALSE;
}

} // namespace

void ReportStartupWhenMapped(wxWindow& frame) {
    if (ReportFd() >= 0)
        g_signal_connect(frame.GetHandle(), "map-event", G_CALLBACK(OnFirstMap), nullptr);
}

void ReportStartupPainted() {
    static bool reported = false;
    if (ReportFd() < 0 || reported)
        return;
    // Set before reporting, so that only the first call after start-up writes a line.
    reported = true;
    Report("paint");
}

} // namespace riz
