// Rizazaz's live upload: copies the regatta on the window thread and runs
// the upload in the modal progress dialog "FTP Upload", parented to the main
// window (none when there is none). Returns when the dialog has closed; a
// worker given up by an earlier cancel is waited for first, bounded.
#pragma once

#include "regatta/document/live_upload.h"
#include "regatta/upload/ftp_transport.h"
#include "regatta/upload/upload_controller.h"

#include <chrono>
#include <functional>

class CRegatta;

void UploadResults(const CRegatta& regatta, const FtpAccess& access);

// The LiveUpload service the program hands its documents; `access` gives the server,
// user and password at the moment of each upload.
class FtpLiveUpload : public LiveUpload {
public:
    explicit FtpLiveUpload(std::function<FtpAccess()> access) : m_access(std::move(access)) {}
    void UploadResults(const CRegatta& regatta) override;

private:
    std::function<FtpAccess()> m_access;
};

// How long the next upload and the program's exit wait for a worker given up
// by a cancel: longer than its transfer timeouts.
inline constexpr std::chrono::seconds kAbandonedUploadWait{20};
