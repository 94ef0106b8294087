// The steps a command takes on its document after it changed the regatta:
// marked modified, saved through the save path, its views told. The document
// supplies them; the regatta commands and result entry call them in the
// order fixed per command, and tests record them. Window-free.
#pragma once

class DocumentSteps {
public:
    virtual ~DocumentSteps() = default;

    virtual void MarkModified() = 0;
    // The save command (a document without a file asks for a name).
    virtual void SaveDocument() = 0;
    // A view hint (view_hint.h) to every view; `value` is the hint's number.
    virtual void UpdateViews(int hint, long value) = 0;
};
