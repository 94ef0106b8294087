/*
 * Shows one regatta as a scrolled text picture. The view's model builds a RegattaScreen from the
 * document's regatta, and OnDraw places each text at its column and line over alternating grey and
 * white bands painted by RegattaCanvas. Fonts come from the view-font settings, and the line and
 * character sizes are measured on the canvas, so they exist only once OnCreate has made it.
 * Document hints, menu commands and saved states all change the model and end in RefreshPicture,
 * which resizes the scroll area, sets the frame's picture selector and repaints. Printing, export
 * and result entry hand the regatta and this view's state to their own services.
 */
#include "regatta/app/regatta_view.h"

#include "platform/folders.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "platform/string_table.h"
#include "platform/ui/startup_report.h"
#include "regatta/app/child_frame.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/app/result_entry_host.h"
#include "regatta/app/view_font.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/view_hint.h"
#include "regatta/export/standings_export.h"
#include "regatta/print/ui/regatta_print.h"

#include <algorithm>
#include <wx/brush.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/pen.h>
#include <wx/utils.h>

namespace {

// Hint 1 shows the picture given as its value; no command sends it today.
constexpr int kHintSetMode = 1;

// Room right of the last column, whose right-aligned texts end at column 91.
constexpr int kCanvasColumns = kScreenColumns + 2;

// The colours of the even bands (grey) and the odd bands (white).
const wxColour kBandGrey(240, 240, 240);
const wxColour kBandWhite(255, 255, 255);

// Pairs a menu id with the model command it runs; FindCommand searches the seven entries one by
// one.
struct CommandId {
    int id;
    ViewCommand command;
};
constexpr CommandId kCommandIds[] = {
    {ID_VIEW_STANDINGS, ViewCommand::Standings}, {ID_VIEW_TURNS, ViewCommand::Races},
    {ID_TURN_NEXT, ViewCommand::NextRace},       {ID_TURN_PREVIOUS, ViewCommand::PrevRace},
    {ID_TURN_LAST, ViewCommand::LastRace},       {ID_GROUP_NEXT, ViewCommand::NextGroup},
    {ID_GROUP_PREVIOUS, ViewCommand::PrevGroup},
};

const CommandId* FindCommand(int id) {
    auto found = std::find_if(std::begin(kCommandIds), std::end(kCommandIds),
                              [id](const CommandId& c) { return c.id == id; });
    return found == std::end(kCommandIds) ? nullptr : found;
}

// The value that comes with a hint (the race number, the picture).
long HintValue(const wxObject* hint) {
    auto* regattaHint = dynamic_cast<const ViewHint*>(hint);
    // Hints that are not ViewHint objects, null included, carry the value 0.
    return regattaHint ? regattaHint->m_nValue : 0;
}

} // namespace

// The scrolled window of a regatta view: paints the bands over its whole
// visible area and lets the view draw the picture on them.
class RegattaCanvas : public wxScrolledWindow {
public:
    // Full repaint on resize, so the bands over the whole visible area are redrawn when the size
    // changes.
    explicit RegattaCanvas(CChildFrame* frame)
        : wxScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
          m_pFrame(frame) {
        // wx erases no background, since the paint handler covers the whole visible area itself.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &RegattaCanvas::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent&) {
        wxPaintDC dc(this);
        // Shifts the origin by the scroll position, so drawing uses unscrolled coordinates.
        DoPrepareDC(dc);
        // The frame forgets its view when the view goes first.
        auto* view = dynamic_cast<CRegattaView*>(m_pFrame->GetView());
        // The line height is 0 without a view, which leads to the plain white fill below.
        const int lineHeight = view ? view->GetLineHeight() : 0;
        const wxRect visible(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize());
        dc.SetPen(*wxTRANSPARENT_PEN);
        if (lineHeight <= 0) {
            dc.SetBrush(wxBrush(kBandWhite));
            dc.DrawRectangle(visible);
            return;
        }
        // Band k is grey for even k, so line 0 starts grey; the bands move
        // with the scrolled lines.
        for (int band = visible.y / lineHeight; band * lineHeight <= visible.GetBottom(); ++band) {
            dc.SetBrush(wxBrush(band % 2 == 0 ? kBandGrey : kBandWhite));
            dc.DrawRectangle(visible.x, band * lineHeight, visible.width, lineHeight);
        }
        // view is not null here, since a positive line height comes only from a view.
        view->OnDraw(&dc);
        riz::ReportStartupPainted();
    }

    CChildFrame* m_pFrame;
};

wxIMPLEMENT_DYNAMIC_CLASS(CRegattaView, wxView);

// clang-format off
wxBEGIN_EVENT_TABLE(CRegattaView, wxView)
    EVT_MENU_RANGE(ID_VIEW_STANDINGS, ID_GROUP_PREVIOUS, CRegattaView::OnCommand)
    EVT_UPDATE_UI_RANGE(ID_VIEW_STANDINGS, ID_GROUP_PREVIOUS, CRegattaView::OnUpdateCommand)
    EVT_MENU(ID_TURN_RESULT, CRegattaView::OnEnterResult)
    EVT_UPDATE_UI(ID_TURN_RESULT, CRegattaView::OnUpdateEnterResult)
    EVT_MENU(wxID_PRINT, CRegattaView::OnPrint)
    EVT_MENU(wxID_PREVIEW, CRegattaView::OnPrint)
    EVT_MENU(ID_FILE_PRINT_DIRECT, CRegattaView::OnPrint)
    EVT_MENU(ID_FILE_PRINT_FINAL, CRegattaView::OnPrintFinal)
    EVT_UPDATE_UI(ID_FILE_PRINT_DIRECT, CRegattaView::OnUpdateEnabled)
    EVT_UPDATE_UI(ID_FILE_PRINT_FINAL, CRegattaView::OnUpdateEnabled)
    EVT_MENU(ID_FILE_EXPORT, CRegattaView::OnExport)
    EVT_UPDATE_UI(ID_FILE_EXPORT, CRegattaView::OnUpdateEnabled)
wxEND_EVENT_TABLE()
    // clang-format on

    CRegattaView::CRegattaView() = default;
CRegattaView::~CRegattaView() = default;

CRegattaDoc* CRegattaView::GetRegattaDoc() const {
    // The static cast relies on CRegattaView being created from templates whose document class is
    // CRegattaDoc.
    return static_cast<CRegattaDoc*>(GetDocument());
}

bool CRegattaView::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    // Each view gets its own child frame under the main frame.
    auto* frame = new CChildFrame(doc, this, wxGetApp().GetMainFrame());
    auto* canvas = new RegattaCanvas(frame);
    m_pCanvas = canvas;
    frame->SetViewWindow(canvas);
    // The fonts are created after the canvas exists, so line height and character width can be
    // measured on it.
    CreateFonts();
    // Takes the next queued window state from the document, if any.
    TakeSavedState();
    return true;
}

void CRegattaView::TakeSavedState() {
    CRegattaDoc::CViewState state;
    // With no state left, the model keeps its current state.
    if (GetRegattaDoc()->PopViewState(state))
        m_model.RestoreState(state);
    RefreshPicture();
}

const wxFont& CRegattaView::GetScreenFont(ScreenFont font) const {
    switch (font) {
    case ScreenFont::Bold:
        return m_fontBold;
    case ScreenFont::Large:
        return m_fontLarge;
    case ScreenFont::Normal:
        break;
    }
    return m_fontNormal;
}

void CRegattaView::CreateFonts() {
    const RizazazSettings& settings = wxGetApp().GetSettings();
    const std::string& face = settings.GetViewFontName();
    const int tenths = settings.GetViewFontHeight();
    // The large font is twice the stored height: 100 tenths (10 pt) become 200. The saturated
    // addition keeps a very large value from overflowing.
    m_fontLarge = CreateViewFont(face, riz::AddSaturated(tenths, tenths), wxFONTWEIGHT_BOLD);
    m_fontBold = CreateViewFont(face, tenths, wxFONTWEIGHT_BOLD);
    m_fontNormal = CreateViewFont(face, tenths, wxFONTWEIGHT_NORMAL);
    // Without a canvas the line and character sizes keep their previous values.
    if (!m_pCanvas)
        return;

    // One text line: the normal font's height with its external leading.
    wxClientDC dc(m_pCanvas.get());
    dc.SetFont(m_fontNormal);
    wxCoord width = 0, height = 0, descent = 0, leading = 0;
    dc.GetTextExtent("Ag", &width, &height, &descent, &leading);
    // Both sizes are at least 1, so the bands and scroll sizes never use 0.
    m_nLineHeight = std::max(1, height + leading);
    m_nCharWidth = std::max(1, dc.GetCharWidth());
}

void CRegattaView::UpdateScrollSizes() {
    if (!m_pCanvas)
        return;
    // The screen is built here only for its line count.
    const RegattaScreen screen = m_model.BuildScreen(GetRegattaDoc()->m_regatta);
    // One scroll step is one character across and one line down.
    m_pCanvas->SetScrollRate(m_nCharWidth, m_nLineHeight);
    // With 12-pixel characters the picture is kCanvasColumns × 12 pixels wide.
    m_pCanvas->SetVirtualSize(kCanvasColumns * m_nCharWidth, screen.lineCount * m_nLineHeight);
}

void CRegattaView::RefreshPicture() {
    UpdateScrollSizes();
    // Setting the selection sends no choice event back to the frame.
    if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame()))
        if (wxChoice* selector = frame->GetViewSelector())
            selector->SetSelection(m_model.GetState().mode == kModeStandings ? 0 : 1);
    if (m_pCanvas)
        m_pCanvas->Refresh();
}

void CRegattaView::OnDraw(wxDC* dc) {
    const RegattaScreen screen = m_model.BuildScreen(GetRegattaDoc()->m_regatta);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const ScreenText& text : screen.texts) {
        const wxString shown = wxString::FromUTF8(text.text);
        dc->SetFont(GetScreenFont(text.font));
        // A right-aligned text at column 91 with 8-pixel characters and a width of 40 starts at
        // 728 − 40 = 688 and ends at column 91. Centred, it starts at 728 − 20 = 708.
        int x = text.column * m_nCharWidth;
        if (text.align != ScreenAlign::Left) {
            const int width = dc->GetTextExtent(shown).GetWidth();
            x -= text.align == ScreenAlign::Right ? width : width / 2;
        }
        dc->DrawText(shown, x, text.line * m_nLineHeight);
    }
}

bool CRegattaView::IsFirstRegattaView() const {
    const std::vector<CRegattaView*> views = GetRegattaDoc()->GetRegattaViews();
    // Only the document's first regatta view answers true, so a per-document action is done once.
    return !views.empty() && views.front() == this;
}

void CRegattaView::OnUpdate(wxView*, wxObject* hint) {
    CRegatta& regatta = GetRegattaDoc()->m_regatta;
    switch (GetViewHint(hint)) {
    case kHintSetMode:
        m_model.OnModeHint(static_cast<int>(HintValue(hint)));
        break;
    case kHintTurnDeleted:
        m_model.OnRaceDeleted(static_cast<int>(HintValue(hint)));
        break;
    case kHintStarted:
        // Returns without refreshing here; the start-calls printing is done by one view only.
        m_model.OnStarted(regatta);
        // Every view gets the hint; the calls go to the printer only once.
        if (const RegattaServices& services = GetRegattaDoc()->GetServices();
            services.settings.GetAutoPrintAll() && IsFirstRegattaView())
            PrintStartCalls(regatta, services.prints);
        return; // the redraw hint that follows draws
    case kHintViewFont:
        // New fonts give new line and character sizes; RefreshPicture then updates the scroll
        // range.
        CreateFonts();
        break;
    default:
        break;
    }
    // The scroll range follows every change, so a new font or a larger group
    // is never cut off.
    RefreshPicture();
}

bool CRegattaView::OnClose(bool deleteWindow) {
    // Closing is handed to CloseTabView with this view.
    return CloseTabView(*this, deleteWindow);
}

ViewCommandUi CRegattaView::GetCommandUi(ViewCommand command) const {
    return m_model.GetCommandUi(command, GetRegattaDoc()->m_regatta);
}

void CRegattaView::RunCommand(ViewCommand command) {
    m_model.Execute(command, GetRegattaDoc()->m_regatta);
    RefreshPicture();
}

void CRegattaView::OnCommand(wxCommandEvent& event) {
    // The event range can include ids without a table entry; those go on to other handlers.
    if (const CommandId* command = FindCommand(event.GetId()))
        RunCommand(command->command);
    else
        event.Skip();
}

void CRegattaView::OnUpdateCommand(wxUpdateUIEvent& event) {
    const CommandId* command = FindCommand(event.GetId());
    if (!command) {
        event.Skip();
        return;
    }
    // The model decides enabling and the check mark from the command and the regatta.
    const ViewCommandUi ui = GetCommandUi(command->command);
    event.Enable(ui.enabled);
    // Only a check item can carry the mark of the picture shown.
    if (auto* menu = wxDynamicCast(event.GetEventObject(), wxMenu))
        if (wxMenuItem* item = menu->FindItem(event.GetId()); item && item->IsCheckable())
            event.Check(ui.checked);
}

void CRegattaView::ShowPosition(int race, int group) {
    RegattaViewState state = m_model.GetState();
    state.race = race;
    state.group = group;
    // Only race and group change; the rest of the state is kept, and the picture is not refreshed
    // here.
    m_model.RestoreState(state);
}

void CRegattaView::OnEnterResult(wxCommandEvent&) {
    // Result entry runs through a ResultEntryViewHost over this view.
    ResultEntryViewHost(*this).Run();
}

void CRegattaView::OnUpdateEnterResult(wxUpdateUIEvent& event) {
    event.Enable(ResultEntryViewHost(*this).CanRun());
}

void CRegattaView::OnPrint(wxCommandEvent& event) {
    // Preview and direct print have their own modes; any other id, wxID_PRINT here, prints through
    // the dialog.
    LayoutPrintMode command = event.GetId() == wxID_PREVIEW           ? LayoutPrintMode::Preview
                              : event.GetId() == ID_FILE_PRINT_DIRECT ? LayoutPrintMode::Direct
                                                                      : LayoutPrintMode::Dialog;
    PrintRegattaView(GetFrame(), wxGetApp().GetPrintServices(), GetRegattaDoc()->m_regatta,
                     GetViewState(), command);
}

void CRegattaView::OnPrintFinal(wxCommandEvent&) {
    // The final standings print gets the regatta but not this view's state.
    PrintFinalStandings(GetFrame(), wxGetApp().GetPrintServices(), GetRegattaDoc()->m_regatta);
}

void CRegattaView::OnUpdateEnabled(wxUpdateUIEvent& event) {
    event.Enable(true);
}

void CRegattaView::OnExport(wxCommandEvent&) {
    RizazazSettings& settings = wxGetApp().GetSettings();
    // The default filter is used when the string table has none.
    wxString filter = wxString::FromUTF8(riz::LoadStringWithDefault(
        IDS_EXPORT_FILTER, "HTML Tabelle (*.html)|*.html|Text Datei (*.txt)|*.txt|"));
    // Drops one trailing '|' from the filter.
    filter.RemoveLast(filter.EndsWith("|") ? 1 : 0);
    // No overwrite question: the export replaces what is there.
    const riz::FileDialogStart start =
        riz::MakeFileDialogStart({}, settings.GetLastDir(), CRegattaApp::GetDocumentsFolder());
    wxFileDialog dialog(wxGetApp().GetMainFrame(), wxString::FromUTF8("Speichern unter"),
                        wxString::FromUTF8(start.folder), wxString(), filter, wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string path = dialog.GetPath().utf8_string();
    // The chosen folder becomes "LastDir" for later file dialogs.
    settings.SetLastDir(riz::GetFolderFromPath(path));
    wxBusyCursor wait;
    // Filter index 0 exports HTML; any other index exports text. The print-all, senior and junior
    // settings are passed along as the selection.
    ExportStandings(GetRegattaDoc()->m_regatta, path,
                    dialog.GetFilterIndex() == 0 ? ExportFormat::Html : ExportFormat::Text,
                    {settings.GetPrintAll(), settings.GetPrintSenior(), settings.GetPrintJunior()});
}
