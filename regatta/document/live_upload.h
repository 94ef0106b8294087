// The automatic upload of a regatta's results after a command changed it.
// The upload code installs the real service at start-up; until one is
// installed nothing is uploaded, exactly as with AutoUpdate off. Window-free.
#pragma once

#include <memory>

class CRegatta;

class LiveUpload {
public:
    virtual ~LiveUpload() = default;
    // Uploads the regatta's results; returns when the upload has ended. A
    // failed upload reports itself and leaves the regatta as it is.
    virtual void UploadResults(const CRegatta& regatta) = 0;
};

// The installed service (one that uploads nothing until another is
// installed). Installing replaces the previous one; null restores the silent
// one.
LiveUpload& GetLiveUpload();
void InstallLiveUpload(std::unique_ptr<LiveUpload> upload);
