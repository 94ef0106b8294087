// The view of a regatta window: the standings or one race group of the
// document's regatta, painted from RegattaViewModel's screen in text cells
// with the view font on light grey and white bands one line high. It handles
// the navigation and picture commands (also from the child frame's tool bar
// and view selector), the document's hints, and hands its position to the
// document when the file is saved. Its window (a scrolled canvas) lives in a
// CChildFrame that the view creates.
#pragma once

#include "regatta/document/regatta_view_model.h"

#include <wx/docview.h>
#include <wx/font.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

class CRegattaDoc;
class wxUpdateUIEvent;

class CRegattaView : public wxView {
public:
    CRegattaView();
    ~CRegattaView() override;

    // Creates the regatta window (a new tab of the main frame) with the
    // canvas, the fonts from the view-font settings, and takes the next
    // saved state of the document.
    bool OnCreate(wxDocument* doc, long flags) override;
    // Paints the current picture; the bands are painted by the canvas.
    void OnDraw(wxDC* dc) override;
    // Hints of view_hint.h: 0 redraw, 1 picture, 2 race deleted, 3 started
    // (the first race's calls are printed once per document, by its first
    // regatta view, when AutoPrintAll is set), 4 view font changed.
    void OnUpdate(wxView* sender, wxObject* hint) override;
    // Closing one of several windows of a document closes only the window;
    // the last one closes the document (asking to save it).
    bool OnClose(bool deleteWindow) override;

    CRegattaDoc* GetRegattaDoc() const;
    const RegattaViewState& GetViewState() const { return m_model.GetState(); }
    // Takes the document's next saved window state, if one is left, shows
    // its picture in the view selector and redraws.
    void TakeSavedState();

    // The navigation and picture commands, as the menus and the tool bar
    // run them.
    ViewCommandUi GetCommandUi(ViewCommand command) const;
    void RunCommand(ViewCommand command);
    // Moves to race `race`, group `group` of the race picture; the next
    // update draws it.
    void ShowPosition(int race, int group);

    wxScrolledWindow* GetCanvas() const { return m_pCanvas.get(); }
    int GetLineHeight() const { return m_nLineHeight; }
    int GetCharWidth() const { return m_nCharWidth; }
    const wxFont& GetScreenFont(ScreenFont font) const;

private:
    void CreateFonts();
    void UpdateScrollSizes();
    // Shows the current position after any change of it: the scroll range,
    // the picture's name in the view selector, and a redraw.
    void RefreshPicture();
    bool IsFirstRegattaView() const;

    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // "&Zieleinlauf" (result_entry_host.h).
    void OnEnterResult(wxCommandEvent& event);
    void OnUpdateEnterResult(wxUpdateUIEvent& event);
    // The prints through layouts (regatta_print.h).
    void OnPrint(wxCommandEvent& event);
    void OnPrintFinal(wxCommandEvent& event);
    // "&Exportieren...": the standings as HTML pages or text (standings_export.h).
    void OnExport(wxCommandEvent& event);
    // Enables the commands that the main frame disables while no view takes them.
    void OnUpdateEnabled(wxUpdateUIEvent& event);

    RegattaViewModel m_model;
    int m_nLineHeight = 1;
    int m_nCharWidth = 1;
    wxFont m_fontNormal;
    wxFont m_fontBold;
    wxFont m_fontLarge;
    wxWeakRef<wxScrolledWindow> m_pCanvas; // owned by the child frame

    wxDECLARE_DYNAMIC_CLASS(CRegattaView);
    wxDECLARE_EVENT_TABLE();
};
