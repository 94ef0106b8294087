#include "tests/support/gui_test_runner.h"

#include "tests/support/dialog_checks.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <cstdlib>

namespace riz::test {

namespace {

// A failed wx assertion fails the running test instead of showing a modal
// dialog that nobody answers.
void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& cond,
                  const wxString& message) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assertion failed in " << function << ": " << cond << " " << message;
}

// The system's language is not German here, so that a text of the program
// that follows it (GTK's stock buttons, say) shows up in English; wx's own
// texts are German as in the programs.
void UseEnglishSystemAndGermanWxTexts() {
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);
}

} // namespace

int RunGuiTests(int argc, char** argv, wxApp* app) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        delete app;
        return RUN_ALL_TESTS();
    }
    SetUpTestEnvironment();
    UseEnglishSystemAndGermanWxTexts();
    wxSetAssertHandler(FailOnAssert);
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv))
        return 2;
    // wx's own log messages go to the test's output: the window target
    // would show them in a modal box that nobody answers.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    InstallDialogChecks();
    int result = 2;
    if (wxTheApp->CallOnInit()) {
        result = RUN_ALL_TESTS();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}

void Pump(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Pump(1);
    }
    return true;
}

} // namespace riz::test
