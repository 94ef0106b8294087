#include "tests/support/other_client_window.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/toplevel.h>

// Last: Xlib's macros (None, Bool) break the headers above.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

namespace riz::test {

struct OtherClientWindow::Connection {
    Display* display = nullptr;
    Window window = 0;
};

OtherClientWindow::OtherClientWindow() : m_connection(std::make_unique<Connection>()) {
    Connection& c = *m_connection;
    c.display = XOpenDisplay(nullptr);
    if (!c.display) {
        ADD_FAILURE() << "no second connection to the display";
        return;
    }
    c.window = XCreateSimpleWindow(c.display, DefaultRootWindow(c.display), 0, 0, 200, 100, 0, 0,
                                   WhitePixel(c.display, DefaultScreen(c.display)));
    // Without a window manager the server maps it at once, so once the
    // request is through it can take the focus.
    XMapRaised(c.display, c.window);
    XSync(c.display, False);
    XSetInputFocus(c.display, c.window, RevertToPointerRoot, CurrentTime);
    XSync(c.display, False);
}

OtherClientWindow::~OtherClientWindow() {
    if (m_connection->display)
        XCloseDisplay(m_connection->display);
}

void OtherClientWindow::GiveFocusTo(wxTopLevelWindow& window) {
    Display* display = m_connection->display;
    GdkWindow* shown = gtk_widget_get_window(static_cast<GtkWidget*>(window.GetHandle()));
    if (!display || !shown) {
        ADD_FAILURE() << "no window to give the focus to";
        return;
    }
    XRaiseWindow(display, GDK_WINDOW_XID(shown));
    XSetInputFocus(display, GDK_WINDOW_XID(shown), RevertToPointerRoot, CurrentTime);
    XSync(display, False);
}

} // namespace riz::test
