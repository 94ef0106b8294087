/*
 * Implements the shared window helpers. Placements go to and from the profile through
 * window_placement.h as left/top/right/bottom edges. A restored rectangle is clamped onto the work
 * area of the display it overlaps most. Numbers move between edit fields and ints or doubles.
 * Stock buttons are relabelled as plain text, and the About box and lock-key panes are built here.
 * Edge arithmetic runs in 64 bits and is saturated back into int, so extreme stored values cannot
 * overflow.
 */
#include "platform/ui/ui_helpers.h"

#include "platform/number_field.h"
#include "platform/numbers.h"
#include "platform/window_placement.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <climits>

namespace riz {

namespace {

// An id that is no stock id: wxGTK draws a button with a stock id and its
// stock label as GTK's stock button.
constexpr wxWindowID kPlainLabelId = wxID_HIGHEST + 1;

// Saturates instead of wrapping; for example, 3000000000 gives INT_MAX.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The stored normal rectangle; a stored size that is not positive keeps the
// window's current size.
wxRect NormalRect(const WindowPlacement& placement, const wxSize& currentSize) {
    // Example: left 100 and right 50 give width -50, so the window keeps its current size at the
    // stored position.
    long long width = static_cast<long long>(placement.right) - placement.left;
    long long height = static_cast<long long>(placement.bottom) - placement.top;
    wxSize size(ClampToInt(width), ClampToInt(height));
    if (size.x < 1 || size.y < 1)
        size = currentSize;
    return wxRect(wxPoint(placement.left, placement.top), size);
}

// The work area of the display that shows most of `rect`, or of the primary
// display when none shows any of it.
wxRect BestDisplayArea(const wxRect& rect) {
    // Starts from the primary display with overlap 0, so a rectangle that lies on no display keeps
    // the primary work area; on equal overlap the first display found wins.
    wxRect best = wxDisplay().GetClientArea();
    long long bestOverlap = 0;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        wxRect area = wxDisplay(i).GetClientArea();
        wxRect overlap = area.Intersect(rect);
        long long size = static_cast<long long>(overlap.width) * overlap.height;
        if (!overlap.IsEmpty() && size > bestOverlap) {
            bestOverlap = size;
            best = area;
        }
    }
    return best;
}

// A stored placement may come from a larger or a removed display: keep the
// window within one display's work area so that it can always be reached.
wxRect FitOntoDisplay(wxRect rect) {
    wxRect area = BestDisplayArea(rect);
    // Shrinking first keeps maxX at or above area.x, so the clamp range is never inverted.
    // Example: with an area at x 0 and width 1920, a rectangle at x 1800 with width 400 gets maxX
    // 1520 and moves to x 1520.
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    long long maxX = static_cast<long long>(area.x) + area.width - rect.width;
    long long maxY = static_cast<long long>(area.y) + area.height - rect.height;
    rect.x = ClampToInt(std::clamp<long long>(rect.x, area.x, maxX));
    rect.y = ClampToInt(std::clamp<long long>(rect.y, area.y, maxY));
    return rect;
}

} // namespace

bool RestoreWindowPlacement(const std::string& key, wxTopLevelWindow* window) {
    WindowPlacement placement;
    if (!ReadWindowPlacement(key, placement)) {
        window->CentreOnParent();
        return false;
    }
    // Resized while hidden; the caller decides when the window appears and in which state.
    window->Hide();
    window->SetSize(FitOntoDisplay(NormalRect(placement, window->GetSize())));
    return true;
}

void SaveWindowPlacement(const std::string& key, wxTopLevelWindow* window) {
    if (!window || !window->GetHandle())
        return; // nothing to ask; the stored entry stays
    WindowPlacement placement;
    // Minimised is tested before maximised, so a window that is both is stored as minimised.
    if (window->IsIconized())
        placement.showCmd = WindowPlacement::kShowMinimised;
    else if (window->IsMaximized())
        placement.showCmd = WindowPlacement::kShowMaximised;
    else
        placement.showCmd = WindowPlacement::kShowNormal;
    wxRect rect = window->GetRect();
    placement.left = rect.x;
    placement.top = rect.y;
    // Right and bottom are exclusive edges: x 10 with width 200 stores right 210, which NormalRect
    // turns back into width 200.
    placement.right = ClampToInt(static_cast<long long>(rect.x) + rect.width);
    placement.bottom = ClampToInt(static_cast<long long>(rect.y) + rect.height);
    WriteWindowPlacement(key, placement);
}

void DDX_TextInt(bool saving, wxTextEntry* control, int& value) {
    // ChangeValue, unlike SetValue, sends no text-changed event, so filling a field does not
    // trigger the dialog's change handlers.
    if (saving)
        value = ParseNumberFieldInt(control->GetValue().utf8_string());
    else
        control->ChangeValue(wxString::FromUTF8(FormatInt(value)));
}

void DDX_TextDouble(bool saving, wxTextEntry* control, double& value, int decimals) {
    if (saving)
        value = ParseNumberFieldDouble(control->GetValue().utf8_string());
    else
        control->ChangeValue(wxString::FromUTF8(FormatFixed(value, decimals)));
}

void SetPlainButtonLabels(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        // Recursing first reaches buttons nested in panels and other containers.
        SetPlainButtonLabels(child);
        auto* button = dynamic_cast<wxButton*>(child);
        if (!button || !wxIsStockID(button->GetId()))
            continue;
        const wxString label = button->GetLabel();
        // An empty label takes wx's label for the id, so a bare wxID_CANCEL button gets wx's
        // translated text.
        SetPlainButtonLabel(*button, label.empty() ? wxGetStockLabel(button->GetId()) : label);
    }
}

void SetPlainButtonLabel(wxButton& button, const wxString& label) {
    const wxWindowID id = button.GetId();
    // The label is set under a non-stock id so that wxGTK does not substitute its stock button;
    // restoring the real id afterwards keeps the button's events and stock behaviour.
    button.SetId(kPlainLabelId);
    button.SetLabel(label);
    button.SetId(id);
}

void UpdateLockKeyPanes(wxStatusBar& statusBar, int firstPane) {
    static constexpr wxKeyCode kKeys[] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};
    static constexpr const char* kTexts[] = {"UF", "NUM", "RF"};
    for (int i = 0; i < 3; ++i) {
        // A pane is rewritten only when its text changes, so repeated idle calls leave unchanged
        // panes alone; panes firstPane to firstPane+2 must exist.
        const wxString text = wxGetKeyState(kKeys[i]) ? wxString(kTexts[i]) : wxString();
        if (statusBar.GetStatusText(firstPane + i) != text)
            statusBar.SetStatusText(text, firstPane + i);
    }
}

void LayOutAboutBox(wxDialog& dialog, const wxString& text) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(
        new wxStaticBitmap(&dialog, wxID_ANY,
                           wxArtProvider::GetBitmapBundle(wxART_INFORMATION, wxART_MESSAGE_BOX)),
        0, wxALL, 10);
    row->Add(new wxStaticText(&dialog, wxID_ANY, text), 1, wxALIGN_CENTER_VERTICAL | wxALL, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    column->Add(dialog.CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxALL, 10);
    // Relabels the OK button just created by CreateStdDialogButtonSizer before fitting, so the
    // dialog is sized for its final label.
    SetPlainButtonLabels(&dialog);
    dialog.SetSizerAndFit(column);
    dialog.CentreOnParent();
}

} // namespace riz
