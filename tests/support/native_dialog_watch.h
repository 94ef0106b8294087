// Watching the toolkit's own dialogs that a program runs modally (GTK's file
// chooser behind wxFileDialog, its font chooser behind wxFontDialog, its
// message dialog behind wxMessageDialog): what the user is shown is read
// from GTK itself, then the dialog is answered.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class wxModalDialogHook;
typedef struct _GtkWidget GtkWidget;

namespace riz::test {

// For its lifetime: the desktop's Documents folder (as wx reads it from the
// user-dirs file in XDG_CONFIG_HOME) and the working folder are two fresh
// folders, apart from each other.
class ScopedDesktopFolders {
public:
    ScopedDesktopFolders();
    ~ScopedDesktopFolders();
    ScopedDesktopFolders(const ScopedDesktopFolders&) = delete;
    ScopedDesktopFolders& operator=(const ScopedDesktopFolders&) = delete;

    std::string documents; // no trailing '/'
    std::string working;

private:
    std::string m_strUserDirs;
    std::string m_strOldWorking;
};

// What a file dialog showed: the window's title and the chooser's folder.
struct ShownFileDialog {
    std::string title;
    std::string folder;
    bool operator==(const ShownFileDialog&) const = default;
};
// For GoogleTest's messages.
void PrintTo(const ShownFileDialog& shown, std::ostream* out);

// Runs `open`, which runs file dialogs modally, and cancels each once GTK's
// chooser has taken its folder (wx would answer the folder it was given);
// what each showed, in order.
std::vector<ShownFileDialog> WatchFileDialogs(const std::function<void()>& open);

// `widget` and every widget inside it, the toolkit's own inner widgets
// included, in tree order.
std::vector<GtkWidget*> WidgetsInside(GtkWidget* widget);

// Runs `open`, which runs font dialogs modally, and cancels each once shown;
// the sample text each chooser showed, in order.
std::vector<std::string> WatchFontSamples(const std::function<void()>& open);

// What a font chooser showed when it opened: the family it had selected (empty
// with none), its size in points and whether its select button could be
// pressed.
struct ShownFontChooser {
    std::string family;
    double points = 0;
    bool canSelect = false;
    bool operator==(const ShownFontChooser&) const = default;
};
// For GoogleTest's messages.
void PrintTo(const ShownFontChooser& shown, std::ostream* out);

// What the user changes in a font chooser: another family picked from its
// list (none keeps the selected one), another size typed into its size field
// (0 keeps the size).
struct FontChoice {
    const char* family = nullptr;
    double points = 0;
};

// Runs `open`, which runs font dialogs modally; once each chooser is shown it
// is read, `choice` is made in it and its select button pressed (the chooser
// is cancelled when that button cannot be pressed). What each showed, in
// order.
std::vector<ShownFontChooser> ChooseInFontDialogs(const std::function<void()>& open,
                                                  const FontChoice& choice);

// For its lifetime: each message dialog the program runs modally (the
// programs' boxes once riz::InstallMessageBoxDialogs is in place) is
// answered with OK once GTK shows it.
class MessageDialogWatch {
public:
    MessageDialogWatch();
    ~MessageDialogWatch();
    MessageDialogWatch(const MessageDialogWatch&) = delete;
    MessageDialogWatch& operator=(const MessageDialogWatch&) = delete;

    // What each one said, in order.
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
    std::unique_ptr<wxModalDialogHook> m_watch;
};

} // namespace riz::test
