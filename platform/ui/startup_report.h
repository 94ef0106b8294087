// A hook for the start-up benchmark (bench/startup_bench.cpp), idle in normal
// use. When the environment variable RIZ_STARTUP_REPORT_FD names an open file
// descriptor, the program writes "window <s>\n" there when its first window
// is mapped on the X server and "paint <s>\n" when its first complete paint
// has ended, <s> being the processor seconds the process has used so far.
#pragma once

class wxWindow;

namespace riz {

// Reports when the top-level window `frame` is first mapped.
void ReportStartupWhenMapped(wxWindow& frame);

// Reports the first call: the caller has just finished painting its content.
void ReportStartupPainted();

} // namespace riz
