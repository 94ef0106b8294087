// The steps a command takes on its document after it changed the regatta:
// marked modified, saved through the save path, uploaded, its views told;
// and the two settings that decide whether it saves and uploads by itself.
// The document supplies them; the regatta commands and result entry call
// them in the order fixed per command, and tests record them. Window-free.
#pragma once

class DocumentSteps {
public:
    virtual ~DocumentSteps() = default;

    virtual void MarkModified() = 0;
    // The save command (a document without a file asks for a name).
    virtual void SaveDocument() = 0;
    virtual void UploadResults() = 0;
    // A view hint (view_hint.h) to every view; `value` is the hint's number.
    virtual void UpdateViews(int hint, long value) = 0;
    // The settings AutoSave and AutoUpdate, read when they are needed.
    virtual bool IsAutoSaveSet() const = 0;
    virtual bool IsAutoUpdateSet() const = 0;
};
