/*
 * Keeps one process-wide LiveUpload that starts as a do-nothing upload and can be replaced.
 */
#include "regatta/document/live_upload.h"

namespace {

class SilentUpload : public LiveUpload {
public:
    void UploadResults(const CRegatta&) override {}
};

std::unique_ptr<LiveUpload>& InstalledUpload() {
    static std::unique_ptr<LiveUpload> upload = std::make_unique<SilentUpload>();
    return upload;
}

} // namespace

LiveUpload& GetLiveUpload() {
    return *InstalledUpload();
}

void InstallLiveUpload(std::unique_ptr<LiveUpload> upload) {
    // A null upload puts the silent one back, so GetLiveUpload never dereferences null; a
    // reference it returned before this call refers to the replaced object.
    InstalledUpload() = upload ? std::move(upload) : std::make_unique<SilentUpload>();
}
