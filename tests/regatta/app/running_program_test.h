// Shared set-up of the tests that drive the running program under a display:
// the event pump and a fixture that starts the program once per suite
// without a file, hands the documents a test's own services when it asks,
// and closes every document unsaved after each test.
#pragma once

#include "regatta/app/child_frame.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/app/secret_service_store.h"
#include "tests/support/gui_test_runner.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <memory>
#include <string>

namespace riz::test {

// The program started once for the whole suite, with the passwords kept for
// the session only; one main frame serves all tests of the suite.
class RunningProgramTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        wxGetApp().SetPasswordStore(std::make_unique<SessionPasswordStore>());
        ASSERT_TRUE(wxGetApp().Start({}));
        Pump();
    }
    static void TearDownTestSuite() {
        wxGetApp().GetMainFrame()->Destroy();
        Pump();
        wxGetApp().Shutdown();
    }
    // Closes every document without saving; later documents get the
    // program's own services again.
    void TearDown() override {
        CloseAllDocuments();
        wxGetApp().GetRegattaTemplate()->SetServices(wxGetApp().GetServices());
    }

    static void CloseAllDocuments() {
        wxDocManager* manager = wxGetApp().GetDocManager();
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
        Pump();
    }

    // The documents opened from now on are handed `services` (whose parts
    // must outlive the test) in place of the program's own.
    void HandServicesToNewDocuments(const RegattaServices& services) {
        wxGetApp().GetRegattaTemplate()->SetServices(services);
    }

    CMainFrame& Frame() { return *wxGetApp().GetMainFrame(); }

    // Chooses command `id` through the main frame's menu.
    void RunCommand(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        Frame().ProcessWindowEvent(event);
        Pump();
    }

    // How the active regatta window names its picture after the update pass
    // that runs before a menu opens: the items of "&Ansicht" that carry a
    // mark, then the view selector's text ("Läufe | Läufe").
    std::string NamedPicture() {
        Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
        std::string named;
        for (int id : {ID_VIEW_STANDINGS, ID_VIEW_TURNS})
            if (wxMenuItem* item = Frame().GetMenuBar()->FindItem(id);
                item && item->IsCheckable() && item->IsChecked())
                named += item->GetItemLabelText().utf8_string() + " ";
        CChildFrame* window = Frame().GetActiveRegattaWindow();
        if (!window)
            return named + "| no regatta window";
        return named + "| " + window->GetViewSelector()->GetStringSelection().utf8_string();
    }

    // Whether the main frame enables command `id` now.
    bool IsEnabled(int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(&Frame());
        Frame().ProcessWindowEvent(event);
        return !event.GetSetEnabled() || event.GetEnabled();
    }
};

} // namespace riz::test
