// Printing of the elements and the layout with placeholder values: texts,
// table cells, rows over pages, bands and frame, page counts, helper
// pictures and areas in both builds; on the recording surface with layout
// units mapped 1:1 to device units.
#include "layout/dib.h"
#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/print_mapping.h"
#include "tests/layout/layout_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using riz::Point;
using riz::Rect;
using riz::Size;
using Strings = std::vector<std::string>;

// Fixed clock for the fixture's environment: day 5, month index 2 and year 124 past 1900, at 9:07,
// so "[Datum]" prints as "5/3/2024" and "[Uhrzeit]" as "9:07" in every run.
std::tm FixedTime() {
    std::tm time{};
    time.tm_mday = 5;
    time.tm_mon = 2;
    time.tm_year = 124;
    time.tm_hour = 9;
    time.tm_min = 7;
    return time;
}

// Printing goes to a surface that only records its calls. The identity mapper makes expected
// coordinates equal layout units. The fixture owns the rows so that the pointer the environment
// keeps to them stays valid for the whole test.
class Printing : public testing::Test {
protected:
    RecordingSurface surface;
    CFormMapper mapper = IdentityMapper();
    CFormEnv env{FixedTime()};
    std::vector<CFormEnvRow> rows;

    // Rows whose "[Nr]" is 1, 2, ...
    void MakeRows(int count) {
        // Refills the same vector, so a pointer set by an earlier call still points at the current
        // rows.
        rows.clear();
        for (int i = 1; i <= count; ++i) {
            CFormEnvRow row;
            row.SetAttrib("[Nr]", i);
            rows.push_back(row);
        }
        // The environment keeps only this pointer, so rows printed later are whatever the vector
        // holds then.
        env.m_pRows = &rows;
    }

    // The texts printed, in order.
    Strings Texts() const {
        // Keeps only text calls, so rectangles of bands and frames do not disturb the row lists
        // compared per page.
        Strings texts;
        for (const RecordedCall& call : surface.Calls())
            if (call.kind == RecordedCall::Kind::Text)
                texts.push_back(call.text);
        return texts;
    }
};

// A table of one column "[Nr]" whose font makes rows `rowHeight` high.
std::unique_ptr<CFormTable> RowTable(int rowHeight, int height) {
    // Under the identity mapper a font height of -10 times the row height gives rows that high:
    // -300 gives rows 30 high, as the clip of 20 to 50 in the cell test shows.
    auto table = std::make_unique<CFormTable>(Point{0, 0});
    table->m_szExtent = {400, height};
    CFormTableEntry column;
    column.m_strText = "[Nr]";
    column.m_nWidth = 100;
    column.m_font.height = -10 * rowHeight;
    table->m_columns = {column};
    return table;
}

TEST_F(Printing, TextPrintsValuesLineByLineAndKeepsTheStoredExtent) {
    // Only the first "[Datum]" is replaced, because each pair fills a single occurrence. The
    // second line starts 16 lower, at y 116.
    CFormText text(Point{100, 100}, "[Datum] [Datum]\r\n[Uhrzeit]");
    text.m_nAlign = kTextAlignRight;
    text.m_colour = 0x0000FF;
    text.Print(surface, 1, mapper, env);
    EXPECT_EQ(Described(surface),
              (Strings{"Text (100,100) \"5/3/2024 [Datum]\"", "Text (100,116) \"9:07\""}));
    EXPECT_EQ(surface.Calls()[0].align, (TextAlign{TextAlignX::Right, TextAlignY::Top}));
    EXPECT_EQ(surface.Calls()[0].textColour, 0x0000FFu);
    // The code text "[Datum] [Datum]\r\n[Uhrzeit]" has 26 characters, and the stored height stays
    // one line of 16 although two lines print.
    EXPECT_EQ(text.m_szExtent, (Size{26 * 8, 16})); // of the codes, not the values
    // Every state the table or text saves on the surface must be restored by the time printing
    // ends.
    EXPECT_EQ(surface.SavedStates(), 0u);
}

// Column widths are percentages of the table's 400: 80, 120 and 200. That gives cells 10-90,
// 90-210 and 210-410. Alignment 0, 1 and 2 means left, centre and right, so texts start at x 10,
// centre on 150 and end at 408.
TEST_F(Printing, TableCellsByPercentWithAlignmentAndClipping) {
    CFormTable table(Point{10, 20});
    table.m_szExtent = {400, 100};
    const int widths[] = {20, 30, 50};
    for (int i = 0; i < 3; ++i) {
        CFormTableEntry column;
        column.m_strText = i == 0 ? "[Nr]." : "[Nr]";
        column.m_nWidth = widths[i];
        column.m_nAlign = i;
        column.m_font.height = -300;
        column.m_colour = 0x000010 * (i + 1);
        table.m_columns.push_back(column);
    }
    MakeRows(1);
    table.Print(surface, 1, mapper, env);
    ASSERT_EQ(surface.Calls().size(), 3u);
    const auto& c = surface.Calls();
    EXPECT_EQ(Strings({Describe(c[0]), Describe(c[1]), Describe(c[2])}),
              (Strings{"Text (10,20) \"1.\"", "Text (150,20) \"1\"", "Text (408,20) \"1\""}));
    EXPECT_EQ(c[0].clip, (Rect{10, 20, 90, 50}));
    EXPECT_EQ(c[1].clip, (Rect{90, 20, 210, 50}));
    EXPECT_EQ(c[2].clip, (Rect{210, 20, 410, 50}));
    EXPECT_EQ(c[1].align.x, TextAlignX::Center);
    EXPECT_EQ(c[2].align.x, TextAlignX::Right); // ends 2 units before the cell's edge
    EXPECT_EQ(c[2].textColour, 0x000030u);
    EXPECT_EQ(c[0].background, BackgroundMode::Transparent);
    // No clip may remain set on the surface once the table has printed.
    EXPECT_FALSE(surface.Clip());
}

// With rows 30 high and a table 100 high, 100 / 30 = 3 whole rows fit on a page. Seven rows then
// split 3, 3 and 1, and page 4 prints nothing.
TEST_F(Printing, RowsRunOverPagesInWholeRows) {
    auto table = RowTable(30, 100); // three rows a page
    MakeRows(7);
    EXPECT_EQ(table->GetPageCount(surface, mapper, env), 3);
    const Strings pages[] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7"}, {}};
    for (int page = 1; page <= 4; ++page) {
        surface.ClearCalls();
        table->Print(surface, page, mapper, env);
        EXPECT_EQ(Texts(), pages[page - 1]) << "page " << page;
    }
    surface.ClearCalls();
    table->Print(surface, 2, mapper, env);
    // Each page starts its rows at the table's top again, so rows 4 to 6 print at y 0, 30 and 60.
    EXPECT_EQ(Describe(surface.Calls()[0]), "Text (0,0) \"4\"");
    EXPECT_EQ(Describe(surface.Calls()[2]), "Text (0,60) \"6\"");
}

TEST_F(Printing, PageCountIsThePagesPrintingFills) {
    struct Case {
        int rowHeight;
        int height;
        int rows;
        int pages;
    };
    // rh 40 / H 100 holds two rows a page: 20 rows fill 10 pages; rh 30 / H
    // 90 holds three, so 3 rows fill one; a table of no height one row a page.
    for (const Case& c :
         {Case{40, 100, 20, 10}, Case{30, 90, 3, 1}, Case{30, 100, 0, 1}, Case{30, 0, 4, 4},
          Case{30, 20, 2, 2}, Case{10, 100, 10, 1}, Case{10, 100, 11, 2}}) {
        // A table 0 or 20 high holds no whole row of 30, yet it still prints one row a page: 4
        // rows take 4 pages and 2 rows take 2. With 10 rows of 10 the table is filled exactly on
        // one page, and an eleventh row needs a second.
        auto table = RowTable(c.rowHeight, c.height);
        MakeRows(c.rows);
        const int pages = table->GetPageCount(surface, mapper, env);
        EXPECT_EQ(pages, c.pages) << c.rowHeight << "/" << c.height << "/" << c.rows;
        // Every row is printed exactly once on pages 1 to the count.
        Strings printed;
        // Prints one page past the count to prove that the count leaves no row unprinted.
        for (int page = 1; page <= pages + 1; ++page) {
            surface.ClearCalls();
            table->Print(surface, page, mapper, env);
            if (page == pages + 1) {
                EXPECT_TRUE(Texts().empty());
            }
            for (const auto& text : Texts())
                printed.push_back(text);
        }
        // Equal size and ascending numbers together prove each row printed exactly once, in order.
        EXPECT_EQ(printed.size(), std::size_t(c.rows));
        EXPECT_TRUE(std::is_sorted(printed.begin(), printed.end(),
                                   [](auto& a, auto& b) { return std::stoi(a) < std::stoi(b); }));
    }
    // Without a row list the table still counts as one page.
    env.m_pRows = nullptr;
    EXPECT_EQ(RowTable(30, 100)->GetPageCount(surface, mapper, env), 1);
}

// The table spans 10-410 by 10-110. Bands sit one unit inside that, at x 11 to 409, and alternate
// grey and white with no pen. The frame comes last with a black pen and no fill. Bands and frame
// are drawn on every page asked for, even past the last row.
TEST_F(Printing, BandsAndFrameOnEveryPage) {
    auto table = RowTable(30, 100);
    table->m_ptPosition = {10, 10};
    table->m_bTwoColoured = true;
    table->m_bFrame = true;
    MakeRows(4); // page 1 rows 1-3, page 2 row 4
    for (int page : {1, 2, 3}) {
        surface.ClearCalls();
        table->Print(surface, page, mapper, env);
        const Strings calls = Described(surface);
        ASSERT_GE(calls.size(), 5u) << page;
        // Bands from offset 1 while their top is inside: 1, 31, 61, 91.
        EXPECT_EQ(calls[0], "Rectangle (11,11,409,41)");
        // The fourth band starts at 101 and is cut at 109, one unit inside the frame's bottom.
        EXPECT_EQ(calls[3], "Rectangle (11,101,409,109)");
        EXPECT_EQ(surface.Calls()[0].brush, DrawBrush::Solid(0x00E6E6E6));
        EXPECT_EQ(surface.Calls()[1].brush, DrawBrush::Solid(0x00FFFFFF));
        EXPECT_EQ(surface.Calls()[0].pen, DrawPen::None());
        EXPECT_EQ(calls.back(), "Rectangle (10,10,410,110)");
        EXPECT_EQ(surface.Calls().back().pen, DrawPen::Black());
        EXPECT_EQ(surface.Calls().back().brush, DrawBrush::None());
        EXPECT_EQ(Texts().size(), page == 1 ? 3u : page == 2 ? 1u : 0u);
    }
    // Without rows: only bands and frame.
    env.m_pRows = nullptr;
    surface.ClearCalls();
    table->Print(surface, 1, mapper, env);
    // Four bands plus the frame give the five calls.
    EXPECT_EQ(surface.Calls().size(), 5u);
}

// Page 0 prints nothing. On any other page, elements other than tables print the same each time.
// The helper clone and the image without a picture add no calls, so only the picture and the line
// appear.
TEST_F(Printing, LayoutPrintsAllButHelperPicturesAndNothingOnPageZero) {
    CFormElementPtrList layout;
    const std::uint8_t rgb[3] = {1, 2, 3};
    auto* picture = static_cast<CFormImage*>(layout.AddTail(std::make_unique<CFormImage>()));
    picture->m_ptPosition = {5, 5};
    picture->m_szExtent = {20, 10};
    picture->SetPicture(MakeDib24(1, 1, rgb), 40);
    auto helper = picture->Clone();
    static_cast<CFormImage&>(*helper).m_bHelper = true;
    layout.AddTail(std::move(helper));
    layout.AddTail(std::make_unique<CFormLine>(Point{0, 0}, Point{10, 0}));
    layout.AddTail(std::make_unique<CFormImage>()); // no picture: nothing

    layout.Print(surface, 0, mapper, env);
    EXPECT_TRUE(surface.Calls().empty());
    for (int page : {1, 2}) {
        surface.ClearCalls();
        layout.Print(surface, page, mapper, env);
        EXPECT_EQ(Described(surface), (Strings{"Dib (5,5,25,15) 1x1x24", "Line (0,0)-(10,0)"}));
    }
}

// The area draws its rectangle only when built with RIZ_LAYOUT_EDITOR. In the other build it
// prints nothing at all.
TEST_F(Printing, AreaPrintsOnlyInTheEditorsBuild) {
    CFormElementPtrList layout;
    auto area = std::make_unique<CFormAlias>();
    area->m_ptPosition = {10, 10};
    area->m_szExtent = {50, 50};
    layout.AddTail(std::move(area));
    layout.Print(surface, 1, mapper, env);
#if RIZ_LAYOUT_EDITOR
    EXPECT_EQ(Described(surface), (Strings{"Rectangle (10,10,60,60)"}));
#else
    EXPECT_TRUE(surface.Calls().empty());
#endif
}

#if !RIZ_LAYOUT_EDITOR
// With 9 rows, a table 100 high holds 3 rows a page and so needs 3 pages. One 60 high holds 2 rows
// a page and needs 5. The plain text counts as 1, and the layout takes the largest, 5.
TEST_F(Printing, LayoutPageCountIsTheLargestOfItsElements) {
    CFormElementPtrList layout;
    layout.AddTail(std::make_unique<CFormText>(Point{0, 0}, "x"));
    MakeRows(9);
    EXPECT_EQ(layout.GetPageCount(surface, mapper, env), 1);
    layout.AddTail(RowTable(30, 100)); // 3 pages
    layout.AddTail(RowTable(30, 60));  // 5 pages
    EXPECT_EQ(layout.GetPageCount(surface, mapper, env), 5);
    EXPECT_EQ(LayoutPrintPageCount(layout, surface, mapper, env), 5);
}
#endif

// Point (500, 705) lands on device corner (1000, 1410) and lying point (705, 500) on (1410, 1000).
// Both orientations therefore scale by the same factor of 2.
TEST(PrintMapping, LyingLayoutPrintsOnALyingPage) {
    const CFormMapper upright = MakePrintMapper(true, {1000, 1410});
    EXPECT_EQ(upright.PageToDevice(500, 705), (Point{1000, 1410}));
    // A lying page fills a lying printable area; it is not shrunk to 70 %.
    const CFormMapper lying = MakePrintMapper(false, {1410, 1000});
    EXPECT_EQ(lying.PageToDevice(705, 500), (Point{1410, 1000}));
    EXPECT_EQ(LayoutPageSize(false), (Size{705, 500}));
}

} // namespace
