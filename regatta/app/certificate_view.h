// The certificate window: a tab of the main frame on a regatta document
// (CUrkundenFrame, with its tool bar of the age selection, the list, previous
// and next, print and the layout's name) and its view (CUrkundenView), which
// paints certificate n as page 1 of the layout "Urkunden", fitted to the
// layout's own orientation as every print, and prints one page per sailor of
// the chosen list. The application's certificate template creates both for
// an open document (CRegattaApp::OpenCertificateFrame).
#pragma once

#include "regatta/app/child_frame.h"
#include "regatta/print/certificates.h"

#include <memory>
#include <wx/docview.h>
#include <wx/weakref.h>

class CFormElementPtrList;
class CRegattaDoc;
class DrawSurface;
class wxChoice;
class wxTextCtrl;

class CUrkundenFrame : public CChildFrame {
public:
    CUrkundenFrame(wxDocument* document, wxView* view, CMainFrame* mainFrame);

    wxChoice* GetSelectionChoice() const { return m_comboSelection; }
    wxChoice* GetListChoice() const { return m_comboList; }
    wxTextCtrl* GetLayoutField() const { return m_editLayout; }

private:
    void OnChoice(wxCommandEvent& event);

    wxChoice* m_comboSelection = nullptr;
    wxChoice* m_comboList = nullptr;
    wxTextCtrl* m_editLayout = nullptr;
};

class CUrkundenView : public wxView {
public:
    CUrkundenView() = default;
    ~CUrkundenView() override;

    bool OnCreate(wxDocument* document, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    bool OnClose(bool deleteWindow) override;

    // Paints certificate m_nIndex + 1 into an area of that size (device
    // units); nothing when the layout cannot be loaded.
    void DrawCertificate(DrawSurface& surface, riz::Size area);

    int GetIndex() const { return m_nIndex; }
    CertificateChoice GetChoice() const { return {m_nSelection, m_nList}; }
    wxWindow* GetCanvas() const { return m_pCanvas.get(); }

private:
    CRegattaDoc* GetRegattaDoc() const;
    void Repaint();

    void OnChoose(wxCommandEvent& event);
    void OnUpdateChoose(wxUpdateUIEvent& event);
    void OnStep(wxCommandEvent& event);
    void OnUpdateStep(wxUpdateUIEvent& event);
    void OnPrint(wxCommandEvent& event);

    int m_nIndex = 0;
    int m_nSelection = 0;
    int m_nList = 0;
    wxWeakRef<wxWindow> m_pCanvas; // owned by the frame

    wxDECLARE_DYNAMIC_CLASS(CUrkundenView);
    wxDECLARE_EVENT_TABLE();
};
