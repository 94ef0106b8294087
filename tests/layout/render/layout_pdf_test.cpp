// The PDF and PNG print target: a long table printed over several pages and
// read back with poppler, a sample layout for people to look at, an area
// that only the editor's build shows, and pictures and frames far off the
// page.
#include "layout/dib.h"
#include "layout/form_alias.h"
#include "layout/form_element_draw.h"
#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/print_mapping.h"
#include "layout/render/cairo_surface.h"
#include "layout/render/layout_pdf.h"
#include "platform/archive.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "tests/layout/stretched_picture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_environment.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using riz::Point;
using riz::test::PdfPageCount;
using riz::test::RunCapture;

// Layout tests pin their fonts so that row heights and page breaks repeat.
inline constexpr char kPinnedFont[] = "Liberation Sans";

std::unique_ptr<CFormTable> NumberTable(int rowFontHeight) {
    auto table = std::make_unique<CFormTable>(Point{20, 60});
    table->m_szExtent = {460, 600};
    table->m_bFrame = true;
    CFormTableEntry text;
    text.m_strText = "Zeile [Nr]";
    text.m_nWidth = 60;
    text.m_font.height = rowFontHeight;
    text.m_font.faceName = kPinnedFont;
    CFormTableEntry points;
    points.m_strText = "[Punkte]";
    points.m_nWidth = 40;
    points.m_nAlign = 2;
    points.m_font = text.m_font;
    table->m_columns = {text, points};
    return table;
}

std::vector<CFormEnvRow> NumberRows(int count) {
    std::vector<CFormEnvRow> rows;
    for (int i = 1; i <= count; ++i) {
        CFormEnvRow row;
        row.SetAttrib("[Nr]", i);
        row.SetAttrib("[Punkte]", 1000 + i);
        rows.push_back(row);
    }
    return rows;
}

#if !RIZ_LAYOUT_EDITOR
TEST(LayoutPdf, EveryRowOfALongTableOnceInOrderOverAllPages) {
    CFormElementPtrList layout;
    layout.AddTail(NumberTable(-120));
    auto title = std::make_unique<CFormText>(Point{20, 20}, "Liste [Titel]");
    title->m_font.faceName = kPinnedFont;
    layout.AddTail(std::move(title));
    const std::vector<CFormEnvRow> rows = NumberRows(150);
    CFormEnv env;
    env.SetAttrib("[Titel]", "Probe");
    env.m_pRows = &rows;

    const std::string path = riz::test::MakeTempFolder() + "/rows.pdf";
    const int pages = PrintLayoutToPdf(layout, env, path);
    EXPECT_GT(pages, 2);
    EXPECT_EQ(PdfPageCount(path), pages);

    std::istringstream text(RunCapture("pdftotext -raw '" + path + "' -"));
    std::string line;
    int expected = 1;
    int titles = 0;
    while (std::getline(text, line)) {
        if (line.rfind("Liste", 0) == 0) {
            EXPECT_EQ(line, "Liste Probe");
            ++titles;
        }
        const auto at = line.find("Zeile ");
        if (at == std::string::npos)
            continue;
        std::istringstream fields(line.substr(at + 6));
        int number = 0;
        int points = 0;
        fields >> number >> points;
        EXPECT_EQ(number, expected) << line;
        EXPECT_EQ(points, 1000 + number) << line;
        expected = number + 1;
    }
    EXPECT_EQ(expected, 151); // every row, each once
    EXPECT_EQ(titles, pages); // a text prints on every page

    // The last page holds the last rows: no empty page.
    const std::string last = RunCapture("pdftotext -f " + std::to_string(pages) + " -l " +
                                        std::to_string(pages) + " '" + path + "' -");
    EXPECT_NE(last.find("Zeile 150"), std::string::npos);
}

TEST(LayoutPdf, JobPrintsItsPartsOneAfterTheOther) {
    LayoutPrintJob job;
    auto list = std::make_shared<CFormElementPtrList>();
    list->AddTail(NumberTable(-300)); // few rows a page
    auto& rows = job.emplace_back(std::make_unique<LayoutPrintPart>(list));
    rows->rows = NumberRows(40);
    rows->UseRows();
    auto single = std::make_shared<CFormElementPtrList>();
    auto text = std::make_unique<CFormText>(Point{20, 20}, "Teil [Teil]");
    text->m_font.faceName = kPinnedFont;
    single->AddTail(std::move(text));
    job.emplace_back(std::make_unique<LayoutPrintPart>(single))->env.AddAttrib("[Teil]", "B");

    const std::string path = riz::test::MakeTempFolder() + "/job.pdf";
    const int pages = PrintJobToPdf(job, path);
    EXPECT_GT(pages, 2);
    EXPECT_EQ(PdfPageCount(path), pages);
    const auto page = [&](int n) {
        return RunCapture("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" +
                          path + "' -");
    };
    EXPECT_NE(page(1).find("Zeile 1"), std::string::npos);
    EXPECT_NE(page(pages - 1).find("Zeile 40"), std::string::npos);
    EXPECT_EQ(page(pages - 1).find("Teil"), std::string::npos);
    EXPECT_NE(page(pages).find("Teil B"), std::string::npos);
}
#endif

std::vector<std::uint8_t> Gradient(int width, int height) {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            rgb.push_back(std::uint8_t(x * 255 / width));
            rgb.push_back(std::uint8_t(y * 255 / height));
            rgb.push_back(160);
        }
    return rgb;
}

TEST(LayoutPdf, SampleLayoutForPeopleToLookAt) {
    CFormElementPtrList layout;
    auto title = std::make_unique<CFormText>(Point{250, 20}, "[Titel]\r\nStand [Datum]");
    title->m_nAlign = kTextAlignCenter;
    title->m_font.faceName = kPinnedFont;
    title->m_font.weight = 700;
    layout.AddTail(std::move(title));
    layout.AddTail(std::make_unique<CFormLine>(Point{20, 70}, Point{480, 70}));
    auto picture = std::make_unique<CFormImage>();
    picture->m_ptPosition = {20, 10};
    picture->m_szExtent = {60, 40};
    picture->SetPicture(MakeDib24(60, 40, Gradient(60, 40)), 40);
    layout.AddTail(std::move(picture));
    auto table = NumberTable(-100);
    table->m_ptPosition = {20, 90};
    table->m_szExtent = {460, 300};
    table->m_bTwoColoured = true;
    layout.AddTail(std::move(table));

    const std::vector<CFormEnvRow> rows = NumberRows(12);
    CFormEnv env;
    env.AddAttrib("[Titel]", "Musterregatta");
    env.m_pRows = &rows;
    EXPECT_EQ(PrintLayoutToPdf(layout, env, "layout_sample.pdf"), 1);
    EXPECT_EQ(PdfPageCount("layout_sample.pdf"), 1);
    PrintLayoutPageToPng(layout, env, 1, "layout_sample.png");
    const std::string text = RunCapture("pdftotext layout_sample.pdf -");
    EXPECT_NE(text.find("Musterregatta"), std::string::npos);
    EXPECT_NE(text.find("Zeile 12"), std::string::npos);

    // A lying layout prints on a lying page.
    layout.Portrait = false;
    PrintLayoutToPdf(layout, env, "layout_sample_lying.pdf");
    const std::string info = RunCapture("pdfinfo layout_sample_lying.pdf");
    EXPECT_NE(info.find("841.89 x 595.276"), std::string::npos) << info;
}

// Dark pixels of a PNG file.
int DarkPixels(const std::string& path) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    int dark = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel =
                *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            if ((pixel & 0xFF) < 128 && ((pixel >> 8) & 0xFF) < 128)
                ++dark;
        }
    cairo_surface_destroy(image);
    return dark;
}

TEST(LayoutPdf, AreaIsPrintedOnlyByTheEditorsBuild) {
    CFormElementPtrList layout;
    auto area = std::make_unique<CFormAlias>();
    area->m_ptPosition = {100, 100};
    area->m_szExtent = {200, 100};
    layout.AddTail(std::move(area));
    const std::string path = riz::test::MakeTempFolder() + "/area.png";
    PrintLayoutPageToPng(layout, CFormEnv(), 1, path);
#if RIZ_LAYOUT_EDITOR
    EXPECT_GT(DarkPixels(path), 500);
#else
    EXPECT_EQ(DarkPixels(path), 0);
#endif
}

// A layout whose column font lies far beyond what FreeType takes, printed
// into a PDF at 1200 dots per inch: cairo makes every font, so the context
// goes on drawing and the file is written with its texts.
TEST(LayoutPdf, FontsBeyondTheLimitPrintIntoThePdf) {
    CFormElementPtrList layout;
    const std::vector<std::uint8_t> bytes =
        riz::ReadWholeFile(riz::test::TestDataPath("hostile/layout-f6a5c0bc.rep"), 1 << 20);
    riz::Archive archive = riz::Archive::ForLoading(bytes);
    layout.SerializeLayout(archive);
    CFormEnv env;
    std::vector<CFormEnvRow> rows(3);
    env.m_pRows = &rows;
    const std::string path = riz::test::MakeTempFolder() + "/hostile.pdf";
    int pages = 0;
    EXPECT_NO_THROW(pages = PrintLayoutToPdf(layout, env, path, 1200));
    EXPECT_GE(pages, 1);
    const std::string text = RunCapture("pdftotext -layout '" + path + "' -");
    EXPECT_NE(text.find("odd"), std::string::npos) << text;
    EXPECT_NE(text.find("[Rang]"), std::string::npos) << text;
}

// A PNG file's pixels as 0xRRGGBB, row by row.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    explicit PngPixels(const std::string& path) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
        width = cairo_image_surface_get_width(image);
        height = cairo_image_surface_get_height(image);
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                rgb.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) &
                              0xFFFFFF);
        cairo_surface_destroy(image);
    }
    std::uint32_t At(int x, int y) const { return rgb[std::size_t(y) * width + x]; }
};

void ReadHostileLayout(const std::string& name, CFormElementPtrList& layout) {
    const std::vector<std::uint8_t> bytes =
        riz::ReadWholeFile(riz::test::TestDataPath("hostile/" + name), 1 << 20);
    riz::Archive archive = riz::Archive::ForLoading(bytes);
    layout.SerializeLayout(archive);
}

// Page 1 printed into an A4 PNG at 96 dpi, as the user prints into a file.
PngPixels PrintedPage(CFormElementPtrList& layout) {
    const std::string path = riz::test::MakeTempFolder() + "/page.png";
    PrintLayoutPageToPng(layout, CFormEnv(), 1, path);
    return PngPixels(path);
}

// 102 framed tables of width or height 0 about 10.5 million units off the
// page: nothing of them reaches the page, which stays blank.
TEST(LayoutPdf, FramesWithoutWidthOrHeightFarOffThePageLeaveItBlank) {
    CFormElementPtrList layout;
    ReadHostileLayout("layout-zero-size-frames-far-off.rep", layout);
    ASSERT_EQ(layout.GetCount(), 102u);
    const PngPixels page = PrintedPage(layout);
    EXPECT_EQ(std::count(page.rgb.begin(), page.rgb.end(), 0xFFFFFFu), page.rgb.size());
}

// Pixels of the printed page that differ from the picture's: inside the
// picture's target on the page the colours of the pixels the exact
// nearest-neighbour mapping of the whole picture gives there (either one
// beside a pixel edge through a pixel's centre), white elsewhere.
int PixelsOffThePicture(const PngPixels& page, const CFormImage& image, bool portrait) {
    const CFormMapper mapper = MakePrintMapper(portrait, {page.width, page.height});
    const riz::Rect target = MapPositionAndSize(mapper, image.m_ptPosition, image.m_szExtent);
    const DibView dib = *ParseDib(*image.m_picture, std::size_t(image.m_nBitsOffset));
    const std::vector<std::uint8_t> rgb = DibToRgb(dib);
    const auto colour = [&](int column, int row) {
        const std::uint8_t* p = rgb.data() + (std::size_t(row) * dib.Width() + column) * 3;
        return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    };
    const riz::Rect covered = target.Normalized();
    int off = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            if (!covered.Contains(riz::Point{x, y})) {
                off += page.At(x, y) != 0xFFFFFF;
                continue;
            }
            const auto [column, otherColumn] =
                layout_test::PixelsUnder(x, target.left, target.Width(), dib.Width());
            const auto [row, otherRow] =
                layout_test::PixelsUnder(y, target.top, target.Height(), dib.Height());
            const std::uint32_t shown = page.At(x, y);
            off += shown != colour(column, row) && shown != colour(otherColumn, row) &&
                   shown != colour(column, otherRow) && shown != colour(otherColumn, otherRow);
        }
    return off;
}

// A 16 x 8 picture stretched from 20 million units left of the page to
// x 400: its right end covers the page from x 0 to 400 in the colours of
// its last column, row by row, and so it does from a million units left
// and mirrored; one of its own colour in every pixel shows which.
TEST(LayoutPdf, APictureFromFarLeftOfThePageShowsItsRightEndOnIt) {
    CFormElementPtrList hostile;
    ReadHostileLayout("layout-picture-from-far-left.rep", hostile);
    ASSERT_EQ(hostile.GetCount(), 1u);
    const auto& picture = static_cast<const CFormImage&>(hostile.GetAt(0));
    ASSERT_EQ(picture.m_ptPosition, (Point{-20000000, 100}));
    const PngPixels page = PrintedPage(hostile);
    EXPECT_EQ(PixelsOffThePicture(page, picture, hostile.Portrait), 0);
    EXPECT_NE(page.At(300, 300), 0xFFFFFFu);

    struct Case {
        Point position;
        riz::Size extent;
    };
    const Case cases[] = {{{-20000000, 100}, {20000400, 300}},
                          {{-1000000, 100}, {1000400, 300}},
                          {{400, 400}, {-20000400, -300}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << " over " << c.extent.cx);
        CFormElementPtrList layout;
        auto image = std::make_unique<CFormImage>();
        image->m_ptPosition = c.position;
        image->m_szExtent = c.extent;
        image->SetPicture(layout_test::PixelPicture(16, 8), int(kDibInfoHeaderSize));
        const CFormImage& added = *image;
        layout.AddTail(std::move(image));
        EXPECT_EQ(PixelsOffThePicture(PrintedPage(layout), added, layout.Portrait), 0);
    }
}

TEST(LayoutPdf, UnwritablePathThrows) {
    CFormElementPtrList layout;
    EXPECT_THROW(PrintLayoutToPdf(layout, CFormEnv(), "/nonexistent-folder/x.pdf"), riz::FileError);
}

} // namespace
