// A live upload that sends nothing and records each upload as "upload" in the
// test's list of steps, so the tests see where it falls among them.
#pragma once

#include "regatta/document/live_upload.h"

#include <string>
#include <vector>

namespace riz::test {

class RecordingUpload : public LiveUpload {
public:
    explicit RecordingUpload(std::vector<std::string>& events) : m_events(events) {}
    void UploadResults(const CRegatta&) override { m_events.push_back("upload"); }

private:
    std::vector<std::string>& m_events;
};

} // namespace riz::test
