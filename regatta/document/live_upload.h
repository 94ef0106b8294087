// The automatic upload of a regatta's results after a command changed it.
// The upload code implements the real service; the program hands it to its
// documents with the other services (regatta_services.h). Window-free.
#pragma once

class CRegatta;

class LiveUpload {
public:
    virtual ~LiveUpload() = default;
    // Uploads the regatta's results; returns when the upload has ended. A
    // failed upload reports itself and leaves the regatta as it is.
    virtual void UploadResults(const CRegatta& regatta) = 0;
};
