// The splitter of the main window on its own: a resize changes the left
// pane only, the user's drop of the bar sets the right pane's width, and
// neither pane gets below 50 pixels.
#include "editor/app/right_pane_splitter.h"
#include "tests/support/gui_test_runner.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

namespace {

class RightPaneSplitterTest : public testing::Test {
protected:
    RightPaneSplitterTest() {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Teiler", wxDefaultPosition, wxSize(900, 600));
        m_splitter = new CRightPaneSplitter(m_frame, 300);
        m_splitter->SplitPanes(new wxPanel(m_splitter), new wxPanel(m_splitter));
        m_frame->Show();
        riz::test::Pump();
    }
    ~RightPaneSplitterTest() override { m_frame->Destroy(); }

    void Resize(int width) {
        m_frame->SetClientSize(wxSize(width, 600));
        riz::test::Pump();
    }
    // The user lets go of the bar at `position`.
    void DropBar(int position) {
        wxSplitterEvent dropped(wxEVT_SPLITTER_SASH_POS_CHANGED, m_splitter);
        dropped.SetSashPosition(position);
        m_splitter->ProcessWindowEvent(dropped);
        riz::test::Pump();
    }
    int Client() const { return m_splitter->GetClientSize().x; }

    wxFrame* m_frame = nullptr;
    CRightPaneSplitter* m_splitter = nullptr;
};

TEST_F(RightPaneSplitterTest, AResizeChangesTheLeftPaneAndKeepsTheRightOnesWidth) {
    for (int width : {900, 1200, 700, 1000}) {
        Resize(width);
        EXPECT_EQ(Client(), width);
        EXPECT_EQ(m_splitter->GetSashPosition(), width - 300) << width;
    }
    // Narrower than the right pane plus 50: the left pane keeps 50, and the
    // right pane is 300 wide again once there is room.
    Resize(320);
    EXPECT_EQ(m_splitter->GetSashPosition(), 50);
    EXPECT_EQ(m_splitter->GetRightPaneWidth(), 300);
    Resize(1000);
    EXPECT_EQ(m_splitter->GetSashPosition(), 700);
}

TEST_F(RightPaneSplitterTest, DroppingTheBarSetsTheRightPaneWidthButNeverBelowFifty) {
    Resize(1000);
    DropBar(600);
    EXPECT_EQ(m_splitter->GetRightPaneWidth(), 400);
    EXPECT_EQ(m_splitter->GetSashPosition(), 600);
    Resize(800); // the new width is kept through a resize
    EXPECT_EQ(m_splitter->GetSashPosition(), 400);

    DropBar(780); // less than 50 would remain
    EXPECT_EQ(m_splitter->GetRightPaneWidth(), 50);
    EXPECT_EQ(m_splitter->GetSashPosition(), 750);
}

TEST_F(RightPaneSplitterTest, ADoubleClickOnTheBarKeepsBothPanes) {
    wxSplitterEvent clicked(wxEVT_SPLITTER_DOUBLECLICKED, m_splitter);
    m_splitter->ProcessWindowEvent(clicked);
    EXPECT_FALSE(clicked.IsAllowed());
    riz::test::Pump();
    EXPECT_TRUE(m_splitter->IsSplit());
}

} // namespace
