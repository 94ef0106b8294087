/*
 * Makes window tests fail on bad dialogs and on GTK criticals. A GLib log writer turns each
 * critical message into a test failure unless a live ToleratedGtkCritical matches it, and passes
 * each warning to every live GlibWarningRecorder. A wx event filter walks each dialog that has a
 * sizer as it is shown, checking control geometry and button labels. Both registries are
 * function-local static vectors that the two classes add to and remove from, so a scope object
 * sees only the messages logged while it lives. RunGuiTests calls InstallDialogChecks once, after
 * wx has started.
 */
#include "tests/support/dialog_checks.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace riz::test {

namespace {

// Only these classes get the size check in CheckChildren; other controls, such as text fields and
// lists, may be given less than their best size.
bool IsLabelControl(const wxWindow& window) {
    return dynamic_cast<const wxStaticText*>(&window) || dynamic_cast<const wxButton*>(&window) ||
           dynamic_cast<const wxCheckBox*>(&window) || dynamic_cast<const wxRadioButton*>(&window);
}

// Builds the failure text: the class name, then the name in quotes and the label in parentheses
// when they are not empty, e.g. wxStaticText "title" (Name).
std::string Describe(const wxWindow& window) {
    std::string text = wxString(window.GetClassInfo()->GetClassName()).utf8_string();
    if (!window.GetName().empty())
        text += " \"" + window.GetName().utf8_string() + "\"";
    if (!window.GetLabel().empty())
        text += " (" + window.GetLabel().utf8_string() + ")";
    return text;
}

// Goes depth-first over every descendant. Positions are converted to `dialog` client coordinates,
// so a nested control is checked against the dialog's client rect, not its parent's. A hidden
// child or a top-level window is skipped together with its whole subtree, because `continue` also
// skips the recursion.
void CheckChildren(const wxWindow& dialog, const wxWindow& parent, const wxRect& client) {
    for (const wxWindow* child : parent.GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel())
            continue;
        // A child at screen (110,220) in a dialog whose client origin is at screen (100,200) gives
        // a rect at (10,20).
        const wxRect rect(dialog.ScreenToClient(child->GetScreenPosition()), child->GetSize());
        EXPECT_TRUE(client.Contains(rect))
            << dialog.GetLabel() << ": " << Describe(*child) << " at " << rect.x << "," << rect.y
            << " " << rect.width << "x" << rect.height << " outside the client area "
            << client.width << "x" << client.height;
        // A static text that needs 120x17 but was given 100x17 fails here, even when it lies
        // inside the client area.
        if (IsLabelControl(*child)) {
            const wxSize needed = child->GetBestSize();
            EXPECT_TRUE(rect.width >= needed.x && rect.height >= needed.y)
                << dialog.GetLabel() << ": " << Describe(*child) << " cut to " << rect.width << "x"
                << rect.height << ", needs " << needed.x << "x" << needed.y;
        }
        CheckChildren(dialog, *child, client);
    }
}

// Finds the label GTK shows inside a button (a stock button nests it in an
// alignment and a box).
const char* FindLabelText(GtkWidget* widget) {
    if (GTK_IS_LABEL(widget))
        return gtk_label_get_text(GTK_LABEL(widget));
    if (!GTK_IS_CONTAINER(widget))
        return nullptr;
    // gtk_container_get_children returns a new list, which is freed below. The search stops at the
    // first label found, depth-first, so a stock button's label is reached through its alignment
    // and box.
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    const char* text = nullptr;
    for (GList* item = children; item && !text; item = item->next)
        text = FindLabelText(GTK_WIDGET(item->data));
    g_list_free(children);
    return text;
}

// GLib gives a length of -1 for a NUL-terminated value and a byte count otherwise. The first field
// with the key wins; an absent key or a null value gives an empty string.
std::string FieldText(const GLogField* fields, gsize count, const char* key) {
    for (gsize i = 0; i < count; ++i)
        if (std::string_view(fields[i].key) == key && fields[i].value)
            return fields[i].length < 0 ? static_cast<const char*>(fields[i].value)
                                        : std::string(static_cast<const char*>(fields[i].value),
                                                      static_cast<std::size_t>(fields[i].length));
    return {};
}

// Works as a stack of tolerated substrings: each ToleratedGtkCritical pushes on construction and
// pops on destruction.
std::vector<std::string>& ToleratedCriticals() {
    static std::vector<std::string> texts;
    return texts;
}

// A substring match with any live tolerated text is enough to spare a critical.
bool IsTolerated(const std::string& message) {
    for (const std::string& text : ToleratedCriticals())
        if (message.find(text) != std::string::npos)
            return true;
    return false;
}

// Holds the live recorders; each destructor removes its own pointer, so no entry outlives its
// object.
std::vector<GlibWarningRecorder*>& WarningRecorders() {
    static std::vector<GlibWarningRecorder*> recorders;
    return recorders;
}

// Every GLib message passes here; criticals (a control sized below zero,
// say) fail the running test, warnings go to the recorders alive, and all
// are printed as usual.
GLogWriterOutput FailOnCritical(GLogLevelFlags level, const GLogField* fields, gsize count,
                                gpointer data) {
    // Only criticals fail the test. A tolerated critical is still printed by the call at the end.
    if ((level & G_LOG_LEVEL_CRITICAL) && !IsTolerated(FieldText(fields, count, "MESSAGE")))
        ADD_FAILURE() << FieldText(fields, count, "GLIB_DOMAIN")
                      << " critical message: " << FieldText(fields, count, "MESSAGE");
    if (level & G_LOG_LEVEL_WARNING)
        for (GlibWarningRecorder* recorder : WarningRecorders())
            recorder->Record(FieldText(fields, count, "GLIB_DOMAIN"),
                             FieldText(fields, count, "MESSAGE"));
    // Passing every message on to GLib's default writer keeps the usual output for all levels.
    return g_log_writer_default(level, fields, count, data);
}

class ShownDialogChecker : public wxEventFilter {
public:
    // Hiding a window also raises wxEVT_SHOW, so only shows with IsShown true are checked.
    // Returning Event_Skip every time lets the event reach its usual handlers unchanged.
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_SHOW || !static_cast<wxShowEvent&>(event).IsShown())
            return Event_Skip;
        auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject());
        // A sizer is what tells the program's dialogs apart from the toolkit's native ones.
        if (dialog && dialog->GetSizer()) {
            ExpectControlsInsideClientArea(*dialog);
            ExpectButtonsShowTheirLabels(*dialog);
        }
        return Event_Skip;
    }
};

} // namespace

ToleratedGtkCritical::ToleratedGtkCritical(std::string text) {
    ToleratedCriticals().push_back(std::move(text));
}

ToleratedGtkCritical::~ToleratedGtkCritical() {
    // pop_back removes the text pushed last, not necessarily this object's text. That is right as
    // long as the scopes end in reverse order of creation, as automatic objects do.
    ToleratedCriticals().pop_back();
}

GlibWarningRecorder::GlibWarningRecorder(std::string domain) : domain_(std::move(domain)) {
    WarningRecorders().push_back(this);
}

GlibWarningRecorder::~GlibWarningRecorder() {
    // std::erase removes this exact pointer wherever it sits, so recorders may end in any order.
    std::erase(WarningRecorders(), this);
}

void GlibWarningRecorder::Record(const std::string& domain, const std::string& message) {
    // The domain must match exactly; a kept entry reads e.g. "Pango: failed to create cairo scaled
    // font".
    if (domain == domain_)
        warnings_.push_back(domain + ": " + message);
}

std::string GlibWarningRecorder::Text() const {
    std::string text;
    // Every warning ends with a newline, so two warnings give "Pango: a\nPango: b\n".
    for (const std::string& warning : warnings_)
        text += warning + "\n";
    return text;
}

void ExpectControlsInsideClientArea(const wxWindow& dialog) {
    const wxSize size = dialog.GetClientSize();
    // The rect starts at (0,0) because CheckChildren converts child positions into client
    // coordinates.
    CheckChildren(dialog, dialog, wxRect(0, 0, size.x, size.y));
}

std::string ShownButtonText(const wxButton& button) {
    const char* text = FindLabelText(static_cast<GtkWidget*>(button.GetHandle()));
    // A button in which GTK shows no label gives "", which then fails the comparison with any
    // non-empty label.
    return text ? text : "";
}

bool IsGtkStockButton(const wxButton& button) {
    // Read as a property: the accessor is deprecated, the behaviour is not.
    gboolean stock = FALSE;
    g_object_get(button.GetHandle(), "use-stock", &stock, nullptr);
    return stock;
}

void ExpectButtonsShowTheirLabels(const wxWindow& window) {
    for (const wxWindow* child : window.GetChildren()) {
        ExpectButtonsShowTheirLabels(*child);
        if (auto* button = dynamic_cast<const wxButton*>(child)) {
            // Recursing first also checks buttons on nested panels. wxStripMenuCodes drops the
            // mnemonic marker, so "&Abbrechen" is compared as "Abbrechen", the text GTK shows.
            EXPECT_EQ(ShownButtonText(*button), wxStripMenuCodes(button->GetLabel()).utf8_string())
                << Describe(*button);
        }
    }
}

void ExpectColumnsShowTheirTexts(const wxListCtrl& list) {
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        wxListItem heading;
        // Without the text mask, GetColumn would not fill in the heading text.
        heading.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(column, heading);
        int needed = list.GetTextExtent(heading.GetText()).x;
        for (int row = 0; row < list.GetItemCount(); ++row)
            needed = std::max(needed, list.GetTextExtent(list.GetItemText(row, column)).x);
        // The comparison is strict. With a 60 px heading and an 80 px widest entry, the column
        // must be at least 81 px wide.
        EXPECT_GT(list.GetColumnWidth(column), needed)
            << "column " << column << " (" << heading.GetText() << ")";
    }
}

void InstallDialogChecks() {
    g_log_set_writer_func(FailOnCritical, nullptr, nullptr);
    static ShownDialogChecker checker;
    // Because the checker is static, the pointer handed to AddFilter stays valid until the program
    // ends.
    wxEvtHandler::AddFilter(&checker);
}

} // namespace riz::test
