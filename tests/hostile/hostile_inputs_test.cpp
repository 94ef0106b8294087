// Every file of tests/data/hostile read, drawn, printed or loaded as the
// programs do (fuzz/workouts.h), and layouts whose every coordinate lies at
// the edges of the int range. Run in the sanitizer build, any undefined
// behaviour, overflow or leak fails them.
#include "fuzz/workouts.h"
#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/picture.h"
#include "layout/print_mapping.h"
#include "layout/render/recording_surface.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "tests/support/test_environment.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMaxFixtureBytes = 1 << 20;

// The fixtures whose names start with `prefix`, in name order.
std::vector<std::string> Fixtures(const std::string& prefix) {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::directory_iterator(riz::test::TestDataPath("hostile"))) {
        if (entry.path().filename().string().starts_with(prefix))
            paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

Bytes ReadFixture(const std::string& path) {
    return riz::ReadWholeFile(path, kMaxFixtureBytes);
}

Bytes Write(CFormElementPtrList& layout) {
    riz::Archive archive = riz::Archive::ForStoring();
    layout.SerializeLayout(archive);
    return archive.TakeBytes();
}

TEST(HostileInputs, LayoutsAreReadDrawnPrintedAndWrittenAgain) {
    const auto paths = Fixtures("layout-");
    EXPECT_EQ(paths.size(), 14u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        workout::LayoutFile(ReadFixture(path));
    }
}

TEST(HostileInputs, AHugeTwoColouredTableDrawsOnlyTheBandsOnThePage) {
    const Bytes bytes = ReadFixture(riz::test::TestDataPath("hostile/layout-3a5559c1.rep"));
    // The file breaks off after the table: the elements read so far print.
    CFormElementPtrList layout;
    riz::Archive archive = riz::Archive::ForLoading(bytes);
    EXPECT_THROW(layout.SerializeLayout(archive), riz::ArchiveError);
    ASSERT_FALSE(layout.IsEmpty());

    constexpr riz::Size kPrintableArea{4960, 7016};
    RecordingSurface surface({600, 600});
    const CFormMapper mapper = MakePrintMapper(layout.Portrait, kPrintableArea);
    layout.Print(surface, 1, mapper, CFormEnv());
    // Bands are at least one device unit high: no more than the page has.
    const auto rectangles =
        std::count_if(surface.Calls().begin(), surface.Calls().end(), [](const RecordedCall& call) {
            return call.kind == RecordedCall::Kind::Rectangle;
        });
    EXPECT_GT(rectangles, 0);
    EXPECT_LE(rectangles, kPrintableArea.cy * std::int64_t(layout.GetCount()));
    for (const RecordedCall& call : surface.Calls()) {
        if (call.kind == RecordedCall::Kind::Rectangle && call.brush.style != BrushStyle::Null) {
            EXPECT_TRUE(call.rect.top < kPrintableArea.cy && call.rect.bottom > 0)
                << Describe(call);
        }
    }
}

TEST(HostileInputs, PicturesDecodeSafelyOrAreRefused) {
    const auto paths = Fixtures("picture-");
    EXPECT_EQ(paths.size(), 10u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        workout::Picture(ReadFixture(path));
        // The way a picture element loads it.
        if (const auto picture = LoadPictureFile(path)) {
            EXPECT_LE(std::uint64_t(picture->pixelSize.cx) * std::uint64_t(picture->pixelSize.cy),
                      kMaxPicturePixels);
        }
    }
}

TEST(HostileInputs, AGifFrameLargerThanItsBytesCanHoldIsRefusedBeforeDecoding) {
    EXPECT_FALSE(
        DecodePicture(ReadFixture(riz::test::TestDataPath("hostile/picture-4977cd7e.gif"))));
}

TEST(HostileInputs, PicturesAnnouncingMoreBytesThanTheyHoldAreRefusedBeforeDecoding) {
    for (const char* name : {"hostile/picture-736b07e6.png", "hostile/picture-a0c95d82.png",
                             "hostile/picture-564d9ce1.bmp", "hostile/picture-ee70fc87.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DecodePicture(ReadFixture(riz::test::TestDataPath(name))));
    }
}

TEST(HostileInputs, NumbersParseAndFormatExactly) {
    const auto paths = Fixtures("numbers-");
    EXPECT_EQ(paths.size(), 1u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        workout::Numbers(ReadFixture(path));
    }
}

// --- Coordinates at the edges of the int range ------------------------------

// One element of each class placed at `a`, `b` with extent `b`, `a`; the
// table's columns are as wide as the extremes allow.
void AddElementsAt(CFormElementPtrList& layout, int a, int b) {
    auto text = std::make_unique<CFormText>(riz::Point{a, b}, "Zeile 1\r\nZeile 2");
    text->m_szExtent = {b, a};
    text->m_szOffset = {a, b};
    text->m_nAlign = kTextAlignRight;
    text->m_font.height = a;
    layout.AddTail(std::move(text));
    layout.AddTail(std::make_unique<CFormLine>(riz::Point{a, b}, riz::Point{b, a}));
    auto area = std::make_unique<CFormAlias>();
    area->m_ptPosition = {a, b};
    area->m_szExtent = {b, a};
    layout.AddTail(std::move(area));
    for (bool twoColoured : {false, true}) {
        auto table = std::make_unique<CFormTable>(riz::Point{b, a});
        table->m_szExtent = {a, b};
        table->m_bTwoColoured = twoColoured;
        table->m_bFrame = true;
        for (int width : {a, b, 100}) {
            CFormTableEntry column;
            column.m_strText = "[Platz]";
            column.m_nWidth = width;
            column.m_nAlign = (width & 3) % 3;
            column.m_font.height = b;
            table->m_columns.push_back(column);
        }
        layout.AddTail(std::move(table));
    }
}

TEST(HostileInputs, CoordinatesAtTheEdgesOfTheIntRangeAreSafeAndKept) {
    const int extremes[] = {INT_MIN, -INT_MAX, -1, 0, 1, INT_MAX};
    for (int a : extremes) {
        for (int b : extremes) {
            SCOPED_TRACE(std::to_string(a) + ", " + std::to_string(b));
            CFormElementPtrList layout;
            AddElementsAt(layout, a, b);
            const Bytes written = Write(layout);
            workout::LayoutFile(written);
            // The file's values stay as they are.
            CFormElementPtrList again;
            riz::Archive archive = riz::Archive::ForLoading(written);
            again.SerializeLayout(archive);
            EXPECT_EQ(Write(again), written);
        }
    }
}

} // namespace
