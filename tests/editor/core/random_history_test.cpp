// Seeded random sequences of edits, undos and redos over every action kind,
// driven through the document: after every undo and redo the layout equals
// the one recorded at that history position, and no element outlives the
// document.
#include "tests/support/message_box_recorder.h"
#include "editor/core/report_doc.h"
#include "editor_fixtures.h"
#include "layout/form_mapper.h"
#include "layout/render/recording_surface.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using editor_test::Dump;
using editor_test::LiveElements;
using editor_test::MemoryClipboard;

// Each sequence is seeded with its own index, so a failure reported with its sequence number can
// be replayed exactly.
constexpr int kSequences = 200;
constexpr int kSteps = 60;

// Applies random commands to one CReportDoc and stores a layout dump for every history position
// reached by an edit. Undo and redo then compare against these dumps instead of storing new ones.
class RandomEditor {
public:
    explicit RandomEditor(unsigned seed) : random_(seed) {
        mapper_.SetViewSize(500, 705);
        // The edit hook moves the clone by a random offset and accepts it one time in three, so
        // EditSelectedElement sometimes records a step and sometimes adds none.
        doc_.SetEditHook([this](CFormElement& clone) {
            clone.Offset({Coordinate() % 7, Coordinate() % 5});
            return Chance(3);
        });
        // Records the empty starting layout, so undoing all the way back can be checked too.
        Record();
    }

    void Step() {
        // There are 20 equally likely slots: three undo (15 to 17) and two redo (18, 19), so about
        // a quarter of the steps move through the history.
        switch (Below(20)) {
        case 0:
        case 1:
            AddElement();
            break;
        case 2:
            doc_.OnEditDelete();
            break;
        case 3:
            doc_.OnEditCut();
            break;
        case 4:
            doc_.OnEditCopy();
            break;
        case 5:
            doc_.PasteFromClipboard();
            break;
        case 6:
            // Below(3) - 1 gives -1, 0 or 1 on each axis.
            doc_.NudgeSelection({Below(3) - 1, Below(3) - 1});
            break;
        case 7:
            doc_.OnAlign(static_cast<AlignMode>(Below(8)));
            break;
        case 8:
            Below(2) ? doc_.OnBringToFront() : doc_.OnSendToBack();
            break;
        case 9:
            doc_.SetPortrait(Chance(2));
            break;
        case 10:
            doc_.SetDuplex(Below(4));
            break;
        case 11:
            Drag();
            break;
        case 12:
            doc_.EditSelectedElement();
            break;
        case 13:
        case 14:
            ChangeSelection();
            break;
        case 15:
        case 16:
        case 17:
            doc_.OnEditUndo();
            Check("undo");
            // Returns before Record, because the state at this position must be checked against
            // the stored dump, not overwrite it.
            return;
        default:
            doc_.OnEditRedo();
            Check("redo");
            return;
        }
        // Stores the dump under the position after the edit, replacing whatever an earlier branch
        // of the history left there. A command that adds no step rewrites the current position's
        // dump.
        Record();
    }

    CReportDoc& Document() { return doc_; }

private:
    // Uniform over 0 to n-1, so n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int n) { return Below(n) == 0; }
    int Coordinate() { return Below(400); }

    void Record() {
        states_[doc_.GetHistory().GetHistoryPosition()] = Dump(doc_.GetLayout(), false);
    }

    // An ASSERT here only leaves Check; the test loop watches HasFatalFailure to stop stepping.
    void Check(const char* what) {
        const auto it = states_.find(doc_.GetHistory().GetHistoryPosition());
        ASSERT_NE(it, states_.end()) << what;
        ASSERT_EQ(Dump(doc_.GetLayout(), false), it->second) << what;
    }

    void AddElement() {
        const int x = Coordinate(), y = Coordinate();
        switch (Below(4)) {
        case 0:
            doc_.AddNewElement(editor_test::NewBox(x, y, 1 + Below(60), 1 + Below(60)));
            break;
        case 1:
            doc_.AddNewElement(std::make_unique<editor_test::Counted<CFormLine>>(
                riz::Point{x, y}, riz::Point{Coordinate(), Coordinate()}));
            break;
        case 2: {
            auto table = std::make_unique<editor_test::Counted<CFormTable>>(riz::Point{x, y});
            // Tables get between 0 and 3 columns, so column-less tables are covered too.
            table->m_columns.resize(static_cast<std::size_t>(Below(4)));
            doc_.AddNewElement(std::move(table));
            break;
        }
        default: {
            auto image = std::make_unique<editor_test::Counted<CFormImage>>();
            image->m_ptPosition = {x, y};
            image->m_szExtent = {20, 20};
            image->m_bHelper = Chance(2);
            doc_.AddNewElement(std::move(image));
        }
        }
    }

    void ChangeSelection() {
        CFormElementPtrList& layout = doc_.GetLayout();
        if (Chance(3)) {
            doc_.SelectInRect({Coordinate(), Coordinate(), Coordinate(), Coordinate()}, Chance(2));
        } else if (!layout.IsEmpty()) {
            // Picks a random element and toggles its selection through the document.
            CFormElement* element =
                &layout.GetAt(static_cast<std::size_t>(Below(int(layout.GetCount()))));
            element->m_bSelected ? doc_.DeselectElement(element) : doc_.SelectElement(element);
        }
    }

    void Drag() {
        const riz::Point start{Coordinate(), Coordinate()};
        // The end point lies within 10 units of the start on each axis.
        const riz::Point end{start.x + Below(21) - 10, start.y + Below(21) - 10};
        doc_.BeginDrag(surface_, mapper_, start);
        doc_.GetLayout().DragSelected(surface_, mapper_, end);
        // One drag in four is aborted instead of finished.
        if (Chance(4))
            doc_.AbortDrag(surface_, mapper_);
        else
            doc_.FinishDrag(surface_, mapper_, end);
    }

    std::mt19937 random_;
    MemoryClipboard clipboard_;
    // Declared after clipboard_, so the document is built after and destroyed before the clipboard
    // it takes by reference.
    CReportDoc doc_{clipboard_};
    RecordingSurface surface_;
    CFormMapper mapper_;
    std::map<int, std::string> states_;
};

TEST(RandomHistory, EveryUndoAndRedoReturnsToTheRecordedLayout) {
    riz::test::MessageBoxRecorder boxes;
    // LiveElements counts the fixture's counted elements still alive; it must return to this value
    // after every sequence.
    const int live = LiveElements();
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        {
            RandomEditor editor(static_cast<unsigned>(sequence));
            // Stops the sequence as soon as a check has failed fatally.
            for (int step = 0; step < kSteps && !testing::Test::HasFatalFailure(); ++step)
                editor.Step();
            ASSERT_FALSE(testing::Test::HasFatalFailure()) << "sequence " << sequence;
            // A new document clears the layout and the history, so no element may remain alive
            // even while the editor still exists. The second check after the scope covers
            // destruction.
            editor.Document().OnNewDocument();
            EXPECT_EQ(LiveElements(), live) << "after clearing, sequence " << sequence;
        }
        EXPECT_EQ(LiveElements(), live) << "after destruction, sequence " << sequence;
    }
    // No sequence may show a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
