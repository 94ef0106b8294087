// The result-entry command of one regatta view: ResultEntry with the result
// dialog, the view's position, the program's print settings and the steps
// of the view's document.
#pragma once

#include "regatta/document/result_entry.h"

class CRegattaView;

class ResultEntryViewHost : public ResultEntryHost {
public:
    // The view is not owned and must outlive the host.
    explicit ResultEntryViewHost(CRegattaView& view) : m_view(view) {}

    // The command for the group the view shows, with the installed automatic
    // prints.
    void Run();
    // Its enablement.
    bool CanRun() const;

    RegattaDialogResult EnterResult(CTurn& turn, CTurnGroup& group,
                                    ResultEntryChoice& choice) override;
    void ShowPosition(int race, int group) override;
    bool IsAutoPrintAllSet() const override;
    bool GetAutoPrint() const override;
    void SetAutoPrint(bool print) override;

private:
    CRegattaView& m_view;
};
