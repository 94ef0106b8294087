// The line element's dialog: both end points and the colour.
#pragma once

#include "platform/geometry.h"

#include <wx/dialog.h>

class CFormLine;

class CFormLineDlg : public wxDialog {
public:
    explicit CFormLineDlg(wxWindow* parent);

    // The dialog filled from `element`; only OK writes the values back.
    static bool Edit(wxWindow* parent, CFormLine& element);

    bool TransferDataToWindow() override;
    // Refuses a coordinate that is not a whole number.
    bool TransferDataFromWindow() override;

    int m_nStartX = 0;
    int m_nStartY = 0;
    int m_nEndX = 0;
    int m_nEndY = 0;
    riz::Colour m_colour = 0;

private:
    void ExchangeCoordinates(bool saving);
    void OnColour(wxCommandEvent& event);
};
