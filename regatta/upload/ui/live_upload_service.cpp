#include "regatta/upload/ui/live_upload_service.h"

#include "regatta/upload/curl_ftp_transport.h"
#include "regatta/upload/ui/upload_dlg.h"
#include "regatta/upload/upload_data.h"
#include "regatta/upload/upload_folder.h"
#include "regatta/upload/upload_worker.h"

#include <memory>
#include <wx/app.h>

// First waits for workers abandoned earlier. The regatta copy sits behind a shared pointer that
// the worker lambda holds, together with its own copy of access, so a worker given up by a cancel
// still has valid data after this returns.
void UploadResults(const CRegatta& regatta, const FtpAccess& access) {
    WaitForAbandonedUploads(kAbandonedUploadWait);
    auto data = std::make_shared<const UploadRegatta>(CopyRegattaForUpload(regatta));
    CUPDialog dialog(
        wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
        [data, access](UploadRun& run) {
            // Built on the worker's thread, and it watches that run's cancel flag.
            CurlFtpTransport transport(run.CancelFlag());
            return UploadResultsWorker(run, *data, access, transport, CreateUploadRunFolder());
        },
        "FTP Upload", true);
    dialog.DoModal();
}

void FtpLiveUpload::UploadResults(const CRegatta& regatta) {
    ::UploadResults(regatta, m_access());
}
