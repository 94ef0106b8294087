/*
 * Shows and prints certificates of a regatta document in a tab. CUrkundenFrame carries the tool
 * bar, and its two choices become the same menu commands the view handles, so choices and menu
 * both end in OnChoose. The view keeps the age selection, the list and a zero-based index, and
 * each change repaints the canvas, whose paint handler calls OnDraw and so DrawCertificate.
 * Previous and next move the index within the count of the chosen list.
 */
#include "regatta/app/certificate_view.h"

#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/print_mapping.h"
#include "layout/ui/dc_surface.h"
#include "platform/profile.h"
#include "platform/string_table.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/menu_bars.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/print/ui/certificate_print.h"

#include <algorithm>
#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

namespace {

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}

// The window that shows the certificate, white behind the layout.
class CertificateCanvas : public wxWindow {
public:
    // wxBG_STYLE_PAINT leaves erasing to the paint handler, which clears to white before the view
    // draws; the full repaint on resize matters because the drawing is fitted to the client size.
    CertificateCanvas(wxWindow* parent, CUrkundenView* view)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
          m_pView(view) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            m_pView->OnDraw(&dc);
        });
    }

private:
    CUrkundenView* m_pView;
};

} // namespace

// OwnToolBar keeps the base from building the regatta tool bar; this frame builds its own, puts it
// above the view window with SetToolBar and registers with the main frame, which the OwnToolBar
// constructor does not do.
CUrkundenFrame::CUrkundenFrame(wxDocument* document, wxView* view, CMainFrame* mainFrame)
    : CChildFrame(document, view, mainFrame, OwnToolBar{}) {
    auto* toolBar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTB_HORIZONTAL | wxTB_FLAT);
    const RizazazSettings& settings = wxGetApp().GetSettings();

    // The entries' order must match kSelections in OnChoice: 0 all, 1 seniors, 2 juniors; the list
    // choice below must match kLists likewise.
    m_comboSelection = new wxChoice(toolBar, ID_CERT_SELECTION, wxDefaultPosition, wxSize(130, -1));
    m_comboSelection->Append(Wx(riz::LoadStringWithDefault(IDS_CERTIFICATE_ALL, "Alle")));
    m_comboSelection->Append(Wx(riz::LoadStringWithDefault(IDS_CERTIFICATE_SENIORS, "Senioren")));
    m_comboSelection->Append(
        Wx(riz::LoadStringWithDefault(IDS_CERTIFICATE_JUNIORS, "Jugendliche")));
    m_comboSelection->SetSelection(0);
    toolBar->AddControl(m_comboSelection);
    toolBar->AddSeparator();

    m_comboList = new wxChoice(toolBar, ID_CERT_LIST, wxDefaultPosition, wxSize(130, -1));
    m_comboList->Append(Wx(riz::LoadStringWithDefault(IDS_CERTIFICATE_COMPLETE, "Komplett")));
    m_comboList->Append(Wx(settings.GetRank1Text()));
    m_comboList->Append(Wx(settings.GetRank2Text()));
    m_comboList->SetSelection(0);
    toolBar->AddControl(m_comboList);
    toolBar->AddSeparator();

    auto addTool = [toolBar](int id, const wxArtID& art) {
        toolBar->AddTool(id, GetCommandToolTip(id),
                         wxArtProvider::GetBitmapBundle(art, wxART_TOOLBAR, wxSize(32, 32)),
                         GetCommandToolTip(id));
        toolBar->SetToolLongHelp(id, GetCommandHelp(id));
    };
    addTool(ID_CERT_PREVIOUS, wxART_GO_BACK);
    addTool(ID_CERT_NEXT, wxART_GO_FORWARD);
    toolBar->AddSeparator();
    addTool(wxID_PRINT, wxART_PRINT);
    toolBar->AddSeparator();

    // The layout's name as it was when the window opened.
    m_editLayout = new wxTextCtrl(
        toolBar, ID_CERT_LAYOUT, "Layout: " + Wx(settings.GetLayoutName(PrintLayout::Certificates)),
        wxDefaultPosition, wxSize(400, -1), wxTE_READONLY);
    toolBar->AddControl(m_editLayout);
    toolBar->Realize();
    SetToolBar(toolBar);

    Bind(wxEVT_CHOICE, &CUrkundenFrame::OnChoice, this, ID_CERT_SELECTION);
    Bind(wxEVT_CHOICE, &CUrkundenFrame::OnChoice, this, ID_CERT_LIST);
    mainFrame->AddRegattaWindow(this);
}

// A choice sends the view the matching menu command; the menu does not move
// the choices.
void CUrkundenFrame::OnChoice(wxCommandEvent& event) {
    wxView* view = GetView();
    if (!view)
        return;
    const bool selection = event.GetId() == ID_CERT_SELECTION;
    // GetSelection can be wxNOT_FOUND (-1), which the clamp turns into 0. Example: the list choice
    // at index 2 sends ID_CERT_RANKING2.
    const int index = std::clamp(event.GetSelection(), 0, 2);
    static constexpr int kSelections[] = {ID_CERT_ALL, ID_CERT_SENIORS, ID_CERT_JUNIORS};
    static constexpr int kLists[] = {ID_CERT_COMPLETE, ID_CERT_RANKING1, ID_CERT_RANKING2};
    wxCommandEvent command(wxEVT_MENU, selection ? kSelections[index] : kLists[index]);
    // ProcessEventLocally keeps the command within the view's handlers instead of passing it up
    // the window chain.
    view->ProcessEventLocally(command);
}

// The list commands are a range plus a single entry because ID_CERT_COMPLETE and ID_CERT_RANKING1
// are 12810 and 12811 while ID_CERT_RANKING2 is 12813; a range up to 12813 would also catch
// ID_VIEW_FONT (12812).
wxIMPLEMENT_DYNAMIC_CLASS(CUrkundenView, wxView);

// clang-format off
wxBEGIN_EVENT_TABLE(CUrkundenView, wxView)
    EVT_MENU_RANGE(ID_CERT_ALL, ID_CERT_JUNIORS, CUrkundenView::OnChoose)
    EVT_UPDATE_UI_RANGE(ID_CERT_ALL, ID_CERT_JUNIORS, CUrkundenView::OnUpdateChoose)
    EVT_MENU_RANGE(ID_CERT_COMPLETE, ID_CERT_RANKING1, CUrkundenView::OnChoose)
    EVT_UPDATE_UI_RANGE(ID_CERT_COMPLETE, ID_CERT_RANKING1, CUrkundenView::OnUpdateChoose)
    EVT_MENU(ID_CERT_RANKING2, CUrkundenView::OnChoose)
    EVT_UPDATE_UI(ID_CERT_RANKING2, CUrkundenView::OnUpdateChoose)
    EVT_MENU_RANGE(ID_CERT_PREVIOUS, ID_CERT_NEXT, CUrkundenView::OnStep)
    EVT_UPDATE_UI_RANGE(ID_CERT_PREVIOUS, ID_CERT_NEXT, CUrkundenView::OnUpdateStep)
    EVT_MENU(wxID_PRINT, CUrkundenView::OnPrint)
    EVT_MENU(wxID_PREVIEW, CUrkundenView::OnPrint)
wxEND_EVENT_TABLE()
    // clang-format on

    CUrkundenView::~CUrkundenView() {
    // The document's certificate view is cleared only while it still points here, so a different
    // view registered there keeps its place.
    if (CRegattaDoc* document = GetRegattaDoc())
        if (document->GetCertificateView() == this)
            document->SetCertificateView(nullptr);
}

CRegattaDoc* CUrkundenView::GetRegattaDoc() const {
    return dynamic_cast<CRegattaDoc*>(GetDocument());
}

bool CUrkundenView::OnCreate(wxDocument* document, long flags) {
    if (!wxView::OnCreate(document, flags))
        return false;
    // The canvas becomes the frame's view window below the tool bar; m_pCanvas is a weak
    // reference, so it turns null once the frame destroys the canvas, and OnDraw then falls back
    // to the device context's size.
    auto* frame = new CUrkundenFrame(document, this, wxGetApp().GetMainFrame());
    auto* canvas = new CertificateCanvas(frame, this);
    m_pCanvas = canvas;
    frame->SetViewWindow(canvas);
    if (CRegattaDoc* regattaDoc = GetRegattaDoc())
        regattaDoc->SetCertificateView(this);
    return true;
}

void CUrkundenView::OnDraw(wxDC* dc) {
    DcSurface surface(*dc);
    const wxSize size = m_pCanvas ? m_pCanvas->GetClientSize() : dc->GetSize();
    DrawCertificate(surface, {size.GetWidth(), size.GetHeight()});
}

void CUrkundenView::OnUpdate(wxView*, wxObject*) {
    Repaint();
}

bool CUrkundenView::OnClose(bool deleteWindow) {
    return CloseTabView(*this, deleteWindow);
}

void CUrkundenView::DrawCertificate(DrawSurface& surface, riz::Size area) {
    // The loader reads the layout again only when its file changed.
    const std::shared_ptr<CFormElementPtrList> layout =
        wxGetApp().GetLayouts().Load(PrintLayout::Certificates, false);
    CRegattaDoc* document = GetRegattaDoc();
    if (!layout || !document)
        return;
    // The mapper fits the layout's page into the given area; the environment is filled for
    // certificate m_nIndex + 1 of the chosen list, so index 0 shows the first, and the layout's
    // page 1 is drawn.
    const CFormMapper mapper = MakePrintMapper(layout->Portrait, area);
    CFormEnv env;
    CertificateList(document->m_regatta, GetChoice()).FillCertificate(env, m_nIndex + 1);
    layout->Print(surface, 1, mapper, env);
}

void CUrkundenView::Repaint() {
    if (m_pCanvas)
        m_pCanvas->Refresh(true);
}

void CUrkundenView::OnChoose(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id >= ID_CERT_ALL && id <= ID_CERT_JUNIORS)
        m_nSelection = id - ID_CERT_ALL;
    else
        m_nList = id == ID_CERT_COMPLETE ? 0 : (id == ID_CERT_RANKING1 ? 1 : 2);
    // Another age group or list has other certificates, so browsing restarts at the first.
    // Example: ID_CERT_SENIORS (12798) gives m_nSelection 1.
    m_nIndex = 0;
    Repaint();
}

void CUrkundenView::OnUpdateChoose(wxUpdateUIEvent& event) {
    const int id = event.GetId();
    if (id >= ID_CERT_ALL && id <= ID_CERT_JUNIORS)
        event.Check(m_nSelection == id - ID_CERT_ALL);
    else
        event.Check(m_nList == (id == ID_CERT_COMPLETE ? 0 : (id == ID_CERT_RANKING1 ? 1 : 2)));
}

void CUrkundenView::OnStep(wxCommandEvent& event) {
    // The limits come from OnUpdateStep, which disables previous at index 0 and next at the last
    // certificate.
    m_nIndex += event.GetId() == ID_CERT_NEXT ? 1 : -1;
    Repaint();
}

void CUrkundenView::OnUpdateStep(wxUpdateUIEvent& event) {
    if (event.GetId() == ID_CERT_PREVIOUS) {
        event.Enable(m_nIndex > 0);
        return;
    }
    CRegattaDoc* document = GetRegattaDoc();
    // The count is computed from the document on each update. Example: with 5 certificates next is
    // enabled up to index 3; with none, count - 1 is -1 and next stays disabled.
    const int count = document ? CertificateList(document->m_regatta, GetChoice()).GetCount() : 0;
    event.Enable(m_nIndex < count - 1);
}

void CUrkundenView::OnPrint(wxCommandEvent& event) {
    // wxID_PREVIEW opens the print preview and wxID_PRINT the print dialog; both print the chosen
    // list, not only the certificate on screen.
    if (CRegattaDoc* document = GetRegattaDoc())
        PrintCertificates(GetFrame(), wxGetApp().GetLayouts(), document->GetUserReadableName(),
                          document->m_regatta, GetChoice(),
                          event.GetId() == wxID_PREVIEW ? LayoutPrintMode::Preview
                                                        : LayoutPrintMode::Dialog);
}
