/*
 * Checks the window and field helpers. Window placements are stored as comma-separated text in the
 * "Settings" section of the application profile and restored from it. Numbers are read from and
 * written to text fields. GTK stock buttons get plain German labels. Frames are held in WindowPtr,
 * so each window is destroyed when its pointer leaves scope.
 */
#include "platform/profile.h"
#include "platform/ui/ui_helpers.h"
#include "tests/support/dialog_checks.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <memory>

namespace riz {
namespace {

// Destroys a top-level window at the end of a test.
struct WindowCloser {
    // Top-level windows are removed with Destroy, never with delete.
    void operator()(wxWindow* window) const { window->Destroy(); }
};
template <class T> using WindowPtr = std::unique_ptr<T, WindowCloser>;

WindowPtr<wxFrame> MakeFrame(wxWindow* parent = nullptr) {
    return WindowPtr<wxFrame>(new wxFrame(parent, wxID_ANY, "Test"));
}

// Writes a placement text under the key in "Settings", where the placement helpers read it.
void Store(const char* key, const char* text) {
    AppProfile().WriteProfileString("Settings", key, text);
}

wxRect DisplayArea() {
    return wxDisplay().GetClientArea();
}

// The last four numbers are the left, top, right and bottom of the normal rectangle, so
// 10,10,400,300 gives a 390 by 290 window at 10,10. The rows vary the leading fields and add an
// eleventh number, and all are accepted. Restoring leaves the window hidden, and showing it must
// not minimise or maximise it.
TEST(WindowPlacementUiTest, AppliesTheStoredNormalRectangleAndLeavesTheWindowHidden) {
    // Stored minimised and maximised windows come back as normal windows.
    for (const char* stored : {"2,1,-1,-1,-1,-1,10,10,400,300", "0,2,-1,-1,-1,-1,10,10,400,300",
                               "0,3,-1,-1,0,0,10,10,400,300", "0,1,-1,-1,-1,-1,10,10,400,300,7"}) {
        SCOPED_TRACE(stored);
        Store("Restore", stored);
        auto frame = MakeFrame();
        EXPECT_TRUE(RestoreWindowPlacement("Restore", frame.get()));
        EXPECT_FALSE(frame->IsShown());
        EXPECT_EQ(frame->GetRect(), wxRect(10, 10, 390, 290));
        frame->Show();
        EXPECT_FALSE(frame->IsIconized());
        EXPECT_FALSE(frame->IsMaximized());
    }
}

// An empty text, a text with too few numbers, or one that is no number makes the call return
// false. The child is then centred on its parent: (600-200)/2+100 = 300 across and (400-100)/2+100
// = 250 down.
TEST(WindowPlacementUiTest, WithoutAValidPlacementCentresOnTheParent) {
    auto parent = MakeFrame();
    parent->SetSize(100, 100, 600, 400);
    for (const char* stored : {"", "2,1,-1,-1,-1,-1,10,10,400", "Fenster"}) {
        SCOPED_TRACE(stored);
        Store("Centre", stored);
        auto child = MakeFrame(parent.get());
        child->SetSize(200, 100);
        EXPECT_FALSE(RestoreWindowPlacement("Centre", child.get()));
        EXPECT_EQ(child->GetRect(), wxRect(300, 250, 200, 100));
    }
}

// A window outside the display is moved in until its edge meets the client area, keeping its 400
// by 300 size. A window larger than the area is shrunk to it. The last row stores the int
// extremes, whose difference exceeds the int range, and the result must still be the area.
TEST(WindowPlacementUiTest, KeepsTheWindowOnADisplay) {
    const wxRect area = DisplayArea();
    const struct {
        const char* stored;
        wxRect expected;
    } cases[] = {
        // far beyond the right bottom corner: moved in, size kept
        {"0,1,-1,-1,-1,-1,50000,40000,50400,40300",
         wxRect(area.GetRight() - 399, area.GetBottom() - 299, 400, 300)},
        // left of and above the display
        {"0,1,-1,-1,-1,-1,-5000,-3000,-4600,-2700", wxRect(area.x, area.y, 400, 300)},
        // larger than the display: shrunk to it
        {"0,1,-1,-1,-1,-1,-100,-100,90000,90000", area},
        // extreme values do not overflow
        {"0,1,-1,-1,-1,-1,-2147483648,-2147483648,2147483647,2147483647", area},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Store("Clamp", c.stored);
        auto frame = MakeFrame();
        EXPECT_TRUE(RestoreWindowPlacement("Clamp", frame.get()));
        EXPECT_EQ(frame->GetRect(), c.expected);
    }
}

// The stored right and bottom (40,20) do not lie past the left and top (40,50), so there is no
// size. Only the position is taken, and the frame keeps its 320 by 240.
TEST(WindowPlacementUiTest, EmptyStoredSizeKeepsTheWindowSize) {
    Store("NoSize", "0,1,-1,-1,-1,-1,40,50,40,20");
    auto frame = MakeFrame();
    frame->SetSize(320, 240);
    EXPECT_TRUE(RestoreWindowPlacement("NoSize", frame.get()));
    EXPECT_EQ(frame->GetRect(), wxRect(40, 50, 320, 240));
}

// Right and bottom are saved as left plus width and top plus height: 50+300 = 350 and 60+200 =
// 260. Restoring into another frame gives the same rectangle back.
TEST(WindowPlacementUiTest, SavesThePlacementForTheNextRestore) {
    auto frame = MakeFrame();
    frame->SetSize(50, 60, 300, 200);
    frame->Show();
    SaveWindowPlacement("RoundTrip", frame.get());
    EXPECT_EQ(AppProfile().GetProfileString("Settings", "RoundTrip"),
              "0,1,-1,-1,-1,-1,50,60,350,260");

    auto other = MakeFrame();
    EXPECT_TRUE(RestoreWindowPlacement("RoundTrip", other.get()));
    EXPECT_EQ(other->GetRect(), wxRect(50, 60, 300, 200));
}

// A null window writes nothing, so the earlier entry survives.
TEST(WindowPlacementUiTest, SavingWithoutAWindowKeepsTheEntry) {
    Store("Kept", "0,1,-1,-1,-1,-1,1,2,3,4");
    SaveWindowPlacement("Kept", nullptr);
    EXPECT_EQ(AppProfile().GetProfileString("Settings", "Kept"), "0,1,-1,-1,-1,-1,1,2,3,4");
}

// Counts wxEVT_TEXT events from the field to show that writing a value stays silent.
class NumberExchangeTest : public testing::Test {
protected:
    NumberExchangeTest() : frame_(MakeFrame()), edit_(new wxTextCtrl(frame_.get(), wxID_ANY)) {
        edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++textEvents_; });
    }
    WindowPtr<wxFrame> frame_;
    wxTextCtrl* edit_;
    int textEvents_ = 0;
};

// Reading (first argument true) follows the lenient rules: the leading number counts and the first
// comma is the point. A text without a number gives 0 and replaces the old 99.
TEST_F(NumberExchangeTest, ReadsFieldsWithoutFailing) {
    const struct {
        const char* text;
        int whole;
        double decimal;
    } cases[] = {
        {"3,5", 3, 3.5}, {"1,5", 1, 1.5}, {"2.25", 2, 2.25}, {"1,000.5", 1, 1.0},
        {"", 0, 0.0},    {"abc", 0, 0.0}, {"-7", -7, -7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit_->ChangeValue(wxString::FromUTF8(c.text));
        int whole = 99;
        double decimal = 99.0;
        DDX_TextInt(true, edit_, whole);
        DDX_TextDouble(true, edit_, decimal, 1);
        EXPECT_EQ(whole, c.whole);
        EXPECT_DOUBLE_EQ(decimal, c.decimal);
    }
}

// Writing uses a point and the given number of decimals, so 2.25 with 0 decimals shows "2". No
// write may count as a text event.
TEST_F(NumberExchangeTest, WritesFieldsWithoutTextEvents) {
    int whole = -42;
    DDX_TextInt(false, edit_, whole);
    EXPECT_EQ(edit_->GetValue(), "-42");
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{1.5, 1, "1.5"}, {2.0, 1, "2.0"}, {2.25, 0, "2"}, {0.125, 3, "0.125"}};
    for (const auto& c : cases) {
        double value = c.value;
        DDX_TextDouble(false, edit_, value, c.decimals);
        EXPECT_EQ(edit_->GetValue(), c.text);
    }
    // Showing a value must never look like the user typing it.
    EXPECT_EQ(textEvents_, 0);
}

// The test runner's system language is English and wx's texts are German, as
// in the program: GTK's stock buttons would say "Cancel" and "Help".
TEST(ButtonLabelTest, StockButtonsShowTheirGermanLabelsWhateverTheSystemLanguage) {
    // For stock ids, GTK shows its own label in the system language and ignores the German text
    // given. The two assertions confirm that before SetPlainButtonLabels turns the buttons into
    // plain ones with the same ids.
    WindowPtr<wxDialog> dialog(new wxDialog(nullptr, wxID_ANY, "Test"));
    auto* cancel = new wxButton(dialog.get(), wxID_CANCEL, wxString::FromUTF8("Abbrechen"));
    auto* help = new wxButton(dialog.get(), wxID_HELP);
    auto* ok = new wxButton(dialog.get(), wxID_OK, "OK");
    ASSERT_EQ(test::ShownButtonText(*cancel), "Cancel") << "the system language is not English";
    // "OK" reads the same in both languages; only GTK's stock button shows it.
    ASSERT_TRUE(test::IsGtkStockButton(*ok));

    SetPlainButtonLabels(dialog.get());
    EXPECT_EQ(test::ShownButtonText(*cancel), "Abbrechen");
    EXPECT_EQ(test::ShownButtonText(*help), "Hilfe");
    EXPECT_EQ(test::ShownButtonText(*ok), "OK");
    EXPECT_FALSE(test::IsGtkStockButton(*ok));
    // The stock ids stay: Escape still cancels, Enter still confirms.
    EXPECT_EQ(cancel->GetId(), wxID_CANCEL);
    EXPECT_EQ(help->GetId(), wxID_HELP);
    EXPECT_EQ(ok->GetId(), wxID_OK);
}

} // namespace
} // namespace riz
