// "Strafpunkte": edits the regatta's five penalty additions. The caller
// passes them in PenaltyCode order (DNS, DNF, FIDRO, DSQ, DND) and takes
// GetPenalties() back after OK. A field that holds no whole number keeps the
// dialog open with a message. The placement is kept as "PenaltiesDialog".
#pragma once

#include <wx/dialog.h>

#include <array>
#include <cstdint>

class wxTextCtrl;

class CPenaltiesDlg : public wxDialog {
public:
    using Penalties = std::array<std::int32_t, 5>;

    CPenaltiesDlg(wxWindow* parent, const Penalties& penalties);
    // Stores the placement.
    ~CPenaltiesDlg() override;

    const Penalties& GetPenalties() const { return penalties_; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The field of penalty code `code` (1 DNS ... 5 DND), for tests.
    wxTextCtrl* GetEdit(int code) const { return edits_[static_cast<std::size_t>(code - 1)]; }

private:
    Penalties penalties_;
    std::array<wxTextCtrl*, 5> edits_; // in PenaltyCode order
};
