// The element dialogs and the translations dialog as the layout document
// opens them through the hooks the program installs: fields typed, codes
// picked, columns rearranged, OK or Abbrechen pressed, and the layout, the
// undo history and the profile checked afterwards. Each dialog also leaves a
// screenshot in screenshots/ of the test's build folder.
#include "editor/core/code_table.h"
#include "editor/core/report_doc.h"
#include "editor/dialogs/ui/code_translations_dlg.h"
#include "editor/dialogs/ui/element_dialogs.h"
#include "editor/dialogs/ui/form_image_dlg.h"
#include "editor/dialogs/ui/form_line_dlg.h"
#include "editor/dialogs/ui/form_table_dlg.h"
#include "editor/dialogs/ui/form_text_dlg.h"
#include "layout/form_mapper.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/xrc_dialog.h"
#include "tests/editor/core/editor_fixtures.h"
#include "tests/editor/dialogs/ui/gui_driving.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/native_dialog_watch.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <string>
#include <vector>

namespace {

using editor_test::MemoryClipboard;
using editor_test::Press;
using editor_test::WhenOpen;
using riz::test::MessageBoxRecorder;

// Looks up a text control by its resource name under the given dialog. Every field check below
// goes through it, so a renamed control breaks all of them at once.
wxTextCtrl* Field(wxWindow* dialog, const char* name) {
    return riz::FindControl<wxTextCtrl>(dialog, name);
}

// Reads the field's current value as UTF-8 so it compares directly with the tests' std::string
// literals, umlauts included.
std::string FieldText(wxWindow* dialog, const char* name) {
    return Field(dialog, name)->GetValue().utf8_string();
}

// Reads the column's code combo box of the table dialog. This can be free text as well as one of
// the listed codes.
std::string CodeBoxText(wxWindow* dialog) {
    return riz::FindControl<wxComboBox>(dialog, "IDC_CODE")->GetValue().utf8_string();
}

// Keeps only the texts of the recorded boxes, in the recorder's order. Comparing with a
// one-element vector therefore checks both that exactly one box appeared and what it said.
std::vector<std::string> BoxTexts(const std::vector<riz::MessageBoxRequest>& shown) {
    std::vector<std::string> texts;
    for (const auto& box : shown)
        texts.push_back(box.text);
    return texts;
}

// The row of the list showing `text` in its first column, -1 for none.
int FindRow(riz::CReportCtrl& list, const std::string& text) {
    // Starting at -1 makes wx search from the first row. Its "not found" result, wxNOT_FOUND, is
    // -1, and that value survives the narrowing to int.
    return static_cast<int>(list.FindItem(-1, wxString::FromUTF8(text)));
}

// Selects a row and double-clicks it, as the user does.
void ActivateRow(riz::CReportCtrl& list, int row) {
    // Selection comes first because the dialog's handler may read the selected row as well as the
    // event's index.
    list.SelectItem(row, true);
    // A real double-click is not simulated. The activation event is built by hand with m_itemIndex
    // set and processed synchronously, so the dialog has reacted before the next statement runs.
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list.GetId());
    event.SetEventObject(&list);
    event.m_itemIndex = row;
    list.GetEventHandler()->ProcessEvent(event);
}

// Column texts in the table's own column order, so a moved column shows up as a changed position.
std::vector<std::string> ColumnTexts(const CFormTable& table) {
    std::vector<std::string> texts;
    for (const CFormTableEntry& column : table.m_columns)
        texts.push_back(column.m_strText);
    return texts;
}

// Each test gets a fresh code table, clipboard, document and message-box recorder. The program's
// element-dialog hooks are installed on that document.
class ElementDialogsTest : public testing::Test {
protected:
    // doc_ is declared after clipboard_, so clipboard_ is already constructed when the document
    // receives it. Reordering the members would hand doc_ an unconstructed clipboard.
    ElementDialogsTest() : doc_(clipboard_) {
        // Log messages go to the test's output, not into a box nobody closes.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // The code table is installed before the dialogs, which read codes and translations from
        // it when they open.
        InstallCodeTable(&codes_);
        InstallElementDialogs(doc_, nullptr);
    }
    // Resets the installed table to null before codes_ is destroyed with the fixture.
    ~ElementDialogsTest() override { InstallCodeTable(nullptr); }

    // Selects the element alone and opens its dialog as the program does.
    void EditAlone(CFormElement* element) {
        // Deselecting first makes the element the only selection, so EditSelectedElement opens
        // that element's own dialog. The WhenOpen callback must already be registered, since the
        // dialog is driven only from inside it.
        doc_.DeselectAll();
        doc_.SelectElement(element);
        doc_.EditSelectedElement();
    }

    CCodeTable codes_;
    MemoryClipboard clipboard_;
    CReportDoc doc_;
    MessageBoxRecorder boxes_;
};

// --- line ------------------------------------------------------------------------

TEST_F(ElementDialogsTest, LineDialogWritesTheEndPointsOnlyOnOk) {
    // One typed end X, the button pressed, the end X expected afterwards, and whether an undo step
    // should exist.
    struct Case {
        const char* endX;
        int button;
        int expectedEndX;
        bool undoStep;
    };
    // Surrounding spaces, a newline or tab, and a leading sign are all accepted on OK. Cancel
    // keeps the original 90 even for a valid entry.
    const Case cases[] = {
        {" 250 ", wxID_OK, 250, true},   {"-7", wxID_OK, -7, true},
        {"+12", wxID_OK, 12, true},      {"\n250\t", wxID_OK, 250, true},
        {"250", wxID_CANCEL, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endX);
        // Each case starts from a new document so the previous case's undo step cannot satisfy
        // CanUndo.
        doc_.OnNewDocument();
        auto* line =
            static_cast<CFormLine*>(editor_test::AddLine(doc_.GetLayout(), {10, 20}, {90, 20}));
        WhenOpen<CFormLineDlg>([&](CFormLineDlg& dialog) {
            EXPECT_EQ(FieldText(&dialog, "IDC_START_X"), "10");
            EXPECT_EQ(FieldText(&dialog, "IDC_END_X"), "90");
            Field(&dialog, "IDC_END_X")->SetValue(c.endX);
            // A second field is changed so the checks show that OK takes all fields together, 33,
            // and Cancel none of them, 20.
            Field(&dialog, "IDC_START_Y")->SetValue("33");
            riz::test::ExpectShownAndSave(dialog, "form_line_dlg.png");
            Press(&dialog, c.button);
            EXPECT_FALSE(dialog.IsModal()) << "the dialog took the fields";
            // If OK left the dialog open, it is cancelled here so the modal loop ends and the test
            // reports a failure instead of hanging.
            if (dialog.IsModal())
                Press(&dialog, wxID_CANCEL);
        });
        EditAlone(line);
        EXPECT_EQ(line->m_ptEnd.x, c.expectedEndX);
        EXPECT_EQ(line->m_ptStart.y, c.undoStep ? 33 : 20);
        EXPECT_EQ(doc_.GetHistory().CanUndo(), c.undoStep);
        if (c.undoStep) {
            EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Eigenschaften");
            // One undo reverts the whole dialog edit, back to 90.
            doc_.OnEditUndo();
            EXPECT_EQ(line->m_ptEnd.x, 90);
        }
    }
    // No case, cancelled or accepted, may have shown a message box.
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(ElementDialogsTest, LineDialogKeepsItselfOpenOnAFieldThatIsNoWholeNumber) {
    auto* line =
        static_cast<CFormLine*>(editor_test::AddLine(doc_.GetLayout(), {10, 20}, {90, 20}));
    // Letters, empty or blank text, a decimal comma, an exponent, a doubled sign, and a value
    // beyond the int range are each refused.
    for (const char* typed : {"12a", "", " ", "3,5", "1e2", "+-1", "-+1", "99999999999"}) {
        SCOPED_TRACE(typed);
        // Cleared per case so each input is checked for exactly one box of its own.
        boxes_.Clear();
        WhenOpen<CFormLineDlg>([&](CFormLineDlg& dialog) {
            Field(&dialog, "IDC_START_X")->SetValue(typed);
            Press(&dialog, wxID_OK);
            // A refused OK leaves the dialog modal, and the cancel afterwards is what closes it.
            EXPECT_TRUE(dialog.IsModal());
            Press(&dialog, wxID_CANCEL);
        });
        EditAlone(line);
        EXPECT_EQ(BoxTexts(boxes_.Shown()),
                  std::vector<std::string>{"Bitte geben Sie eine ganze Zahl ein."});
        // Neither the start point nor the history may change after a refused entry followed by
        // Cancel.
        EXPECT_EQ(line->m_ptStart.x, 10);
        EXPECT_FALSE(doc_.GetHistory().CanUndo());
    }
}

// --- text ------------------------------------------------------------------------

TEST_F(ElementDialogsTest, TextDialogOffersTextCodesAndReplacesTheWholeTextByADoubleClick) {
    // The translation is set before the dialog opens, so the code list shows the code under
    // "Regattaname".
    codes_[*codes_.FindCode("[Titel]")].m_strTranslation = "Regattaname";
    auto text = std::make_unique<CFormText>(riz::Point{40, 50}, "Vorher\r\nzweite Zeile");
    text->m_font.height = -163; // not a whole half point
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));

    WhenOpen<CFormTextDlg>([&](CFormTextDlg& dialog) {
        riz::CReportCtrl& list = *dialog.GetCodeList();
        // The stored CRLF line break appears in the field as a single newline.
        EXPECT_EQ(FieldText(&dialog, "IDC_TEXT"), "Vorher\nzweite Zeile");
        EXPECT_EQ(FindRow(list, "[Leer]"), -1) << "a column-only code";
        EXPECT_EQ(FindRow(list, "[Titel]"), -1) << "shown under its translation";
        const int row = FindRow(list, "Regattaname");
        ASSERT_GE(row, 0);
        // The second column of a code row shows that code's explanation.
        EXPECT_EQ(list.GetItemText(row, 1).utf8_string(),
                  codes_[*codes_.FindCode("[Titel]")].m_strExplanation);
        // Activating the row replaces the whole text, both lines, rather than inserting at the
        // cursor.
        ActivateRow(list, row);
        EXPECT_EQ(FieldText(&dialog, "IDC_TEXT"), "Regattaname");
        // Choice index 2 is stored as kTextAlignRight; index 1 reads "zentriert".
        riz::FindControl<wxChoice>(&dialog, "IDC_ALIGN")->SetSelection(2);
        EXPECT_EQ(riz::FindControl<wxChoice>(&dialog, "IDC_ALIGN")->GetString(1), "zentriert");
        riz::test::ExpectShownAndSave(dialog, "form_text_dlg.png");
        Press(&dialog, wxID_OK);
    });
    EditAlone(element);
    EXPECT_EQ(element->m_strText, "Regattaname");
    EXPECT_EQ(element->m_nAlign, kTextAlignRight);
    EXPECT_EQ(element->m_font.height, -163) << "an unchanged font keeps its exact height";
    // Stored as the code.
    const std::vector<std::uint8_t> bytes = doc_.StoreLayoutBytes();
    const std::string stored(bytes.begin(), bytes.end());
    EXPECT_NE(stored.find("[Titel]"), std::string::npos);
    EXPECT_EQ(stored.find("Regattaname"), std::string::npos);
}

TEST_F(ElementDialogsTest, TextDialogCancelledChangesNothingAndShowsTheFont) {
    auto text = std::make_unique<CFormText>(riz::Point{40, 50}, "Bleibt");
    // Integer arithmetic: -105 * 35 = -3675, and -3675 / 42 truncates toward zero to -87.
    text->m_font.height = -105 * 35 / 42; // about 10.5 pt
    // Weight 700 is what makes the description contain ", Fett".
    text->m_font.weight = 700;
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));
    WhenOpen<CFormTextDlg>([&](CFormTextDlg& dialog) {
        // The read-only field shows exactly the model's FontDescription text.
        EXPECT_EQ(FieldText(&dialog, "IDC_FONT_DESCRIPTION"), dialog.GetModel().FontDescription());
        EXPECT_NE(FieldText(&dialog, "IDC_FONT_DESCRIPTION").find(", Fett"), std::string::npos);
        Field(&dialog, "IDC_TEXT")->SetValue("Neu");
        Press(&dialog, wxID_CANCEL);
    });
    EditAlone(element);
    EXPECT_EQ(element->m_strText, "Bleibt");
    EXPECT_FALSE(doc_.GetHistory().CanUndo());
}

// --- font dialogs ----------------------------------------------------------------

// The toolkit's own font chooser that wxFontDialog shows (not one of wx's
// top-level windows), null when none is shown.
GtkFontChooser* ShownFontChooser() {
    // The returned list is newly allocated, so only the list is freed afterwards, not the windows.
    // If several visible choosers exist, the last one in the list is returned.
    GList* windows = gtk_window_list_toplevels();
    GtkFontChooser* shown = nullptr;
    for (GList* window = windows; window; window = window->next)
        if (GTK_IS_FONT_CHOOSER_DIALOG(window->data) &&
            gtk_widget_get_visible(GTK_WIDGET(window->data)))
            shown = GTK_FONT_CHOOSER(window->data);
    g_list_free(windows);
    return shown;
}

double ShownPointSize(GtkFontChooser* chooser) {
    // GTK reports sizes in Pango units. Dividing by PANGO_SCALE (1024) gives points, so 9728
    // becomes 9.5.
    return gtk_font_chooser_get_font_size(chooser) / double(PANGO_SCALE);
}

void PickFamily(GtkFontChooser* chooser, const char* family) {
    // The getter returns a new description owned by the caller. It is edited, handed back through
    // the setter, and then freed.
    PangoFontDescription* font = gtk_font_chooser_get_font_desc(chooser);
    pango_font_description_set_family(font, family);
    gtk_font_chooser_set_font_desc(chooser, font);
    pango_font_description_free(font);
}

// One stored font size and face, how the height is stored, and an optional family picked in the
// chooser.
struct FontCase {
    double points;
    bool cellHeight;          // stored as a positive (cell) height
    const char* face;         // the element's face
    const char* pickedFamily; // another family picked in the chooser, or none
};

class FontDialogTest : public ElementDialogsTest {
protected:
    // Presses "Font" of the element's dialog, checks the size the chooser
    // shows, picks the case's family and confirms the chooser.
    static void ConfirmFont(wxDialog& elementDialog, const FontCase& c) {
        // The chooser runs modally inside the button press, so its handling is queued before
        // pressing. Answering with GTK_RESPONSE_OK confirms it just as the user's OK would.
        editor_test::WhenShown([c] {
            GtkFontChooser* chooser = ShownFontChooser();
            ASSERT_NE(chooser, nullptr) << "the font dialog did not open";
            // Exact double equality works because every case size, such as 9.5, is exact in
            // binary.
            EXPECT_EQ(ShownPointSize(chooser), c.points);
            if (c.pickedFamily)
                PickFamily(chooser, c.pickedFamily);
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_OK);
        });
        Press(&elementDialog, "IDC_FONT");
        // Closing the chooser must leave the element's dialog open so the test can still press OK
        // on it.
        EXPECT_TRUE(elementDialog.IsModal());
    }

    std::vector<std::uint8_t> SavedBytes() {
        // Saving the whole document and comparing raw bytes catches any changed field, not just
        // the height.
        const std::string path = folder_ + "/saved.rep";
        EXPECT_TRUE(doc_.OnSaveDocument(path));
        return riz::ReadWholeFile(path, 1u << 20);
    }

    // The stored font of the case: its size as a stored height, its face.
    static riz::LogFont StoredFont(const riz::LogFont& base, const FontCase& c) {
        riz::LogFont font = base;
        // cellHeight flips the sign of what PointSizeToLogFontHeight returns; per the field's
        // note, that gives the positive cell form. The case's face replaces the base face.
        font.height = PointSizeToLogFontHeight(c.points) * (c.cellHeight ? -1 : 1);
        font.faceName = c.face;
        return font;
    }

    std::string folder_ = riz::test::MakeTempFolder();
};

// Sizes from 8 to 72 pt, a half point, both height forms at 19 pt, and two cases where another
// family is picked.
const FontCase kFontCases[] = {
    {8, false, "Arial", nullptr},
    {9.5, false, "Liberation Sans", nullptr},
    {12, true, "Liberation Serif", nullptr},
    {19, false, "Arial", nullptr},
    {19, true, "Arial", nullptr},
    {26, false, "Liberation Mono", nullptr},
    {72, false, "Arial", nullptr},
    {19, false, "Arial", "Liberation Serif"},
    {9.5, true, "Liberation Sans", "DejaVu Serif"},
};

std::string Describe(const FontCase& c) {
    // Used as the trace label. std::to_string prints six decimals, so 9.5 appears as "9.500000".
    return std::to_string(c.points) + (c.cellHeight ? " pt cell " : " pt em ") + c.face + " -> " +
           (c.pickedFamily ? c.pickedFamily : "same");
}

// Confirming the font dialog unchanged leaves the saved file's bytes as they
// were; another family changes the face and nothing else.
TEST_F(FontDialogTest, TheChooserShowsTheStoredSizeAndKeepsItOnOk) {
    for (const FontCase& c : kFontCases) {
        SCOPED_TRACE(Describe(c));
        doc_.OnNewDocument();
        auto text = std::make_unique<CFormText>(riz::Point{40, 50}, "Titel");
        text->m_font = StoredFont(text->m_font, c);
        // A bold weight is set so the unchanged-bytes check also covers the weight.
        text->m_font.weight = 700;
        CFormText* element = text.get();
        doc_.GetLayout().AddTail(std::move(text));
        // Only the face may change, and only when the case picks a family.
        riz::LogFont expected = element->m_font;
        if (c.pickedFamily)
            expected.faceName = c.pickedFamily;
        // Saved before the dialog runs so the bytes after an unchanged OK can be compared with
        // them.
        const std::vector<std::uint8_t> before = SavedBytes();

        WhenOpen<CFormTextDlg>([&](CFormTextDlg& dialog) {
            ConfirmFont(dialog, c);
            Press(&dialog, wxID_OK);
        });
        EditAlone(element);
        EXPECT_EQ(element->m_font, expected);
        // With another family the bytes are expected to differ, so only the unchanged cases
        // compare them.
        if (!c.pickedFamily) {
            EXPECT_EQ(SavedBytes(), before);
        }
    }
}

TEST_F(FontDialogTest, TheColumnChooserShowsTheStoredSizeAndKeepsItOnOk) {
    for (const FontCase& c : kFontCases) {
        SCOPED_TRACE(Describe(c));
        doc_.OnNewDocument();
        CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 10, 2);
        // The second column is used so the dialog must act on the selected column, not the first.
        CFormTableEntry& column = *std::next(table->m_columns.begin());
        column.m_font = StoredFont(column.m_font, c);
        // Italic is set so the comparison also shows the chooser does not drop it.
        column.m_font.italic = 1;
        // The table's largest font height is set to the larger of 80 and the column's absolute
        // height, the same floor an emptied table ends with.
        table->m_nLargestFontHeight = std::max(80, std::abs(column.m_font.height));
        riz::LogFont expected = column.m_font;
        if (c.pickedFamily)
            expected.faceName = c.pickedFamily;
        const std::vector<std::uint8_t> before = SavedBytes();

        WhenOpen<CFormTableDlg>([&](CFormTableDlg& dialog) {
            // Row 1 is selected so the font button works on the second column, the one whose font
            // was set.
            dialog.GetColumnList()->SelectItem(1, true);
            ConfirmFont(dialog, c);
            Press(&dialog, wxID_OK);
        });
        EditAlone(table);
        EXPECT_EQ(std::next(table->m_columns.begin())->m_font, expected);
        if (!c.pickedFamily) {
            EXPECT_EQ(SavedBytes(), before);
        }
    }
}

// A column of layout-f6a5c0bc.rep stores an em of 188 million layout units
// and the weight 7696195: its font dialog opens without a wx assertion (the
// runner fails the test on one) or a pango warning, and cancelled it leaves
// the column's font as stored.
TEST_F(FontDialogTest, AColumnFontBeyondWhatTheFontLibrariesTakeOpensItsDialog) {
    // The document's second element is expected to be the table holding the out-of-range column.
    ASSERT_TRUE(doc_.OnOpenDocument(riz::test::TestDataPath("hostile/layout-f6a5c0bc.rep")));
    auto* table = dynamic_cast<CFormTable*>(&doc_.GetLayout().GetAt(1));
    ASSERT_NE(table, nullptr);
    const riz::LogFont stored = std::next(table->m_columns.begin())->m_font;
    // Guards that the loaded file really carries the weight the test is about.
    ASSERT_EQ(stored.weight, 7696195);
    // Collects Pango warnings during the dialog so they can be required to be empty at the end.
    riz::test::GlibWarningRecorder warnings("Pango");
    bool opened = false;
    WhenOpen<CFormTableDlg>([&opened](CFormTableDlg& dialog) {
        dialog.GetColumnList()->SelectItem(1, true);
        editor_test::WhenShown([&opened] {
            GtkFontChooser* chooser = ShownFontChooser();
            // The chooser is cancelled when found. If it never showed, opened stays false and is
            // reported after the dialog.
            opened = chooser != nullptr;
            if (chooser)
                gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        });
        Press(&dialog, "IDC_FONT");
        // OK after a cancelled chooser must still keep the column's font exactly as it was stored.
        Press(&dialog, wxID_OK);
    });
    EditAlone(table);
    EXPECT_TRUE(opened) << "the font dialog did not open";
    EXPECT_EQ(std::next(table->m_columns.begin())->m_font, stored);
    EXPECT_EQ(warnings.Text(), "");
}

// The chooser's sample is German, though the character locale is not.
TEST_F(FontDialogTest, TheChoosersShowAGermanSample) {
    // The element is moved into the layout inside the block, so only the raw pointer outlives it.
    // The layout now owns the text.
    CFormText* text = nullptr;
    {
        auto owned = std::make_unique<CFormText>(riz::Point{40, 50}, "Titel");
        text = owned.get();
        doc_.GetLayout().AddTail(std::move(owned));
    }
    CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 100, 1);
    // The expected list holds a single sample, so each dialog must show the sample once and only
    // this German sentence.
    const std::vector<std::string> germanSample = {
        "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg."};
    // WatchFontSamples returns the samples the font choosers showed while its function ran: first
    // for a text element's font, then for a column's.
    EXPECT_EQ(riz::test::WatchFontSamples([&] {
                  WhenOpen<CFormTextDlg>([](CFormTextDlg& dialog) {
                      Press(&dialog, "IDC_FONT");
                      Press(&dialog, wxID_CANCEL);
                  });
                  EditAlone(text);
              }),
              germanSample)
        << "the text's font";
    EXPECT_EQ(riz::test::WatchFontSamples([&] {
                  WhenOpen<CFormTableDlg>([](CFormTableDlg& dialog) {
                      dialog.GetColumnList()->SelectItem(0, true);
                      Press(&dialog, "IDC_FONT");
                      Press(&dialog, wxID_CANCEL);
                  });
                  EditAlone(table);
              }),
              germanSample)
        << "a column's font";
}

// --- picture ---------------------------------------------------------------------

class ImageDialogTest : public ElementDialogsTest {
protected:
    // The PNG handler must be registered before SaveFile can write PNGs. The wide picture is
    // 200x100 and the tall one 40x80; the element's 100x50 extent is half of the wide picture.
    ImageDialogTest() {
        folder_ = riz::test::MakeTempFolder();
        wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(wxImage(200, 100).SaveFile(folder_ + "/wide.png", wxBITMAP_TYPE_PNG));
        EXPECT_TRUE(wxImage(40, 80).SaveFile(folder_ + "/tall.png", wxBITMAP_TYPE_PNG));
        auto image = std::make_unique<CFormImage>(riz::Point{10, 10}, folder_ + "/wide.png");
        image->m_szExtent = {100, 50};
        element_ = image.get();
        doc_.GetLayout().AddTail(std::move(image));
    }
    std::string folder_;
    CFormImage* element_ = nullptr;
};

TEST_F(ImageDialogTest, PercentagesAndSizesFollowEachOtherWhileTyping) {
    ASSERT_TRUE(element_->HasPicture());
    WhenOpen<CFormImageDlg>([&](CFormImageDlg& dialog) {
        EXPECT_EQ(FieldText(&dialog, "IDC_PICTURE_WIDTH"), "200");
        EXPECT_EQ(FieldText(&dialog, "IDC_PICTURE_HEIGHT"), "100");
        EXPECT_EQ(FieldText(&dialog, "IDC_WIDTH_PERCENT"), "50.00");
        EXPECT_EQ(FieldText(&dialog, "IDC_HEIGHT_PERCENT"), "50.00");
        // 150 % of the 200-pixel width gives 300. The typed percentage keeps its own spelling,
        // while the derived fields are rewritten.
        Field(&dialog, "IDC_WIDTH_PERCENT")->SetValue("150");
        EXPECT_EQ(FieldText(&dialog, "IDC_WIDTH"), "300");
        EXPECT_EQ(FieldText(&dialog, "IDC_WIDTH_PERCENT"), "150") << "the typed field stays";
        // Height 80 of the 100-pixel picture shows as 80.00 %.
        Field(&dialog, "IDC_HEIGHT")->SetValue("80");
        EXPECT_EQ(FieldText(&dialog, "IDC_HEIGHT_PERCENT"), "80.00");
        EXPECT_EQ(FieldText(&dialog, "IDC_HEIGHT"), "80");
        riz::FindControl<wxCheckBox>(&dialog, "IDC_HELPER")->SetValue(true);
        riz::test::ExpectShownAndSave(dialog, "form_image_dlg.png");
        Press(&dialog, wxID_OK);
    });
    EditAlone(element_);
    // OK applies the extent last derived from typing, 300x80, and the helper flag.
    EXPECT_EQ(element_->m_szExtent, (riz::Size{300, 80}));
    EXPECT_TRUE(element_->m_bHelper);
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(ImageDialogTest, AnotherFileGetsItsFittedSizeAndAMissingOneIsTold) {
    WhenOpen<CFormImageDlg>([&](CFormImageDlg& dialog) {
        // Only the file changes here. The tall 40x80 picture is fitted so its longer side is 100:
        // 40 * 100 / 80 gives the width of 50.
        Field(&dialog, "IDC_FILE")->SetValue(folder_ + "/tall.png");
        Press(&dialog, wxID_OK);
    });
    EditAlone(element_);
    EXPECT_EQ(element_->m_strFileName, folder_ + "/tall.png");
    EXPECT_EQ(element_->m_szExtent, (riz::Size{50, 100})) << "longer side 100 units";

    WhenOpen<CFormImageDlg>([&](CFormImageDlg& dialog) {
        // A missing file shows one box and keeps the old file name. The width typed alongside it
        // is still applied, and the height stays 100.
        Field(&dialog, "IDC_FILE")->SetValue(folder_ + "/missing.png");
        Field(&dialog, "IDC_WIDTH")->SetValue("70");
        Press(&dialog, wxID_OK);
    });
    EditAlone(element_);
    EXPECT_EQ(BoxTexts(boxes_.Shown()),
              std::vector<std::string>{"Das Bild konnte nicht geladen werden."});
    EXPECT_EQ(element_->m_strFileName, folder_ + "/tall.png");
    EXPECT_EQ(element_->m_szExtent, (riz::Size{70, 100})) << "the other values still apply";
}

// --- table -----------------------------------------------------------------------

TEST_F(ElementDialogsTest, TableDialogMovesRenamesAndResizesColumnsOnItsOwnCopy) {
    // Three columns, so the middle position can be checked after a move.
    CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 10, 3);
    const std::vector<std::string> before = ColumnTexts(*table);
    ASSERT_EQ(before.size(), 3u);

    WhenOpen<CFormTableDlg>([&](CFormTableDlg& dialog) {
        riz::CReportCtrl& list = *dialog.GetColumnList();
        EXPECT_EQ(list.GetItemCount(), 3);
        // The first column starts selected, so Up is disabled. Selecting the last one disables
        // Down.
        EXPECT_EQ(list.GetSelectedItem(), 0);
        EXPECT_FALSE(dialog.FindWindow(XRCID("IDC_UP"))->IsEnabled());
        EXPECT_TRUE(dialog.FindWindow(XRCID("IDC_DOWN"))->IsEnabled());
        list.SelectItem(2, true);
        EXPECT_FALSE(dialog.FindWindow(XRCID("IDC_DOWN"))->IsEnabled());
        EXPECT_EQ(CodeBoxText(&dialog), before[2]);

        // Moving the last column up puts it at row 1 and keeps it selected.
        Press(&dialog, "IDC_UP");
        EXPECT_EQ(list.GetSelectedItem(), 1) << "the moved column stays selected";
        EXPECT_EQ(list.GetItemText(1, 0).utf8_string(), before[2]);

        auto* code = riz::FindControl<wxComboBox>(&dialog, "IDC_CODE");
        // Only codes usable in columns are listed; the text-only [Titel] is absent.
        const int rank = code->FindString("[Rang]");
        ASSERT_NE(rank, wxNOT_FOUND);
        EXPECT_EQ(code->FindString("[Titel]"), wxNOT_FOUND) << "a text-only code";
        code->SetSelection(rank);
        // Setting the selection from code does not emit wxEVT_COMBOBOX, so the event a user's pick
        // would send is built and processed by hand.
        wxCommandEvent chosen(wxEVT_COMBOBOX, code->GetId());
        chosen.SetEventObject(code);
        chosen.SetString("[Rang]");
        chosen.SetInt(rank);
        code->GetEventHandler()->ProcessEvent(chosen);
        EXPECT_EQ(list.GetItemText(1, 0), "[Rang]");
        EXPECT_EQ(FieldText(&dialog, "IDC_EXPLANATION"),
                  codes_[*codes_.FindCode("[Rang]")].m_strExplanation);

        // SetValue on a text control emits a text event, so the list's width column follows
        // immediately.
        Field(&dialog, "IDC_WIDTH")->SetValue("25");
        EXPECT_EQ(list.GetItemText(1, 1), "25");
        riz::FindControl<wxCheckBox>(&dialog, "IDC_FRAME")->SetValue(!table->m_bFrame);
        riz::test::ExpectColumnsShowTheirTexts(list);
        riz::test::ExpectShownAndSave(dialog, "form_table_dlg.png");
        // The element is untouched until OK.
        EXPECT_EQ(ColumnTexts(*table), before);
        Press(&dialog, wxID_OK);
    });
    // Read before EditAlone runs the dialog, so it holds the frame flag from before OK.
    const bool frameBefore = table->m_bFrame;
    EditAlone(table);
    // The moved column now sits between the other two, carrying its new code.
    EXPECT_EQ(ColumnTexts(*table), (std::vector<std::string>{before[0], "[Rang]", before[1]}));
    EXPECT_EQ(std::next(table->m_columns.begin())->m_nWidth, 25);
    EXPECT_NE(table->m_bFrame, frameBefore);
    // Accepting the table dialog writes a Col0 entry under Tabelle into the profile.
    EXPECT_FALSE(riz::AppProfile().GetProfileString("Tabelle", "Col0", "").empty());
    // A single undo reverts every change the dialog made.
    doc_.OnEditUndo();
    EXPECT_EQ(ColumnTexts(*table), before);
}

TEST_F(ElementDialogsTest, TableDialogRefusesAWidthOutsideZeroToHundred) {
    CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 10, 2);
    const int widthBefore = table->m_columns.front().m_nWidth;
    const std::string range = "Bitte geben Sie eine Zahl zwischen 0 und 100 ein.";
    const std::string whole = "Bitte geben Sie eine ganze Zahl ein.";
    // Numbers outside 0 to 100 get the range message; non-numbers and a decimal comma get the
    // whole-number message.
    const std::pair<const char*, std::string> cases[] = {
        {"101", range}, {"-1", range}, {"zehn", whole}, {"12,5", whole}};
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed);
        boxes_.Clear();
        WhenOpen<CFormTableDlg>([&](CFormTableDlg& dialog) {
            Field(&dialog, "IDC_WIDTH")->SetValue(typed);
            Press(&dialog, wxID_OK);
            EXPECT_TRUE(dialog.IsModal());
            Press(&dialog, wxID_CANCEL);
        });
        EditAlone(table);
        EXPECT_EQ(BoxTexts(boxes_.Shown()), std::vector<std::string>{message});
        EXPECT_EQ(table->m_columns.front().m_nWidth, widthBefore);
        EXPECT_FALSE(doc_.GetHistory().CanUndo());
    }
}

TEST_F(ElementDialogsTest, TableDialogWithAllColumnsDeleted) {
    // Cancel runs first, then OK, each on a new document with two columns.
    for (int button : {wxID_CANCEL, wxID_OK}) {
        doc_.OnNewDocument();
        CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 10, 2);
        WhenOpen<CFormTableDlg>([&](CFormTableDlg& dialog) {
            // Deleting the selected first column leaves no selection, so Delete and the width
            // field are disabled until a row is selected again.
            Press(&dialog, "IDC_DELETE");
            EXPECT_EQ(dialog.GetColumnList()->GetSelectedItem(), -1);
            EXPECT_FALSE(dialog.FindWindow(XRCID("IDC_DELETE"))->IsEnabled());
            EXPECT_FALSE(dialog.FindWindow(XRCID("IDC_WIDTH"))->IsEnabled());
            dialog.GetColumnList()->SelectItem(0, true);
            Press(&dialog, "IDC_DELETE");
            EXPECT_EQ(dialog.GetColumnList()->GetItemCount(), 0);
            Press(&dialog, button);
        });
        EditAlone(table);
        if (button == wxID_CANCEL) {
            EXPECT_EQ(table->m_columns.size(), 2u);
        } else {
            EXPECT_TRUE(table->m_columns.empty());
            // An emptied table ends with the largest font height 80.
            EXPECT_EQ(table->m_nLargestFontHeight, 80);
        }
    }
}

TEST_F(ElementDialogsTest, TableDialogNewColumnIsSelectedWithDefaults) {
    CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 10, 1);
    WhenOpen<CFormTableDlg>([&](CFormTableDlg& dialog) {
        // New appends the column after the last one and selects it. It has width 10 and no code,
        // so Down is disabled and Up enabled.
        Press(&dialog, "IDC_NEW");
        EXPECT_EQ(dialog.GetColumnList()->GetSelectedItem(), 1);
        EXPECT_EQ(FieldText(&dialog, "IDC_WIDTH"), "10");
        EXPECT_EQ(CodeBoxText(&dialog), "");
        EXPECT_FALSE(dialog.FindWindow(XRCID("IDC_DOWN"))->IsEnabled());
        EXPECT_TRUE(dialog.FindWindow(XRCID("IDC_UP"))->IsEnabled());
        // Free text typed into the code box becomes the column's text.
        riz::FindControl<wxComboBox>(&dialog, "IDC_CODE")->SetValue("Neu");
        Press(&dialog, wxID_OK);
    });
    EditAlone(table);
    ASSERT_EQ(table->m_columns.size(), 2u);
    EXPECT_EQ(table->m_columns.back().m_strText, "Neu");
    EXPECT_EQ(table->m_columns.back().m_nWidth, 10);
}

// --- translations ----------------------------------------------------------------

TEST_F(ElementDialogsTest, TranslationsDialogRemapsTheLayoutAndTheHistory) {
    auto text = std::make_unique<CFormText>(riz::Point{40, 50}, "[Rang]");
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));
    doc_.SelectElement(element);
    // The history step created here holds a copy of the text that must be remapped as well.
    doc_.NudgeSelection({5, 0}); // the history now holds a clone of the text
    const bool modified = doc_.IsModified();

    WhenOpen<CCodeTranslations>([&](CCodeTranslations& dialog) {
        riz::CReportCtrl& list = *dialog.GetList();
        EXPECT_EQ(list.GetItemCount(), 85);
        EXPECT_EQ(list.GetSelectedItem(), 0);
        // The first row starts selected, and the code field shows the first code.
        EXPECT_EQ(FieldText(&dialog, "IDC_CODE"), codes_[0].m_strCode);
        const int row = FindRow(list, "[Rang]");
        ASSERT_GE(row, 0);
        list.SelectItem(row, true);
        EXPECT_EQ(FieldText(&dialog, "IDC_CODE"), "[Rang]");
        // The code itself cannot be edited; only its translation and explanation can.
        EXPECT_FALSE(Field(&dialog, "IDC_CODE")->IsEditable());
        Field(&dialog, "IDC_TRANSLATION")->SetValue("Platz");
        Field(&dialog, "IDC_EXPLANATION")->SetValue("Die Platzierung");
        // The list's translation column follows while typing, before OK.
        EXPECT_EQ(list.GetItemText(row, 1), "Platz");
        riz::test::ExpectShownAndSave(dialog, "code_translations_dlg.png");
        Press(&dialog, wxID_OK);
    });
    doc_.OnTranslations();
    EXPECT_TRUE(boxes_.Shown().empty());
    const CCode& rank = codes_[*codes_.FindCode("[Rang]")];
    EXPECT_EQ(rank.m_strTranslation, "Platz");
    EXPECT_EQ(rank.m_strExplanation, "Die Platzierung");
    // The element's displayed text follows the new translation.
    EXPECT_EQ(element->m_strText, "Platz");
    // Changing translations leaves the document's modified flag as it was.
    EXPECT_EQ(doc_.IsModified(), modified);
    // The dialog adds no undo step; the nudge is still on top.
    EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Verschieben");
    doc_.OnEditUndo();
    // The text restored by the undo also shows the new translation.
    EXPECT_EQ(element->m_strText, "Platz") << "the clone the undo restored was remapped";
    const std::vector<std::uint8_t> bytes = doc_.StoreLayoutBytes();
    // The stored layout still holds the code, not the translation.
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("[Rang]"), std::string::npos);
    EXPECT_FALSE(riz::AppProfile().GetProfileString("Codes", "Col0", "").empty());
}

TEST_F(ElementDialogsTest, TranslationsDialogRefusesADuplicateAndEscapeRestores) {
    auto text = std::make_unique<CFormText>(riz::Point{40, 50}, "[Rang]");
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));

    WhenOpen<CCodeTranslations>([&](CCodeTranslations& dialog) {
        riz::CReportCtrl& list = *dialog.GetList();
        list.SelectItem(FindRow(list, "[Rang]"), true);
        // Another code's name is refused as a translation, and the box names the clashing code.
        Field(&dialog, "IDC_TRANSLATION")->SetValue("[Titel]");
        Press(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal()) << "a duplicate keeps the dialog open";
        ASSERT_EQ(boxes_.Shown().size(), 1u);
        EXPECT_NE(boxes_.Shown()[0].text.find("[Titel]"), std::string::npos);
        // Typing with no row selected changes nothing.
        list.SetItemState(list.GetSelectedItem(), 0, wxLIST_STATE_SELECTED);
        Field(&dialog, "IDC_EXPLANATION")->SetValue("verloren");
        for (const CCode& code : codes_.Codes())
            EXPECT_NE(code.m_strExplanation, "verloren") << code.m_strCode;
        // Escape is sent as a simulated key press. If the dialog does not close, EndModal ends it
        // so the test does not hang.
        wxUIActionSimulator().Char(WXK_ESCAPE);
        if (!riz::test::PumpUntil([&] { return !dialog.IsModal(); })) {
            ADD_FAILURE() << "Escape did not close the dialog";
            dialog.EndModal(wxID_CANCEL);
        }
    });
    doc_.OnTranslations();
    // After Escape the translation is back to what it was, the code itself, and so is the
    // element's text.
    EXPECT_EQ(codes_[*codes_.FindCode("[Rang]")].m_strTranslation, "[Rang]");
    EXPECT_EQ(element->m_strText, "[Rang]");
    // A dismissed translations dialog writes no column entry to the profile.
    EXPECT_TRUE(riz::AppProfile().GetProfileString("Codes", "Col0", "").empty());
}

// Saves the layout that the scoring program's test prints (a CTest fixture):
// a code translated in the translations dialog, put into a text through the
// text dialog's code list, is stored as the code.
class CrossBuild : public ElementDialogsTest {};

TEST_F(CrossBuild, PlandorSavesALayoutWithATranslatedCode) {
    // The translation is set first so the text dialog lists "Name der Regatta" for [Titel].
    WhenOpen<CCodeTranslations>([&](CCodeTranslations& dialog) {
        dialog.GetList()->SelectItem(FindRow(*dialog.GetList(), "[Titel]"), true);
        Field(&dialog, "IDC_TRANSLATION")->SetValue("Name der Regatta");
        Press(&dialog, wxID_OK);
    });
    doc_.OnTranslations();

    auto text = std::make_unique<CFormText>(riz::Point{40, 50}, "Vorher");
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));
    WhenOpen<CFormTextDlg>([&](CFormTextDlg& dialog) {
        ActivateRow(*dialog.GetCodeList(), FindRow(*dialog.GetCodeList(), "Name der Regatta"));
        Press(&dialog, wxID_OK);
    });
    EditAlone(element);
    ASSERT_EQ(element->m_strText, "Name der Regatta");

    // The file written here is the one the scoring program's test loads and prints.
    ASSERT_TRUE(doc_.OnSaveDocument(PLANDOR_SAVED_LAYOUT));
    const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(PLANDOR_SAVED_LAYOUT, 1u << 20);
    const std::string stored(bytes.begin(), bytes.end());
    EXPECT_NE(stored.find("[Titel]"), std::string::npos);
    // The stored bytes hold only the code, and saving clears the modified flag.
    EXPECT_EQ(stored.find("Name der Regatta"), std::string::npos);
    EXPECT_FALSE(doc_.IsModified());
}

} // namespace
