// Writing and reading a layout of 5,000 elements (texts, lines, tables with
// columns, areas) that also holds a 6000 x 4000 picture (72 MB of pixels).
#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Element 0 is the picture, and the remaining 4,999 elements are generated.
constexpr int kElements = 5000;
constexpr int kPictureWidth = 6000;
constexpr int kPictureHeight = 4000;

std::vector<std::uint8_t> MakeLargeDib() {
    // Each row of 24-bit pixels is padded to a multiple of 4 bytes. For 6000 pixels that is
    // (144000 + 31) / 32 * 4 = 18000 bytes, so the buffer holds 40 + 18000 x 4000 = 72,000,040
    // bytes.
    const std::size_t stride = (kPictureWidth * 24 + 31) / 32 * 4;
    std::vector<std::uint8_t> dib(40 + stride * kPictureHeight, 0x7F);
    // The whole buffer starts as grey 0x7F pixels, and the 40 header bytes are zeroed before the
    // fields are set.
    std::fill(dib.begin(), dib.begin() + 40, 0);
    // Writes v little-endian, least significant byte first, at offset `at`.
    const auto put32 = [&dib](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            dib[at + i] = std::uint8_t(v >> (8 * i));
    };
    // The header size, then width and height at offsets 4 and 8.
    put32(0, 40);
    put32(4, kPictureWidth);
    put32(8, kPictureHeight);
    dib[12] = 1;  // planes
    dib[14] = 24; // bits per pixel
    return dib;
}

void FillLayout(CFormElementPtrList& layout) {
    auto picture = std::make_unique<CFormImage>();
    picture->m_szExtent = {100, 66};
    picture->m_strFileName = "Hintergrund.jpg";
    picture->SetPicture(MakeLargeDib(), 40);
    layout.AddTail(std::move(picture));
    // The loop starts at 1 because the picture took element 0. The value of i % 4 picks the kind:
    // i = 4 is a text, 5 a line, 6 a table and 7 an area.
    for (int i = 1; i < kElements; ++i) {
        // Positions wrap around, so i = 1234 lands at (234, 529).
        const riz::Point at{i % 500, i % 705};
        switch (i % 4) {
        case 0:
            layout.AddTail(
                std::make_unique<CFormText>(at, "Ergebnis [Titel] " + std::to_string(i)));
            break;
        case 1:
            layout.AddTail(std::make_unique<CFormLine>(at, riz::Point{at.x + 50, at.y}));
            break;
        case 2: {
            auto table = std::make_unique<CFormTable>(at);
            table->m_columns.resize(6);
            for (CFormTableEntry& column : table->m_columns)
                column.m_strText = "[Rang]";
            layout.AddTail(std::move(table));
            break;
        }
        default: {
            auto area = std::make_unique<CFormAlias>();
            area->m_ptPosition = at;
            area->m_strName = "Bereich";
            layout.AddTail(std::move(area));
            break;
        }
        }
    }
}

std::vector<std::uint8_t> Store(CFormElementPtrList& layout) {
    riz::Archive ar = riz::Archive::ForStoring();
    layout.SerializeLayout(ar);
    return ar.TakeBytes();
}

void BM_WriteLayout(benchmark::State& state) {
    CFormElementPtrList layout;
    FillLayout(layout);
    // Holds the size from the last iteration, for the bytes-processed figure.
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto stored = Store(layout);
        bytes = stored.size();
        benchmark::DoNotOptimize(stored.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}
BENCHMARK(BM_WriteLayout)->Unit(benchmark::kMillisecond);

void BM_ReadLayout(benchmark::State& state) {
    std::vector<std::uint8_t> stored;
    {
        CFormElementPtrList layout;
        FillLayout(layout);
        stored = Store(layout);
    }
    for (auto _ : state) {
        // A fresh, empty layout for every read, so reads never pile up in one list.
        CFormElementPtrList layout;
        riz::Archive ar = riz::Archive::ForLoading(stored);
        layout.SerializeLayout(ar);
        benchmark::DoNotOptimize(layout.GetCount());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stored.size()));
}
BENCHMARK(BM_ReadLayout)->Unit(benchmark::kMillisecond);

} // namespace
