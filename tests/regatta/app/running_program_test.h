// Shared set-up of the tests that drive the running program under a display:
// the event pump and a fixture that starts the program once per suite
// without a file and closes every document unsaved after each test.
#pragma once

#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_app.h"
#include "regatta/app/secret_service_store.h"

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/utils.h>

#include <filesystem>
#include <memory>
#include <string>

namespace riz::test {

// Lets posted events, idle handlers and GTK drawing run, `rounds` times with
// a short sleep in between; a no-op where an event loop is already yielding.
inline void Pump(int rounds = 20) {
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

#ifdef RIZ_BUILD_DIR
// Saves the window as the X server shows it into <build>/screenshots, read
// back by ImageMagick's `import` (a GTK 3 blit of the screen gives stale
// pixels). Skipped without `import`; for people to look at, not checked.
inline void SaveScreenshot(wxWindow& window, const std::string& name) {
    window.Raise();
    window.Refresh();
    window.Update();
    Pump(100);
    if (!wxFileExists("/usr/bin/import"))
        return;
    const std::string folder = std::string(RIZ_BUILD_DIR) + "/screenshots";
    std::filesystem::create_directories(folder);
    const wxRect rect = window.GetScreenRect();
    const std::string crop = std::to_string(rect.width) + "x" + std::to_string(rect.height) + "+" +
                             std::to_string(rect.x) + "+" + std::to_string(rect.y);
    const std::string path = folder + "/" + name;
    const char* const argv[] = {"/usr/bin/import", "-window",    "root", "-crop",
                                crop.c_str(),      path.c_str(), nullptr};
    EXPECT_EQ(wxExecute(argv, wxEXEC_SYNC), 0) << path;
}
#endif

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
    // Closes every document without saving.
    void TearDown() override {
        wxDocManager* manager = wxGetApp().GetDocManager();
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
        Pump();
    }

    CMainFrame& Frame() { return *wxGetApp().GetMainFrame(); }

    // Chooses command `id` through the main frame's menu.
    void RunCommand(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        Frame().ProcessWindowEvent(event);
        Pump();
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
