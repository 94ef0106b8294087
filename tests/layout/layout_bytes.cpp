/*
 * Runs SerializeLayout on in-memory archives so tests can store a layout to bytes, read the file
 * version after storing, or load bytes back into a list; it also builds small DIBs for picture
 * tests.
 */
#include "tests/layout/layout_bytes.h"

namespace layout_test {

Bytes StoreLayout(CFormElementPtrList& layout) {
    riz::Archive ar = riz::Archive::ForStoring();
    layout.SerializeLayout(ar);
    return ar.TakeBytes();
}

int StoringArchiveVersion(CFormElementPtrList& layout) {
    riz::Archive ar = riz::Archive::ForStoring();
    layout.SerializeLayout(ar);
    return ar.FileVersion();
}

void LoadLayout(const Bytes& bytes, CFormElementPtrList& layout) {
    riz::Archive ar = riz::Archive::ForLoading(bytes);
    layout.SerializeLayout(ar);
}

Bytes MakeTestDib(int width, int height) {
    // Each row is padded to a multiple of four bytes. For width 3, 72 bits round up to 96 bits,
    // which gives a stride of 12.
    const int stride = (width * 24 + 31) / 32 * 4;
    ByteWriter w;
    w.U32(40).I32(width).I32(height).U16(1).U16(24).U32(0).U32(0).I32(0).I32(0).U32(0).U32(0);
    for (int row = 0; row < height; ++row)
        for (int i = 0; i < stride; ++i)
            w.U8(i < width * 3 ? static_cast<std::uint8_t>(row * 31 + i) : 0);
    return w.Get();
}

} // namespace layout_test
