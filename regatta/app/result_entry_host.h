// The result-entry command of one regatta view: ResultEntry with the result
// dialog, the view's position, and the steps and services of the view's
// document.
#pragma once

#include "regatta/document/result_entry.h"

class CRegattaView;

class ResultEntryViewHost : public ResultEntryHost {
public:
    // The view is not owned and must outlive the host.
    explicit ResultEntryViewHost(CRegattaView& view) : m_view(view) {}

    // The command for the group the view shows.
    void Run();
    // Its enablement.
    bool CanRun() const;

    RegattaDialogResult EnterResult(CTurn& turn, CTurnGroup& group,
                                    ResultEntryChoice& choice) override;
    void ShowPosition(int race, int group) override;

private:
    CRegattaView& m_view;
};
