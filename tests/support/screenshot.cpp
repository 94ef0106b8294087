#include "tests/support/screenshot.h"

#include "tests/support/gui_test_runner.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

namespace riz::test {

namespace {

// The smallest window a test shows: a dialog with one line and a button.
constexpr int kMinimumSide = 40;
// A picture is blank when all but this share of it has one colour.
constexpr double kMinimumDrawnShare = 0.01;

bool IsMapped(wxWindow& window) {
    GtkWidget* widget = window.GetHandle();
    return widget && gtk_widget_get_mapped(widget) && window.IsShownOnScreen();
}

// The share of pixels that differ from the picture's most common colour.
double DrawnShare(const wxImage& image) {
    const unsigned char* rgb = image.GetData();
    const std::size_t pixels =
        static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
    std::unordered_map<std::uint32_t, std::size_t> counts;
    for (std::size_t i = 0; i < pixels; ++i)
        ++counts[(std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) |
                 rgb[3 * i + 2]];
    std::size_t most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    return pixels == 0 ? 0.0 : 1.0 - static_cast<double>(most) / static_cast<double>(pixels);
}

} // namespace

void ExpectShownAndSave(wxWindow& window, const std::string& fileName) {
    window.Raise();
    window.Refresh();
    // The X server's window has the size the program gave it, once the
    // server has caught up.
    const auto shownSize = [&] {
        GdkWindow* shown = gtk_widget_get_window(window.GetHandle());
        return shown ? wxSize(gdk_window_get_width(shown), gdk_window_get_height(shown))
                     : wxDefaultSize;
    };
    PumpUntil([&] { return IsMapped(window) && shownSize() == window.GetScreenRect().GetSize(); });
    ASSERT_TRUE(IsMapped(window)) << fileName << ": the window is not on the screen";
    const wxRect rect = window.GetScreenRect();
    EXPECT_EQ(shownSize(), rect.GetSize()) << fileName;
    ASSERT_GE(rect.width, kMinimumSide) << fileName;
    ASSERT_GE(rect.height, kMinimumSide) << fileName;
    const wxSize minimum = window.GetMinSize();
    EXPECT_GE(rect.width, minimum.x) << fileName;
    EXPECT_GE(rect.height, minimum.y) << fileName;

    const std::filesystem::path folder = std::filesystem::path(RIZ_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / fileName).string();
    const std::string crop = std::to_string(rect.width) + "x" + std::to_string(rect.height) + "+" +
                             std::to_string(rect.x) + "+" + std::to_string(rect.y);
    const char* const argv[] = {"/usr/bin/import", "-window",    "root", "-crop",
                                crop.c_str(),      path.c_str(), nullptr};
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    // Read back again until it shows what it painted: a busy X server may
    // paint late. A little settling first keeps the saved picture whole.
    Pump();
    bool read = true;
    wxImage picture;
    const bool drawn = PumpUntil([&] {
        window.Update();
        read = wxExecute(argv, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0 &&
               picture.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
        return !read || DrawnShare(picture) >= kMinimumDrawnShare;
    });
    ASSERT_TRUE(read) << path;
    // A window partly off the screen comes back cut.
    EXPECT_EQ(picture.GetSize(), rect.GetSize()) << path;
    EXPECT_TRUE(drawn) << path << ": the window shows nothing";
}

} // namespace riz::test
