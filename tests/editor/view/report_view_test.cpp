// The layout view in a frame under a display: drawing a line and a text,
// moving and resizing by dragging, with mouse events sent to the view as the
// window system sends them; zoom commands, the status texts and the test
// print's preview; elements far off the page painted where they lie.
#include "editor/view/report_view.h"

#include "../core/editor_fixtures.h"
#include "editor/tools/new_element_ops.h"
#include "editor/tools/select_op.h"
#include "layout/form_element_draw.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "tests/layout/stretched_picture.h"
#include "tests/layout/ui/preview_frames.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/message_box_recorder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/printdlg.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using editor_test::AddBox;
using editor_test::Dump;
using editor_test::MemoryClipboard;
using riz::test::Pump;
using riz::test::PumpUntil;

class ReportViewTest : public testing::Test {
protected:
    ReportViewTest() {
        setenv("XDG_CONFIG_HOME", testing::TempDir().c_str(), 1);
        InstallEditingTools(doc);
        frame = new wxFrame(nullptr, wxID_ANY, "Plandor");
        frame->CreateStatusBar(3);
        view = new CReportView(frame, doc);
        frame->SetClientSize(800, 600);
        frame->Show();
        Pump();
        view->OnInitialUpdate();
        Pump();
    }
    ~ReportViewTest() override {
        frame->Destroy();
        Pump();
    }
    void Send(wxEventType type, riz::Point layoutPoint, bool shift = false) {
        wxMouseEvent event(type);
        const wxPoint client = view->LayoutToClient(layoutPoint);
        event.SetPosition(client);
        event.SetEventObject(view);
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
        event.SetShiftDown(shift);
        view->GetEventHandler()->ProcessEvent(event);
    }
    // Press, move in steps to the end, release there.
    void DragMouse(riz::Point from, riz::Point to, bool shift = false) {
        Send(wxEVT_LEFT_DOWN, from, shift);
        for (int step = 1; step <= 4; ++step)
            Send(wxEVT_MOTION,
                 {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4}, shift);
        Send(wxEVT_LEFT_UP, to, shift);
        Pump();
    }
    wxString Status(int pane) const { return frame->GetStatusBar()->GetStatusText(pane); }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        view->GetEventHandler()->ProcessEvent(event);
    }

    MemoryClipboard clipboard;
    CReportDoc doc{clipboard};
    wxFrame* frame = nullptr;
    CReportView* view = nullptr;
};

TEST_F(ReportViewTest, WholePageWithoutScrollBarsAndThePositionText) {
    EXPECT_EQ(view->GetScrollSize(), view->GetSize());
    EXPECT_FALSE(view->HasScrollbar(wxVERTICAL) &&
                 view->GetScrollRange(wxVERTICAL) > view->GetScrollThumb(wxVERTICAL));
    Send(wxEVT_MOTION, {0, 0});
    EXPECT_EQ(Status(1), "X 0   Y 0");
    EXPECT_EQ(Status(2), "Zoom 100 %");
    // Outside the page the values go negative.
    wxMouseEvent event(wxEVT_MOTION);
    event.SetPosition(wxPoint(1, 1));
    view->GetEventHandler()->ProcessEvent(event);
    EXPECT_TRUE(Status(1).StartsWith("X -"));
}

TEST_F(ReportViewTest, DrawsALineWithTheMouse) {
    doc.SwitchTool(ToolKind::Line);
    DragMouse({100, 100}, {300, 200});
    ASSERT_EQ(doc.GetLayout().GetCount(), 1u);
    EXPECT_EQ(Dump(doc.GetLayout()), "H d0 CFormLine@100,100>300,200");
    EXPECT_FALSE(view->GetTrackingShapes().line) << "the tracking line is gone";
    EXPECT_EQ(doc.GetCurrentToolKind(), ToolKind::Line);
}

TEST_F(ReportViewTest, PlacesATextThroughItsDialog) {
    doc.SetEditHook([](CFormElement& element) {
        static_cast<CFormText&>(element).m_strText = "Rangliste";
        return true;
    });
    doc.SwitchTool(ToolKind::Text);
    Send(wxEVT_LEFT_DOWN, {60, 40});
    Send(wxEVT_LEFT_UP, {60, 40});
    Pump();
    ASSERT_EQ(doc.GetLayout().GetCount(), 1u);
    const auto& text = static_cast<const CFormText&>(doc.GetLayout().GetAt(0));
    EXPECT_EQ(text.m_strText, "Rangliste");
    EXPECT_EQ(text.m_ptPosition, (riz::Point{60, 40}));
    EXPECT_EQ(doc.GetCurrentToolKind(), ToolKind::Select);
}

TEST_F(ReportViewTest, MovesAndResizesByDragging) {
    AddBox(doc.GetLayout(), 100, 100, 80, 40);
    doc.UpdateAllViews();
    // Grab the body and move by (40, 20): the corner snaps to the grid.
    DragMouse({120, 120}, {160, 140});
    EXPECT_EQ(Dump(doc.GetLayout()), "H d0 CFormAlias@140,120+80x40*!");
    EXPECT_FALSE(view->HasCapture());
    EXPECT_EQ(Status(0), "Bereit");
    // The bottom middle handle makes it 30 units taller.
    DragMouse({180, 160}, {180, 190});
    EXPECT_EQ(Dump(doc.GetLayout()), "H d0 CFormAlias@140,120+80x70*!");
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(Dump(doc.GetLayout()), "H d0 CFormAlias@100,100+80x40*!");
}

TEST_F(ReportViewTest, AMouseMoveRepaintsOnlyTheDraggedArea) {
    AddBox(doc.GetLayout(), 100, 100, 20, 20);
    doc.UpdateAllViews();
    Send(wxEVT_LEFT_DOWN, {110, 110});
    Send(wxEVT_MOTION, {130, 130});
    Send(wxEVT_MOTION, {140, 140});
    EXPECT_TRUE(view->GetTrackingShapes().dragTrackers);
    const wxRect damage = view->GetLastDamage();
    EXPECT_FALSE(damage.IsEmpty());
    EXPECT_LT(damage.width * damage.height, view->GetClientSize().x * view->GetClientSize().y / 4);
    EXPECT_TRUE(Status(0).StartsWith("Verschiebung  X +"));
    Send(wxEVT_LEFT_UP, {140, 140});
    EXPECT_FALSE(view->GetTrackingShapes().dragTrackers);
}

TEST_F(ReportViewTest, LosingTheCaptureFinishesTheDrag) {
    AddBox(doc.GetLayout(), 100, 100, 20, 20);
    doc.UpdateAllViews();
    Send(wxEVT_LEFT_DOWN, {110, 110});
    Send(wxEVT_MOTION, {150, 110});
    ASSERT_TRUE(doc.IsDragging());
    wxMouseCaptureLostEvent lost(view->GetId());
    view->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(doc.IsDragging());
    EXPECT_EQ(Dump(doc.GetLayout()), "H d0 CFormAlias@140,100+20x20*!");
    EXPECT_TRUE(doc.GetHistory().CanUndo());
}

// Whether the page picture shows a rule's ink at the client point or a
// pixel above or below: the grid, the page and the face are light.
bool InkAt(const wxImage& picture, wxPoint client) {
    for (int y = client.y - 1; y <= client.y + 1; ++y)
        if (picture.GetRed(client.x, y) < 128 || picture.GetGreen(client.x, y) < 128 ||
            picture.GetBlue(client.x, y) < 128)
            return true;
    return false;
}

// A layout file whose first rule runs from the low end of the int range to
// x 400 at y 100, at zoom 100 % in windows of several sizes: the rule is
// painted where its data lies, before and after "Links ausrichten" (then from
// 30 to the high end), and a click on its painted part hits it.
TEST_F(ReportViewTest, ARuleReachingTheEndOfTheIntRangeIsPaintedWhereAClickHitsIt) {
    struct State {
        const char* name;
        std::vector<int> inked; // x on the rule's row
        std::vector<int> blank;
    };
    const State states[] = {
        {"as read", {5, 40, 200, 390}, {410, 480, 540}},
        {"aligned left", {40, 200, 480, 540}, {-20, 5, 20}},
    };
    for (const wxSize client : {wxSize(800, 600), wxSize(1000, 700), wxSize(1280, 960),
                                wxSize(640, 480), wxSize(900, 1000)}) {
        frame->SetClientSize(client);
        Pump();
        ASSERT_TRUE(doc.OnOpenDocument(
            riz::test::TestDataPath("hostile/layout-align-rule-from-int-min.rep")));
        view->OnInitialUpdate();
        Pump();
        CFormElement& rule = doc.GetLayout().GetAt(0);
        for (const State& state : states) {
            SCOPED_TRACE(testing::Message() << state.name << " in " << client.x << "x" << client.y);
            if (&state == &states[1]) {
                Send(wxEVT_LEFT_DOWN, {200, 100});
                Send(wxEVT_LEFT_UP, {200, 100});
                Send(wxEVT_LEFT_DOWN, {200, 200}, true);
                Send(wxEVT_LEFT_UP, {200, 200}, true);
                Command(ID_ALIGN_LEFT);
                ASSERT_EQ(Dump(doc.GetLayout()),
                          "H d0 CFormLine@30,100>2147483647,100* CFormLine@30,200>470,200*!");
            }
            const wxImage picture = view->GetPagePicture();
            for (int x : state.inked)
                EXPECT_TRUE(InkAt(picture, view->LayoutToClient({x, 100}))) << "x " << x;
            for (int x : state.blank)
                EXPECT_FALSE(InkAt(picture, view->LayoutToClient({x, 100}))) << "x " << x;

            // A click in the middle of the row's first painted stretch on the
            // page (inside its border) makes the rule the active element.
            const wxPoint pageLeft = view->LayoutToClient({0, 100});
            const int end = view->LayoutToClient({500, 100}).x - 2;
            int first = pageLeft.x + 2;
            while (first < end && !InkAt(picture, {first, pageLeft.y}))
                ++first;
            int last = first;
            while (last + 1 < end && InkAt(picture, {last + 1, pageLeft.y}))
                ++last;
            ASSERT_LT(first, end) << "nothing painted on the rule's row";
            const riz::Point middle = view->ClientToLayout({(first + last) / 2, pageLeft.y});
            Send(wxEVT_LEFT_DOWN, middle);
            Send(wxEVT_LEFT_UP, middle);
            EXPECT_EQ(doc.GetLayout().m_pActiveElement, &rule) << "clicked at x " << middle.x;
        }
    }
}

// A table reaching from a billion units left of the page to x 300 with its
// one column selected: the column's fill covers the part on the page, in
// windows of several sizes.
TEST_F(ReportViewTest, AFarReachingSelectedColumnIsFilledOnThePage) {
    CFormTable* table = editor_test::AddTable(doc.GetLayout(), -1000000000, 100, 1);
    table->m_szExtent = {1000000300, 200};
    table->m_columns.front().m_nWidth = 100;
    doc.SelectElement(table);
    doc.SetColumnSelection(table, {0}, 0);
    for (const wxSize client : {wxSize(800, 600), wxSize(1000, 700), wxSize(1280, 960),
                                wxSize(640, 480), wxSize(900, 1000)}) {
        SCOPED_TRACE(testing::Message() << client.x << "x" << client.y);
        frame->SetClientSize(client);
        Pump();
        view->OnInitialUpdate();
        Pump();
        const wxImage picture = view->GetPagePicture();
        for (int x : {15, 105, 285}) {
            const wxPoint at = view->LayoutToClient({x, 205});
            // The translucent blue over the white page.
            EXPECT_EQ(picture.GetBlue(at.x, at.y), 255) << "x " << x;
            EXPECT_LT(picture.GetRed(at.x, at.y), 240) << "x " << x;
        }
        const wxPoint beyond = view->LayoutToClient({315, 205});
        EXPECT_EQ(picture.GetRed(beyond.x, beyond.y), 255) << "the page right of the table";
    }
}

// The fonts of the layout's texts and columns.
std::vector<riz::LogFont> Fonts(const CFormElementPtrList& layout) {
    std::vector<riz::LogFont> fonts;
    for (const auto& element : layout.Elements()) {
        if (const auto* text = dynamic_cast<const CFormText*>(element.get()))
            fonts.push_back(text->m_font);
        if (const auto* table = dynamic_cast<const CFormTable*>(element.get()))
            for (const CFormTableEntry& column : table->m_columns)
                fonts.push_back(column.m_font);
    }
    return fonts;
}

// Every hostile layout file opened in the view (the reader refuses some;
// their view is empty) and painted at zoom 100 % and 1000 %: a font size or
// weight beyond what wx takes would fail the test through the runner's
// assertion handler, one beyond what pango and cairo take shows up as a
// warning ("failed to create cairo scaled font"); the fonts keep the
// values read.
TEST_F(ReportViewTest, HostileLayoutsArePaintedWithoutAssertionsOrFontWarnings) {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(riz::test::TestDataPath("hostile")))
        if (entry.path().filename().string().starts_with("layout-"))
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    ASSERT_GE(paths.size(), 12u);
    riz::test::MessageBoxRecorder refusals;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        riz::test::GlibWarningRecorder warnings("Pango");
        doc.OnOpenDocument(path);
        view->OnInitialUpdate();
        const std::vector<riz::LogFont> stored = Fonts(doc.GetLayout());
        for (const bool zoomed : {false, true}) {
            if (zoomed) {
                // 1000 %, scrolled to the page's top left corner.
                for (int i = 0; i < 11; ++i)
                    Command(ID_ZOOM_IN);
                for (const int orientation : {wxHORIZONTAL, wxVERTICAL}) {
                    wxScrollWinEvent top(wxEVT_SCROLLWIN_TOP, 0, orientation);
                    view->GetEventHandler()->ProcessEvent(top);
                }
            }
            SCOPED_TRACE(testing::Message() << "zoom " << view->GetZoom() * 100 << " %");
            view->Refresh();
            view->Update();
            Pump();
            EXPECT_TRUE(view->GetPagePicture().IsOk());
        }
        Command(ID_ZOOM_PAGE);
        EXPECT_EQ(warnings.Text(), "");
        EXPECT_EQ(Fonts(doc.GetLayout()), stored) << "the fonts keep their values";
    }
}

// The test print's first page of layouts whose fonts lie beyond what the
// font libraries take, in the print preview (the printer's page drawn
// through a DcSurface): no assertion and no warning.
TEST_F(ReportViewTest, TheTestPrintOfHostileFontsIsPreviewedWithoutAssertionsOrFontWarnings) {
    wxPrintData printData;
    view->SetPrintData(printData);
    for (const char* name : {"hostile/layout-f6a5c0bc.rep", "hostile/layout-dbeaca00.rep"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.OnOpenDocument(riz::test::TestDataPath(name)));
        riz::test::GlibWarningRecorder warnings("Pango");
        const std::vector<wxPreviewFrame*> before = riz::test::PreviewFrames();
        ASSERT_TRUE(view->PrintTestPage(LayoutPrintMode::Preview));
        wxPreviewFrame* preview = riz::test::NewPreviewFrame(before);
        ASSERT_NE(preview, nullptr);
        const wxImage page = riz::test::PaintPreviewPage(*preview, 1);
        preview->Destroy();
        Pump();
        EXPECT_TRUE(page.IsOk());
        EXPECT_EQ(warnings.Text(), "");
    }
}

// Client pixels of the page picture, where the picture element covers the
// window, that differ from the colours of the pixels the exact
// nearest-neighbour mapping of the whole picture gives (either one beside a
// pixel edge through a pixel's centre); -1 when it covers none.
int PixelsOffThePicture(CReportView& view, const CFormImage& image) {
    const wxImage page = view.GetPagePicture();
    const riz::Rect target =
        MapCorners(view.GetScreenMapper(), image.m_ptPosition, image.m_szExtent);
    const riz::Rect covered = target.Normalized();
    const wxPoint origin = view.LayoutToClient({0, 0});
    const DibView dib = *ParseDib(*image.m_picture, std::size_t(image.m_nBitsOffset));
    const std::vector<std::uint8_t> rgb = DibToRgb(dib);
    const auto colour = [&](int column, int row) {
        const std::uint8_t* p = rgb.data() + (std::size_t(row) * dib.Width() + column) * 3;
        return layout_test::Rgb{p[0], p[1], p[2]};
    };
    int checked = 0;
    int off = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) {
            const riz::Point device{x - origin.x, y - origin.y};
            if (!covered.Contains(device))
                continue;
            ++checked;
            const auto [column, otherColumn] =
                layout_test::PixelsUnder(device.x, target.left, target.Width(), dib.Width());
            const auto [row, otherRow] =
                layout_test::PixelsUnder(device.y, target.top, target.Height(), dib.Height());
            const layout_test::Rgb shown{page.GetRed(x, y), page.GetGreen(x, y),
                                         page.GetBlue(x, y)};
            off += shown != colour(column, row) && shown != colour(otherColumn, row) &&
                   shown != colour(column, otherRow) && shown != colour(otherColumn, otherRow);
        }
    return checked > 0 ? off : -1;
}

// A 16 x 8 picture stretched from 20 million layout units left of the page
// to x 400 (the file), from a million units left, mirrored, and one whose
// pixels are 35 units wide from 1000 units left (drawn right before the cut
// too): the window shows its part pixel for pixel as the whole picture
// maps there, in windows of several sizes and at several zooms.
TEST_F(ReportViewTest, APictureFromFarLeftOfThePageIsPaintedAsItsPart) {
    struct Case {
        riz::Point position;
        riz::Size extent;
        int columns;
    };
    const Case cases[] = {{{-1000000, 100}, {1000400, 300}, 16},
                          {{400, 400}, {-20000400, -300}, 16},
                          {{-1000, 100}, {1400, 300}, 40},
                          {{400, 100}, {-1400, 300}, 40}};
    for (const wxSize client : {wxSize(800, 600), wxSize(1280, 960)}) {
        frame->SetClientSize(client);
        Pump();
        for (const double zoom : {1.0, 3.0}) {
            ASSERT_TRUE(doc.OnOpenDocument(
                riz::test::TestDataPath("hostile/layout-picture-from-far-left.rep")));
            view->OnInitialUpdate();
            view->SetZoom(zoom, view->LayoutToClient({200, 250}));
            Pump();
            const auto& file = static_cast<const CFormImage&>(doc.GetLayout().GetAt(0));
            EXPECT_EQ(PixelsOffThePicture(*view, file), 0)
                << "the file in " << client.x << "x" << client.y << " at " << zoom;
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.position.x << " over " << c.extent.cx << " in "
                                                << client.x << "x" << client.y << " at " << zoom);
                doc.GetLayout().DeleteAll();
                auto image = std::make_unique<CFormImage>();
                image->m_ptPosition = c.position;
                image->m_szExtent = c.extent;
                image->SetPicture(layout_test::PixelPicture(c.columns, 8), int(kDibInfoHeaderSize));
                const CFormImage& added = *image;
                doc.GetLayout().AddTail(std::move(image));
                doc.UpdateAllViews();
                Pump();
                EXPECT_EQ(PixelsOffThePicture(*view, added), 0);
            }
        }
    }
}

// 102 framed tables of width or height 0 about 10.5 million units off the
// page: the view paints the page exactly as it paints an empty layout.
TEST_F(ReportViewTest, FramesWithoutWidthOrHeightFarOffThePageLeaveThePageEmpty) {
    for (const wxSize client : {wxSize(800, 600), wxSize(1280, 960)}) {
        SCOPED_TRACE(testing::Message() << client.x << "x" << client.y);
        frame->SetClientSize(client);
        Pump();
        doc.OnNewDocument();
        view->OnInitialUpdate();
        Pump();
        const wxImage empty = view->GetPagePicture();
        ASSERT_TRUE(doc.OnOpenDocument(
            riz::test::TestDataPath("hostile/layout-zero-size-frames-far-off.rep")));
        ASSERT_EQ(doc.GetLayout().GetCount(), 102u);
        view->OnInitialUpdate();
        Pump();
        const wxImage painted = view->GetPagePicture();
        ASSERT_EQ(painted.GetSize(), empty.GetSize());
        int differing = 0;
        for (int y = 0; y < empty.GetHeight(); ++y)
            for (int x = 0; x < empty.GetWidth(); ++x)
                differing += painted.GetRed(x, y) != empty.GetRed(x, y) ||
                             painted.GetGreen(x, y) != empty.GetGreen(x, y) ||
                             painted.GetBlue(x, y) != empty.GetBlue(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(ReportViewTest, ZoomCommandsKeepTheCentreAndGreyAtTheLimits) {
    EXPECT_FALSE(view->GetCommandState(ID_ZOOM_OUT)->enabled);
    const wxSize client = view->GetClientSize();
    const riz::Point centre = view->ClientToLayout({client.x / 2, client.y / 2});
    for (int i = 0; i < 11; ++i)
        Command(ID_ZOOM_IN);
    EXPECT_DOUBLE_EQ(view->GetZoom(), 10.0);
    EXPECT_EQ(Status(2), "Zoom 1000 %");
    EXPECT_FALSE(view->GetCommandState(ID_ZOOM_IN)->enabled);
    const wxSize zoomedClient = view->GetClientSize();
    const riz::Point after = view->ClientToLayout({zoomedClient.x / 2, zoomedClient.y / 2});
    EXPECT_NEAR(after.x, centre.x, 10);
    EXPECT_NEAR(after.y, centre.y, 10);
    Command(ID_ZOOM_PAGE);
    EXPECT_DOUBLE_EQ(view->GetZoom(), 1.0);
    EXPECT_EQ(view->GetScrollSize(), view->GetSize());
}

TEST_F(ReportViewTest, WheelZoomsAroundThePointer) {
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.SetPosition(view->LayoutToClient({250, 350}));
    view->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_DOUBLE_EQ(view->GetZoom(), 1.15);
    wheel.m_wheelRotation = -240;
    view->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_DOUBLE_EQ(view->GetZoom(), 1.0);
}

TEST_F(ReportViewTest, OrientationTurnsThePageAndGridSwitchKeepsTheLines) {
    Command(ID_LANDSCAPE);
    EXPECT_FALSE(doc.GetLayout().Portrait);
    EXPECT_EQ(view->GetScreenMapper().GetPageSize(), (riz::Size{705, 500}));
    EXPECT_TRUE(view->GetCommandState(ID_LANDSCAPE)->checked);
    doc.OnEditUndo();
    EXPECT_EQ(view->GetScreenMapper().GetPageSize(), (riz::Size{500, 705}));
    const bool snap = view->IsSnapOn();
    Command(ID_VIEW_GRID);
    EXPECT_NE(view->IsSnapOn(), snap);
    EXPECT_EQ(view->GetCommandState(ID_VIEW_GRID)->checked, !snap);
    Command(ID_VIEW_GRID);
}

TEST_F(ReportViewTest, DoubleClickOpensTheDialogWithoutHoldingTheMouse) {
    AddBox(doc.GetLayout(), 100, 100, 20, 20);
    doc.UpdateAllViews();
    bool capturedDuringDialog = true;
    doc.SetEditHook([&](CFormElement&) {
        capturedDuringDialog = view->HasCapture();
        return false;
    });
    Send(wxEVT_LEFT_DOWN, {110, 110});
    Send(wxEVT_LEFT_UP, {110, 110});
    Send(wxEVT_LEFT_DOWN, {110, 110});
    Send(wxEVT_LEFT_DCLICK, {110, 110});
    EXPECT_FALSE(capturedDuringDialog);
    Send(wxEVT_LEFT_UP, {110, 110});
    EXPECT_FALSE(doc.GetHistory().CanUndo());
}

TEST_F(ReportViewTest, DrawsALineThroughTheWindowSystem) {
    doc.SwitchTool(ToolKind::Line);
    // The X server sends the events back in order, however slowly: the
    // line is there once the release has arrived.
    wxUIActionSimulator mouse;
    auto moveTo = [&](riz::Point layoutPoint) {
        mouse.MouseMove(view->ClientToScreen(view->LayoutToClient(layoutPoint)));
    };
    moveTo({50, 60});
    mouse.MouseDown();
    moveTo({120, 90});
    moveTo({200, 160});
    mouse.MouseUp();
    EXPECT_TRUE(PumpUntil([&] { return doc.GetLayout().GetCount() > 0; }));
    EXPECT_EQ(Dump(doc.GetLayout()), "H d0 CFormLine@50,60>200,160");
    EXPECT_EQ(Status(1), "X 200   Y 160");
}

TEST_F(ReportViewTest, CursorPerHandleAndTheColumnCursor) {
    CFormElement* box = AddBox(doc.GetLayout(), 100, 100, 80, 40);
    doc.SelectElement(box);
    auto* table = static_cast<CFormTable*>(
        doc.GetLayout().AddTail(std::make_unique<CFormTable>(riz::Point{100, 300})));
    table->m_columns.resize(2);
    for (CFormTableEntry& column : table->m_columns) {
        column.m_nWidth = 50;
        column.m_strText = "[Name]";
    }
    doc.UpdateAllViews();
    auto cursorAt = [&](riz::Point layoutPoint) {
        const wxPoint client = view->LayoutToClient(layoutPoint);
        wxSetCursorEvent event(client.x, client.y);
        view->GetEventHandler()->ProcessEvent(event);
        return event.GetCursor();
    };
    EXPECT_FALSE(cursorAt({20, 20}).IsOk()) << "the arrow outside the elements";
    const wxCursor corner = cursorAt({100, 100});
    EXPECT_TRUE(corner.IsOk());
    EXPECT_TRUE(cursorAt({140, 120}).IsOk());

    doc.SelectElement(table);
    doc.DeselectElement(box);
    std::vector<riz::Rect> columns;
    std::vector<riz::Rect> labels;
    table->GetColumnRects(view->GetMeasureSurface(), view->GetScreenMapper(), columns, labels);
    const riz::Rect label = labels.at(1).Normalized();
    const riz::Point onLabel = view->GetScreenMapper().DeviceToPage((label.left + label.right) / 2,
                                                                    (label.top + label.bottom) / 2);
    const wxCursor column = cursorAt(onLabel);
    ASSERT_TRUE(column.IsOk());
    EXPECT_FALSE(column.IsSameAs(corner));
    EXPECT_TRUE(cursorAt(onLabel).IsSameAs(column)) << "made once, then reused";
    // A click on the label selects the column; the view repaints it.
    Send(wxEVT_LEFT_DOWN, onLabel);
    Send(wxEVT_LEFT_UP, onLabel);
    Pump();
    EXPECT_EQ(doc.GetSelectedColumns(), std::vector<int>{1});
}

TEST_F(ReportViewTest, TestPrintPreviewOpens) {
    wxPrintData printData;
    view->SetPrintData(printData);
    // The preview frame is modal to the program: close it as soon as it shows.
    bool shown = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* preview = wxDynamicCast(window, wxPreviewFrame)) {
                shown = true;
                preview->Close(true);
            }
    });
    EXPECT_TRUE(view->PrintTestPage(LayoutPrintMode::Preview));
    Pump();
    EXPECT_TRUE(shown);
}

} // namespace
