/*
 * Runs one upload on the worker thread. It reports each step through UploadRun, connects, then for
 * each of the five files writes it into the run folder and puts it, and finally disconnects. Every
 * pause goes through run.Wait, which ends at once after a cancel. Every path returns true,
 * including a failed connection.
 */
#include "regatta/upload/upload_worker.h"

#include "platform/errors.h"
#include "regatta/upload/ftp_transport.h"
#include "regatta/upload/json_file_sink.h"
#include "regatta/upload/upload_files.h"
#include "regatta/upload/upload_run.h"

#include <string>

namespace {

const char* StatusText(UploadFile file) {
    switch (file) {
    case UploadFile::Regatta:
        return "Rizazaz-Daten werden übertragen ...";
    case UploadFile::Sailors:
        return "Teilnehmer werden übertragen ...";
    case UploadFile::Points:
        return "Punktestand wird übertragen ...";
    case UploadFile::Calls:
        return "Startaufrufe werden übertragen ...";
    case UploadFile::Turns:
        return "Laufergebnisse werden übertragen ...";
    }
    return "";
}

// A file that cannot be written completely is not put at all.
bool WriteFile(const std::string& path, UploadFile file, const UploadRegatta& regatta) {
    try {
        // Close is inside the try, so an error while closing also counts as a failed write.
        FileJsonSink sink(path);
        JsonWriter writer(sink);
        WriteUploadFile(file, regatta, writer);
        sink.Close();
        return true;
    } catch (const riz::FileError&) {
        return false;
    }
}

} // namespace

bool UploadResultsWorker(UploadRun& run, const UploadRegatta& regatta, const FtpAccess& access,
                         FtpTransport& transport, const std::string& folder,
                         const UploadTimings& timings) {
    run.Status("Verbindung zum Server wird aufgebaut ...");
    run.Progress(0);
    const FtpConnectResult connected = transport.Connect(access);
    if (connected != FtpConnectResult::Connected) {
        // A non-empty reason from the transport is shown in a box before the status line names the
        // failure.
        if (const std::string why = transport.Unavailable(); !why.empty())
            run.ShowBox(why);
        run.Status(connected == FtpConnectResult::InvalidServer
                       ? "Der Servername ist ungültig."
                       : "Keine Verbindung zum Server möglich!");
        run.Progress(100);
        run.Wait(timings.failedConnect);
    } else {
        for (std::size_t i = 0; i < kUploadFiles.size(); ++i) {
            const UploadFile file = kUploadFiles[i];
            const std::string name = GetUploadFileName(file);
            run.Status(StatusText(file));
            // Progress rises by 15 per file, giving 15, 30, 45, 60 and 75, and then jumps to 100
            // at the end.
            run.Progress(15 * static_cast<int>(i + 1));
            const std::string path = folder + "/" + name;
            // The checks short-circuit: an empty folder skips both writing and putting, and a
            // failed write skips the put. Each case shows the same box, then the loop goes on to
            // the next file.
            if (folder.empty() || !WriteFile(path, file, regatta) || !transport.PutFile(path, name))
                run.ShowBox("Upload \"" + name + "\" fehlgeschlagen");
            // Wait's result is not checked, so after a cancel the loop still runs through the
            // remaining files without pausing, while UploadRun drops their reports.
            run.Wait(timings.afterFile);
        }
        run.Status("Verbindung wird beendet ...");
        run.Progress(100);
        transport.Disconnect();
    }
    // The closing pause runs after both the failed and the successful path.
    run.Wait(timings.atEnd);
    return true;
}
