// Fixtures of the editing-core tests: elements that count how many of them
// are alive (clones included), a canonical one-line dump of a layout, an
// in-memory clipboard, short builders and picture files to load.
#pragma once

#include "editor/core/clipboard.h"
#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace editor_test {

// Elements of the counting classes alive now.
int LiveElements();

namespace detail {
void CountCreated();
void CountDestroyed();
} // namespace detail

// An element class that counts its objects; its clones count too. It is
// stored under its base class's name.
template <class Base> class Counted : public Base {
public:
    template <class... Args> explicit Counted(Args&&... args) : Base(std::forward<Args>(args)...) {
        detail::CountCreated();
    }
    ~Counted() override { detail::CountDestroyed(); }
    std::unique_ptr<CFormElement> Clone() const override {
        auto clone = std::make_unique<Counted>();
        clone->CopyFrom(*this);
        return clone;
    }
};

// "H" upright or "Q" lying, the duplex mode, then each element in list
// order as class@coordinates, "*" when selected and "!" when active.
std::string Dump(const CFormElementPtrList& layout, bool withSelection = true);

// Appends counted elements.
CFormElement* AddBox(CFormElementPtrList& layout, int left, int top, int width, int height);
CFormElement* AddLine(CFormElementPtrList& layout, riz::Point start, riz::Point end);
CFormTable* AddTable(CFormElementPtrList& layout, int left, int top, int columns);
CFormImage* AddHelperImage(CFormElementPtrList& layout, int left, int top);

std::unique_ptr<CFormElement> NewBox(int left, int top, int width, int height);

class MemoryClipboard : public IClipboard {
public:
    bool HasLayoutData() override { return bytes_.has_value(); }
    bool SetLayoutData(std::vector<std::uint8_t> bytes) override {
        if (refuse)
            return false;
        bytes_ = std::move(bytes);
        return true;
    }
    std::optional<std::vector<std::uint8_t>> GetLayoutData() override { return bytes_; }

    std::optional<std::vector<std::uint8_t>> bytes_;
    bool refuse = false; // the clipboard is held by another program
};

// Tests of picture elements: blank PNG files in a folder of the test's own.
class PictureFileTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    // Saves a blank `width` x `height` PNG named `name`; returns its path.
    std::string Save(int width, int height, const std::string& name);

    std::string folder_ = riz::test::MakeTempFolder();
};

} // namespace editor_test
