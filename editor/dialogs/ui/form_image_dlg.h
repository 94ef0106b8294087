// The picture element's dialog: the file, the size in layout units and as
// percentages of the picture's pixel size (each kept in step with the other
// while typing), and the helper-picture flag.
#pragma once

#include "editor/core/form_image_dialog_model.h"

#include <wx/dialog.h>

#include <string>

class CFormImage;

class CFormImageDlg : public wxDialog {
public:
    // `layoutPath` is the layout's file (empty while it has none), near which
    // the file dialog of "..." starts.
    CFormImageDlg(wxWindow* parent, const CFormImage& element, std::string layoutPath);

    // The dialog filled from `element`; only OK writes the values back (and
    // loads another picture file).
    static bool Edit(wxWindow* parent, CFormImage& element, const std::string& layoutPath);

    bool TransferDataToWindow() override;
    // Refuses a width or height that is not a whole number.
    bool TransferDataFromWindow() override;

    const FormImageDialogModel& GetModel() const { return m_model; }

private:
    // The fields into the model as typed; unreadable numbers read as 0.
    void ReadFields();
    void OnSizeChanged(wxCommandEvent& event);
    void OnPercentChanged(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);

    FormImageDialogModel m_model;
    std::string m_strLayoutPath;
    // Off while the fields typed in are not to be rewritten.
    bool m_bSizeExchange = true;
    bool m_bPercentExchange = true;
};
