/*
 * Implements the regatta document. Opening reads a file whole into a fresh regatta and queues the
 * window states it carries. Saving goes through a retry loop that can ask for another name, and
 * the document also routes the regatta menu commands. The commands run through RegattaCommands
 * with this document as their host, which lets them edit through parentless dialogs, mark the
 * document modified, update the views and save. Views take the queued states in the order they
 * pull them, so the first window opened for a file takes the first state. Menu and update-UI
 * handlers for the commands are bound per document in the constructor.
 */
#include "regatta/app/regatta_doc.h"

#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "regatta/app/certificate_view.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/regatta_view.h"
#include "regatta/data/file_version.h"
#include "regatta/data/ui/score_system_dialogs.h"
#include "regatta/dialogs/ui/regatta_dlg.h"
#include "regatta/dialogs/ui/sailor_dlg.h"
#include "regatta/dialogs/ui/turn_dlg.h"
#include "regatta/document/live_upload.h"
#include "regatta/document/regatta_save.h"
#include "regatta/document/view_hint.h"
#include "regatta/res/rizazaz_strings.h"
#include "regatta/settings/rizazaz_settings.h"

#include <algorithm>
#include <wx/filedlg.h>
#include <wx/utils.h>

namespace {

// The filter in the Windows form; wx wants it without the closing '|'.
wxString FileFilter() {
    // The loop removes every trailing '|', so "Regatta|*.rgt||" becomes "Regatta|*.rgt".
    wxString filter = wxString::FromUTF8(LoadRizazazString(IDS_FILE_FILTER));
    while (filter.EndsWith("|"))
        filter.RemoveLast();
    return filter;
}

wxString FromUtf8(const std::string& text) {
    return wxString::FromUTF8(text);
}

} // namespace

wxIMPLEMENT_CLASS(CRegattaDoc, wxDocument);

CRegattaDoc::CRegattaDoc(const RegattaServices& services) : m_services(services) {
    // Each listed command gets both a menu and an update-UI handler. Ids that OnUpdateCommand does
    // not name explicitly are simply enabled.
    for (int id : {ID_REGATTA_PROPERTIES, ID_REGATTA_SAILORS, ID_REGATTA_START,
                   ID_REGATTA_DELETE_TURN, ID_REGATTA_CHANGE_GROUPS, ID_ONLINE_UPLOAD,
                   ID_REGATTA_TURN_OVERVIEW, ID_REGATTA_CERTIFICATES}) {
        Bind(wxEVT_MENU, &CRegattaDoc::OnCommand, this, id);
        Bind(wxEVT_UPDATE_UI, &CRegattaDoc::OnUpdateCommand, this, id);
    }
}

CRegattaDoc::~CRegattaDoc() = default;

bool CRegattaDoc::PopViewState(CViewState& state) {
    if (m_viewStates.empty())
        return false;
    // First in, first out: states are taken in the order the file stored them.
    state = m_viewStates.front();
    m_viewStates.pop_front();
    return true;
}

std::vector<CRegattaView*> CRegattaDoc::GetRegattaViews() const {
    std::vector<CRegattaView*> views;
    // Only CRegattaView instances are kept, so certificate views are skipped; the order is that of
    // GetViewsVector.
    for (wxView* view : GetViewsVector())
        if (auto* regattaView = wxDynamicCast(view, CRegattaView))
            views.push_back(regattaView);
    return views;
}

bool CRegattaDoc::Save() {
    // A document never saved passes an empty path, so DoSave asks for a name first.
    return DoSave(GetDocumentSaved() ? GetFilename().utf8_string() : std::string());
}

bool CRegattaDoc::SaveAs() {
    // The empty path always brings up the save-as dialog.
    return DoSave({});
}

bool CRegattaDoc::OnSaveDocument(const wxString& path) {
    // Cleared so an earlier failure's text is not reported for this save.
    m_strLastError.clear();
    std::vector<RegattaViewState> states;
    // Each regatta view's current state is written in view order, the order DoOpenDocument later
    // queues them in.
    for (const CRegattaView* view : GetRegattaViews())
        states.push_back(view->GetViewState());
    wxBusyCursor wait;
    // On failure m_strLastError holds the text and the document stays modified.
    if (!RegattaFile::Write(path.utf8_string(), m_regatta, states, m_strLastError))
        return false;
    Modify(false);
    return true;
}

bool CRegattaDoc::DoSave(const std::string& path) {
    std::string name = path;
    // name is in and out: the prompt lambda may replace it, and after success it holds the path
    // actually written.
    const bool saved = SaveRegattaWithRetry(
        name,
        [this](const std::string& file, std::string& error) {
            const bool written = OnSaveDocument(FromUtf8(file));
            // The error text is handed back so the retry box can show it.
            error = m_strLastError;
            return written;
        },
        [this](std::string& file) { return PromptSaveFileName(file); });
    if (!saved)
        return false;
    const wxString file = FromUtf8(name);
    // The title is the file name without its folder.
    SetTitle(wxFileNameFromPath(file));
    // The true argument makes wx notify the views of the new file name.
    SetFilename(file, true);
    SetDocumentSaved(true);
    // Adds the saved file to the recent-file list when a manager is attached.
    if (wxDocManager* manager = GetDocumentManager())
        manager->AddFileToHistory(file);
    return true;
}

bool CRegattaDoc::PromptSaveFileName(std::string& name) {
    RizazazSettings& settings = m_services.settings;
    const riz::FileDialogStart start =
        riz::MakeFileDialogStart(name, settings.GetLastDir(), CRegattaApp::GetDocumentsFolder());
    // The dialog's parent is the application's top window.
    wxFileDialog dialog(wxTheApp->GetTopWindow(), wxString::FromUTF8("Speichern unter"),
                        FromUtf8(start.folder), FromUtf8(start.fileName), FileFilter(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    name = dialog.GetPath().utf8_string();
    // The default extension for a name typed without one.
    if (riz::GetFileNameFromPath(name).find('.') == std::string::npos)
        name += ".rgt";
    // The chosen folder becomes "LastDir" for the next file dialog.
    settings.SetLastDir(riz::GetFolderFromPath(name));
    return true;
}

bool CRegattaDoc::DoOpenDocument(const wxString& path) {
    const std::string file = path.utf8_string();
    // A save of an earlier run that was killed may have left its temporary file.
    riz::RemoveLeftoverTempFiles(file);
    RegattaFileContent content;
    try {
        // The file is read with the size limit kMaxFileBytes. Anything thrown leaves m_regatta
        // untouched, since it is replaced only after a full load.
        content = RegattaFile::Load(riz::ReadWholeFile(file, RegattaFile::kMaxFileBytes),
                                    m_services.settings);
    } catch (const RegattaFileRefused& refused) {
        // A refused file carries its own text for the user.
        riz::ShowMessageBox(refused.UserText(), riz::MsgButtons::Ok, riz::MsgIcon::Stop);
        return false;
    } catch (const std::exception& error) {
        // Any other error gets a German message naming the file, followed by the exception's text.
        riz::ShowMessageBox("Die Datei\n" + file + "\nkann nicht gelesen werden.\n\n" +
                                riz::FormatExceptionText(error),
                            riz::MsgButtons::Ok, riz::MsgIcon::Stop);
        return false;
    }
    m_regatta = std::move(content.regatta);
    // The queue is replaced, not appended to.
    m_viewStates.assign(content.viewStates.begin(), content.viewStates.end());

    // The window opened for the file takes the first state; the further
    // windows take the others, then all windows are put side by side.
    for (CRegattaView* view : GetRegattaViews())
        view->TakeSavedState();
    // Older file versions carry no window count, so only the window already open is used.
    if (content.version >= kFirstVersionWithWindowCount)
        if (CMainFrame* frame = wxGetApp().GetMainFrame())
            frame->OpenFurtherWindows(this, std::max(content.windowCount - 1, 0));
    return true;
}

bool CRegattaDoc::OnNewDocument() {
    // wx's own setup comes first. A false from NewRegatta lets wx discard the new document and its
    // window.
    if (!wxDocument::OnNewDocument())
        return false;
    return RegattaCommands(*this, m_services).NewRegatta();
}

void CRegattaDoc::OnCommand(wxCommandEvent& event) {
    // A fresh RegattaCommands is made for each event over this document and its services.
    RegattaCommands commands(*this, m_services);
    switch (event.GetId()) {
    case ID_REGATTA_PROPERTIES:
        commands.Properties();
        break;
    case ID_REGATTA_SAILORS:
        commands.Sailors();
        break;
    case ID_REGATTA_START:
        commands.Start();
        break;
    case ID_REGATTA_DELETE_TURN:
        commands.DeleteLastTurn();
        break;
    case ID_REGATTA_CHANGE_GROUPS:
        commands.ChangeGroups();
        break;
    case ID_ONLINE_UPLOAD:
        // Whatever the settings; the document is neither marked nor saved.
        m_services.upload.UploadResults(m_regatta);
        break;
    case ID_REGATTA_CERTIFICATES:
        // Toggles the certificate window.
        if (m_pCertificateView && m_pCertificateView->GetFrame())
            m_pCertificateView->GetFrame()->Close();
        else
            wxGetApp().OpenCertificateFrame(this);
        break;
    case ID_REGATTA_TURN_OVERVIEW: {
        // The turn overview is modal and does not mark the document modified.
        CTurnDlg dialog(wxGetApp().GetMainFrame(), m_regatta, wxGetApp().GetLayouts());
        dialog.ShowModal();
        break;
    }
    default:
        // Ids not handled here go on to other handlers.
        event.Skip();
    }
}

void CRegattaDoc::OnUpdateCommand(wxUpdateUIEvent& event) {
    switch (event.GetId()) {
    case ID_REGATTA_DELETE_TURN:
        event.Enable(RegattaCommands::CanDeleteLastTurn(m_regatta));
        break;
    case ID_REGATTA_CHANGE_GROUPS:
        event.Enable(RegattaCommands::CanChangeGroups(m_regatta));
        break;
    case ID_REGATTA_CERTIFICATES:
        event.Enable(true);
        // The menu item is checked while a certificate window is open.
        event.Check(m_pCertificateView != nullptr);
        break;
    default:
        event.Enable(true);
    }
}

RegattaDialogResult CRegattaDoc::EditNewRegatta() {
    CNewRegattaDlg dialog(nullptr, m_regatta);
    return dialog.ShowModal() == wxID_OK ? RegattaDialogResult::Ok : RegattaDialogResult::Cancelled;
}

RegattaDialogResult CRegattaDoc::EditProperties() {
    CRegattaDlg dialog(nullptr, m_regatta, wxGetApp().GetLayouts());
    if (dialog.ShowModal() == wxID_OK)
        return RegattaDialogResult::Ok;
    // A cancel after the dialog changed the regatta is reported apart from a plain cancel.
    return dialog.HasChangedRegatta() ? RegattaDialogResult::CancelledWithChanges
                                      : RegattaDialogResult::Cancelled;
}

// The participants dialog changes the sailors in place; a cancel keeps them.
RegattaDialogResult CRegattaDoc::EditSailors() {
    const RizazazSettings& settings = m_services.settings;
    CSailorDlg dialog(nullptr, m_regatta, settings.GetRank1Text(), settings.GetRank2Text(),
                      wxGetApp().GetSailorDialogServices());
    if (dialog.ShowModal() == wxID_OK)
        return RegattaDialogResult::Ok;
    return dialog.HasChanged() ? RegattaDialogResult::CancelledWithChanges
                               : RegattaDialogResult::Cancelled;
}

bool CRegattaDoc::ChooseScoreSystem(int& type) {
    type = ScoreSystemDialogs::SelectScoreSystem(wxGetApp().GetMainFrame());
    // A type of 0 means no scoring system was chosen.
    return type != 0;
}

void CRegattaDoc::MarkModified() {
    Modify(true);
}

void CRegattaDoc::UpdateViews(int hint, long value) {
    ViewHint object(hint, value);
    UpdateAllViews(nullptr, &object);
}

void CRegattaDoc::SaveDocument() {
    // Save's result is dropped; a failed save already went through the retry box.
    Save();
}

CRegattaDocTemplate::CRegattaDocTemplate(wxDocManager* manager, const RegattaServices& services)
    : wxDocTemplate(manager, "Regatta", "*.rgt", wxString(), "rgt", "Regatta.Document",
                    "Regatta-Dokument", CLASSINFO(CRegattaDoc), CLASSINFO(CRegattaView)),
      m_services(services) {}

wxDocument* CRegattaDocTemplate::DoCreateDocument() {
    // The constructor always fills the optional, so dereferencing it is valid here.
    return new CRegattaDoc(*m_services);
}
