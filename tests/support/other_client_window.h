// A small window of another X client on the test's display that takes the
// keyboard focus, as when the user switches to another program. No window
// manager runs on a test's display, so this one also hands the focus back
// as a window manager does when the user clicks on a window of ours.
#pragma once

#include <memory>

class wxTopLevelWindow;

namespace riz::test {

class OtherClientWindow {
public:
    // Its own connection to the display; the window is shown and has the
    // focus once the constructor returns.
    OtherClientWindow();
    ~OtherClientWindow();
    OtherClientWindow(const OtherClientWindow&) = delete;
    OtherClientWindow& operator=(const OtherClientWindow&) = delete;

    // Gives the keyboard focus to `window` of this program.
    void GiveFocusTo(wxTopLevelWindow& window);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace riz::test
