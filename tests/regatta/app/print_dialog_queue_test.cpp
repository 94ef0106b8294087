// "Drucken..." in the participants dialog, as the user clicks it, through
// GTK's own print dialog into a private CUPS queue: the job reaches the
// queue with every participant; after a print of one page the dialog opens
// with all pages again.
#include "regatta/dialogs/ui/sailor_dlg.h"

#include "platform/profile.h"
#include "regatta/data/regatta.h"
#include "regatta/document/password_store.h"
#include "regatta/document/rizazaz_settings.h"
#include "regatta/document/sailor_database_files.h"
#include "regatta/print/layout_loader.h"
#include "tests/regatta/print/default_layouts.h"
#include "tests/regatta/print/print_fixture.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/print_queue.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>

namespace riz::test {
namespace {

// Answers GTK's print dialog when it shows, once it has found the default
// printer: `choose` may change its settings first (as the user does), and
// sees what the dialog offered.
class PrintDialogAnswer {
public:
    using Choice = std::function<void(GtkPrintUnixDialog*)>;

    explicit PrintDialogAnswer(Choice choose) : choose_(std::move(choose)) {
        source_ = g_timeout_add(100, &PrintDialogAnswer::Poll, this);
    }
    ~PrintDialogAnswer() {
        if (source_)
            g_source_remove(source_);
    }
    PrintDialogAnswer(const PrintDialogAnswer&) = delete;
    PrintDialogAnswer& operator=(const PrintDialogAnswer&) = delete;

    bool Answered() const { return answered_; }

private:
    // Chooses once the dialog has found the queue, and answers once it has
    // (again: new settings make the dialog look for their printer anew).
    static gboolean Poll(gpointer self) {
        auto* answer = static_cast<PrintDialogAnswer*>(self);
        GtkPrintUnixDialog* dialog = FindDialog();
        if (!dialog || !IsQueueSelected(dialog))
            return G_SOURCE_CONTINUE;
        if (!answer->chosen_) {
            answer->choose_(dialog);
            answer->chosen_ = true;
            return G_SOURCE_CONTINUE;
        }
        answer->answered_ = true;
        answer->source_ = 0;
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
        return G_SOURCE_REMOVE;
    }

    static GtkPrintUnixDialog* FindDialog() {
        GList* windows = gtk_window_list_toplevels();
        GtkPrintUnixDialog* found = nullptr;
        for (GList* item = windows; item; item = item->next)
            if (GTK_IS_PRINT_UNIX_DIALOG(item->data) &&
                gtk_widget_get_visible(GTK_WIDGET(item->data)))
                found = GTK_PRINT_UNIX_DIALOG(item->data);
        g_list_free(windows);
        return found;
    }

    static bool IsQueueSelected(GtkPrintUnixDialog* dialog) {
        GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
        return printer && std::string(gtk_printer_get_name(printer)).rfind("RizTest", 0) == 0;
    }

    Choice choose_;
    guint source_ = 0;
    bool chosen_ = false;
    bool answered_ = false;
};

class PrintDialogQueueTest : public QueuePrintTest {
protected:
    void SetUp() override {
        QueuePrintTest::SetUp();
        if (HasFatalFailure())
            return;
        wxXmlResource::Get()->InitAllHandlers();
        CFormElementPtrList layout;
        BuildDefaultLayout("Segler", layout);
        const std::string path = MakeTempFolder() + "/Segler.rep";
        WriteLayoutFile(layout, path);
        riz::AppProfile().WriteProfileString("Layout", "Segler", path);
        regatta.m_strTitle = "Pokal";
        for (int i = 0; i < kSailors; ++i)
            AddPrintSailors(regatta, {{SailorName(i), 0, 0, false}});
    }

    static std::string SailorName(int index) {
        return "Segler" + std::string(1, char('A' + index / 26)) + char('a' + index % 26);
    }

    // Clicks "Drucken..." in the participants dialog and answers the print
    // dialog with `choose`; returns the rows of each page that reached the
    // queue.
    std::vector<std::vector<int>> PrintFromDialog(const PrintDialogAnswer::Choice& choose) {
        CSailorDlg dialog(nullptr, regatta, "", "", services);
        PrintDialogAnswer answer(choose);
        wxCommandEvent click(wxEVT_BUTTON, XRCID("IDC_PRINT"));
        click.SetEventObject(dialog.FindWindow(XRCID("IDC_PRINT")));
        dialog.GetEventHandler()->ProcessEvent(click);
        EXPECT_TRUE(answer.Answered()) << "the print dialog did not show";
        std::vector<std::vector<int>> pages;
        for (const std::string& text : WaitForOneJob(Queue()).pages) {
            pages.emplace_back();
            for (int i = 0; i < kSailors; ++i)
                if (text.find(SailorName(i) + " V") != std::string::npos)
                    pages.back().push_back(i);
        }
        return pages;
    }

    static constexpr int kSailors = 70; // more than a page holds
    MessageBoxRecorder boxes;
    CRegatta regatta;
    SessionPasswordStore passwords;
    RizazazSettings settings{passwords};
    LayoutFileLoader layouts{settings, ""};
    SailorDatabaseFiles databaseFiles{settings, ""};
    SailorDialogServices services{layouts, databaseFiles, settings};
};

std::vector<int> AllOf(const std::vector<std::vector<int>>& pages) {
    std::vector<int> all;
    for (const auto& page : pages) {
        EXPECT_FALSE(page.empty()) << "a page without participants";
        all.insert(all.end(), page.begin(), page.end());
    }
    return all;
}

TEST_F(PrintDialogQueueTest, PrintButtonPrintsEveryParticipantAndTheNextDialogOffersAllPages) {
    std::vector<int> everyone(kSailors);
    for (int i = 0; i < kSailors; ++i)
        everyone[i] = i;

    const auto first = PrintFromDialog([](GtkPrintUnixDialog*) {});
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(AllOf(first), everyone);

    // The user prints page 1 only...
    const auto second = PrintFromDialog([](GtkPrintUnixDialog* dialog) {
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
        gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_RANGES);
        GtkPageRange range{0, 0}; // from 0
        gtk_print_settings_set_page_ranges(settings, &range, 1);
        gtk_print_unix_dialog_set_settings(dialog, settings);
        g_object_unref(settings);
    });
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second.front(), first[0]);

    // ... and the next print offers all pages again.
    GtkPrintPages offered = GTK_PRINT_PAGES_RANGES;
    const auto third = PrintFromDialog([&offered](GtkPrintUnixDialog* dialog) {
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
        offered = gtk_print_settings_get_print_pages(settings);
        g_object_unref(settings);
    });
    EXPECT_EQ(offered, GTK_PRINT_PAGES_ALL);
    EXPECT_EQ(third, first);
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
} // namespace riz::test
