// The worker of one live upload, run on its own thread: connects, then writes
// each of the five files into a folder of this run and puts it into the
// login folder, reporting status texts and progress to the window thread.
// It works on the copied regatta only. Window-free.
#pragma once

#include <chrono>
#include <string>

class FtpTransport;
class UploadRun;
struct FtpAccess;
struct UploadRegatta;

// The pauses that let the user read the status line.
struct UploadTimings {
    std::chrono::milliseconds failedConnect{2000};
    std::chrono::milliseconds afterFile{200};
    std::chrono::milliseconds atEnd{500};
};

// Always true, also when no connection was made. The files are written into
// `folder` (CreateUploadRunFolder; empty when none could be made). A file
// that cannot be written or put shows its "Upload \"<name>\" fehlgeschlagen"
// box and the next file follows. After a cancel the remaining steps end at
// once and nothing more is reported.
bool UploadResultsWorker(UploadRun& run, const UploadRegatta& regatta, const FtpAccess& access,
                         FtpTransport& transport, const std::string& folder,
                         const UploadTimings& timings = {});
