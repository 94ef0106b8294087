/*
 * Implements the editor test fixtures: a live-element counter, the one-line layout dump and
 * builders that append counted elements to a layout. Counted's constructor and destructor call
 * CountCreated and CountDestroyed, so LiveElements follows every Counted object, clones included.
 * Every builder here creates Counted elements, which lets tests check that elements are neither
 * leaked nor freed twice. PictureFileTest registers the wxWidgets image handlers once per suite,
 * and its Save then writes blank PNG files into the test's own folder.
 */
#include "editor_fixtures.h"

#include <sstream>
#include <wx/image.h>

namespace editor_test {

namespace {
// One file-local counter is shared by every test in the process. It is never reset, so it returns
// to an earlier value only when the matching objects are destroyed.
int g_liveElements = 0;
}

int LiveElements() {
    return g_liveElements;
}

void detail::CountCreated() {
    ++g_liveElements;
}

void detail::CountDestroyed() {
    --g_liveElements;
}

std::string Dump(const CFormElementPtrList& layout, bool withSelection) {
    std::ostringstream out;
    // "H" is written when Portrait is set and "Q" otherwise, followed by "d" and the duplex value.
    out << (layout.Portrait ? "H" : "Q") << " d" << layout.Duplex;
    for (const auto& owned : layout.Elements()) {
        const CFormElement& element = *owned;
        // The class name comes from the element's class info, so Counted wrappers dump like the
        // plain classes.
        out << ' ' << element.GetClassInfo()->name;
        // A line prints start>end, and any other box element prints position+extent.
        if (const auto* line = dynamic_cast<const CFormLine*>(&element))
            out << '@' << line->m_ptStart.x << ',' << line->m_ptStart.y << '>' << line->m_ptEnd.x
                << ',' << line->m_ptEnd.y;
        else if (const auto* box = dynamic_cast<const CFormBoxElement*>(&element))
            out << '@' << box->m_ptPosition.x << ',' << box->m_ptPosition.y << '+'
                << box->m_szExtent.cx << 'x' << box->m_szExtent.cy;
        // The table test is a separate if outside the line/box chain, so the column count is
        // appended after any coordinates.
        if (const auto* table = dynamic_cast<const CFormTable*>(&element))
            out << '|' << table->m_columns.size();
        // Both marks appear only when withSelection is set, and one element can carry both "*" and
        // "!".
        if (withSelection && element.m_bSelected)
            out << '*';
        if (withSelection && &element == layout.m_pActiveElement)
            out << '!';
    }
    return out.str();
}

std::unique_ptr<CFormElement> NewBox(int left, int top, int width, int height) {
    // A counted CFormAlias serves as the plain box for the tests.
    auto box = std::make_unique<Counted<CFormAlias>>();
    box->m_ptPosition = {left, top};
    box->m_szExtent = {width, height};
    return box;
}

CFormElement* AddBox(CFormElementPtrList& layout, int left, int top, int width, int height) {
    return layout.AddTail(NewBox(left, top, width, height));
}

CFormElement* AddLine(CFormElementPtrList& layout, riz::Point start, riz::Point end) {
    return layout.AddTail(std::make_unique<Counted<CFormLine>>(start, end));
}

CFormTable* AddTable(CFormElementPtrList& layout, int left, int top, int columns) {
    auto table = std::make_unique<Counted<CFormTable>>(riz::Point{left, top});
    // The columns are default-constructed entries.
    table->m_columns.resize(static_cast<std::size_t>(columns));
    return static_cast<CFormTable*>(layout.AddTail(std::move(table)));
}

CFormImage* AddHelperImage(CFormElementPtrList& layout, int left, int top) {
    auto image = std::make_unique<Counted<CFormImage>>();
    image->m_ptPosition = {left, top};
    // The extent is fixed at 50x50, and the element is flagged as a helper picture.
    image->m_szExtent = {50, 50};
    image->m_bHelper = true;
    return static_cast<CFormImage*>(layout.AddTail(std::move(image)));
}

void PictureFileTest::SetUpTestSuite() {
    // Registers the image handlers so that PNG files can be saved and loaded.
    wxInitAllImageHandlers();
}

std::string PictureFileTest::Save(int width, int height, const std::string& name) {
    const std::string path = folder_ + "/" + name;
    // A failed save is recorded as a test failure, but the path is returned all the same.
    EXPECT_TRUE(wxImage(width, height).SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

} // namespace editor_test
