// Checks that every window test makes of the dialogs it opens: all controls
// lie inside the client area at their full size, the buttons show the
// program's (German) labels, list columns show their headings and entries.
// The gui test runner runs the first two on every dialog of ours as it is
// shown, and fails the running test on any GTK critical message; a test
// may also keep the warnings of a log domain.
#pragma once

#include <string>
#include <vector>

class wxButton;
class wxListCtrl;
class wxWindow;

namespace riz::test {

// Every shown control of `dialog` lies inside its client area, and no
// label (static text, button, check box, radio button) is smaller than it
// needs to be shown whole.
void ExpectControlsInsideClientArea(const wxWindow& dialog);

// The text GTK shows on the button (its stock label in the system's language
// when GTK draws a stock button).
std::string ShownButtonText(const wxButton& button);

// Whether GTK draws the button as its stock button, whose text and icon
// follow the system's language and theme, not the label the program gave it.
bool IsGtkStockButton(const wxButton& button);

// Every button shows the label the program gave it ("Abbrechen", not GTK's
// stock label in the system's language).
void ExpectButtonsShowTheirLabels(const wxWindow& dialog);

// Every column is at least as wide as its heading and its widest entry.
void ExpectColumnsShowTheirTexts(const wxListCtrl& list);

// Runs ExpectControlsInsideClientArea and ExpectButtonsShowTheirLabels on every
// dialog laid out by a sizer (ours; the toolkit's native dialogs have none)
// when it is shown, and makes GTK critical messages fail the running test.
void InstallDialogChecks();

// While alive, GTK critical messages that contain `text` are printed but
// fail no test: for a fault of GTK itself that a test cannot avoid.
class ToleratedGtkCritical {
public:
    explicit ToleratedGtkCritical(std::string text);
    ~ToleratedGtkCritical();
    ToleratedGtkCritical(const ToleratedGtkCritical&) = delete;
    ToleratedGtkCritical& operator=(const ToleratedGtkCritical&) = delete;
};

// While alive, keeps the GLib warnings of one log domain ("Pango" for its
// "failed to create cairo scaled font"), for a test that expects none; other
// domains' warnings (a print backend without a system bus) pass.
class GlibWarningRecorder {
public:
    explicit GlibWarningRecorder(std::string domain);
    ~GlibWarningRecorder();
    GlibWarningRecorder(const GlibWarningRecorder&) = delete;
    GlibWarningRecorder& operator=(const GlibWarningRecorder&) = delete;

    // The warnings, one a line; empty for none.
    std::string Text() const;

    // Called with every warning logged.
    void Record(const std::string& domain, const std::string& message);

private:
    std::string domain_;
    std::vector<std::string> warnings_;
};

} // namespace riz::test
