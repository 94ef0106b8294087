// "Drucken..." in the participants dialog, as the user clicks it, through
// GTK's own print dialog into a private CUPS queue: the job reaches the
// queue with every participant; after a print of one page the dialog opens
// with all pages again.
#include "regatta/dialogs/ui/sailor_dlg.h"

#include "layout/render/layout_pdf.h"
#include "layout/ui/layout_print_runner.h"
#include "platform/profile.h"
#include "regatta/data/regatta.h"
#include "regatta/database/sailor_database_files.h"
#include "regatta/dialogs/sailor_list_model.h"
#include "regatta/print/layout_loader.h"
#include "regatta/settings/password_store.h"
#include "regatta/settings/rizazaz_settings.h"
#include "tests/regatta/print/default_layouts.h"
#include "tests/regatta/print/print_fixture.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/native_dialog_watch.h"
#include "tests/support/pdf_text.h"
#include "tests/support/print_queue.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/print.h>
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

// Sets pages `first` to `last` (from 1) in the dialog's print settings.
PrintDialogAnswer::Choice ChoosePagesInTheSettings(int first, int last) {
    return [first, last](GtkPrintUnixDialog* dialog) {
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
        gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_RANGES);
        GtkPageRange range{first - 1, last - 1}; // GTK counts from 0
        gtk_print_settings_set_page_ranges(settings, &range, 1);
        gtk_print_unix_dialog_set_settings(dialog, settings);
        g_object_unref(settings);
    };
}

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
    const auto second = PrintFromDialog(ChoosePagesInTheSettings(1, 1));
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

// Pages chosen in the dialog: the queue gets exactly those pages, each with
// the words of the PDF target's page; a range without any page of the print
// starts no job and says so.

// The page-range entry of GTK's print dialog and the radio button beside it
// in its grid row ("Seiten:").
struct PageRangeWidgets {
    GtkEntry* entry = nullptr;
    GtkToggleButton* radio = nullptr;
};

int GridRow(GtkWidget* child) {
    int row = -1;
    gtk_container_child_get(GTK_CONTAINER(gtk_widget_get_parent(child)), child, "top-attach", &row,
                            nullptr);
    return row;
}

PageRangeWidgets FindPageRange(GtkPrintUnixDialog* dialog) {
    const std::vector<GtkWidget*> widgets = riz::test::WidgetsInside(GTK_WIDGET(dialog));
    for (GtkWidget* entry : widgets) {
        // A plain entry: spin buttons are entries too.
        if (G_OBJECT_TYPE(entry) != GTK_TYPE_ENTRY || !GTK_IS_GRID(gtk_widget_get_parent(entry)))
            continue;
        for (GtkWidget* radio : widgets)
            if (GTK_IS_RADIO_BUTTON(radio) &&
                gtk_widget_get_parent(radio) == gtk_widget_get_parent(entry) &&
                GridRow(radio) == GridRow(entry))
                return {GTK_ENTRY(entry), GTK_TOGGLE_BUTTON(radio)};
    }
    return {};
}

// Types `pages` into the dialog's page range, as the user does.
PrintDialogAnswer::Choice TypePages(const std::string& pages) {
    return [pages](GtkPrintUnixDialog* dialog) {
        const PageRangeWidgets range = FindPageRange(dialog);
        ASSERT_TRUE(range.entry && range.radio) << "no page range in the print dialog";
        gtk_toggle_button_set_active(range.radio, TRUE);
        gtk_entry_set_text(range.entry, pages.c_str());
    };
}

// Pages `pages` (from 1) of a PDF as a PDF of their own in `folder`.
std::string PdfPages(const std::string& pdf, const std::vector<int>& pages,
                     const std::string& folder) {
    std::string unite = "pdfunite";
    for (int page : pages) {
        const std::string single = folder + "/page" + std::to_string(page) + ".pdf";
        const std::string number = std::to_string(page);
        RunCapture("pdfseparate -f " + number + " -l " + number + " '" + pdf + "' '" + single +
                   "'");
        if (pages.size() == 1)
            return single;
        unite += " '" + single + "'";
    }
    const std::string united = folder + "/pages.pdf";
    RunCapture(unite + " '" + united + "'");
    return united;
}

// Three pages of participants (50 more named `name`), on a layout
// without the clock's text, so the PDF target printed afterwards shows the
// same words; `target` is that PDF.
struct ThreePages {
    std::shared_ptr<CFormElementPtrList> layout = std::make_shared<CFormElementPtrList>();
    std::string target;
};

ThreePages AddThreePages(CRegatta& regatta, std::string (*name)(int), int sailors,
                         const RizazazSettings& settings) {
    for (int i = sailors; i < sailors + 50; ++i)
        AddPrintSailors(regatta, {{name(i), 0, 0, false}});
    ThreePages three;
    BuildDefaultLayout("Segler", *three.layout);
    for (const auto& element : three.layout->Elements())
        if (auto* text = dynamic_cast<CFormText*>(element.get());
            text && text->m_strText.find("[Uhrzeit]") != std::string::npos)
            text->m_strText = "Stand";
    const std::string folder = MakeTempFolder();
    WriteLayoutFile(*three.layout, folder + "/Segler.rep");
    riz::AppProfile().WriteProfileString("Layout", "Segler", folder + "/Segler.rep");
    LayoutPrintJob job =
        SailorListModel(regatta).BuildPrintJob(three.layout, settings.GetPrintClasses());
    three.target = folder + "/target.pdf";
    EXPECT_EQ(PrintJobToPdf(job, three.target, kPrinterDotsPerInch), 3);
    return three;
}

// The next job in the queue holds the target's pages `pages`, no other.
void ExpectNextJobHasPages(PrivatePrintQueue& queue, const std::string& target,
                           const std::vector<int>& pages) {
    const auto jobs = queue.WaitForNewJobs(1);
    ASSERT_EQ(jobs.size(), 1u) << "one job reaches the queue";
    const std::string folder = MakeTempFolder();
    const std::string document = DocumentAsPdf(jobs.front().document, folder);
    EXPECT_EQ(PdfPageCount(jobs.front().pdf), int(pages.size()));
    ExpectSameTextAsPdfTarget(document, PdfPages(target, pages, folder));
}

TEST_F(PrintDialogQueueTest, ChosenPagesReachTheQueueExactly) {
    const ThreePages three = AddThreePages(regatta, &SailorName, kSailors, settings);
    ASSERT_FALSE(HasFailure()) << "three pages of participants";

    struct Case {
        const char* what;
        PrintDialogAnswer::Choice choose;
        std::vector<int> pages; // none: no job, a message instead
    };
    const Case cases[] = {
        {"2-3 typed", TypePages("2-3"), {2, 3}},
        {"2-3 in the settings", ChoosePagesInTheSettings(2, 3), {2, 3}},
        {"3 typed", TypePages("3"), {3}},
        {"4-5 typed", TypePages("4-5"), {}},
        {"1,3 typed", TypePages("1,3"), {1, 3}},
        {"1-1 typed", TypePages("1-1"), {1}},
        {"all pages",
         [](GtkPrintUnixDialog* dialog) {
             // The print has no current page to offer.
             EXPECT_EQ(gtk_print_unix_dialog_get_current_page(dialog), -1);
         },
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        CSailorDlg dialog(nullptr, regatta, "", "", services);
        PrintDialogAnswer answer(c.choose);
        wxCommandEvent click(wxEVT_BUTTON, XRCID("IDC_PRINT"));
        click.SetEventObject(dialog.FindWindow(XRCID("IDC_PRINT")));
        dialog.GetEventHandler()->ProcessEvent(click);
        ASSERT_TRUE(answer.Answered()) << "the print dialog did not show";
        if (c.pages.empty()) {
            // Seen as no job by the next case's count of new jobs.
            ASSERT_EQ(boxes.Shown().size(), 1u) << "nothing printed and nothing said";
            EXPECT_NE(boxes.Shown().front().text.find("3 Seiten"), std::string::npos)
                << boxes.Shown().front().text;
            continue;
        }
        EXPECT_TRUE(boxes.Shown().empty());
        ExpectNextJobHasPages(Queue(), three.target, c.pages);
    }
}

TEST_F(PrintDialogQueueTest, PrintFromThePreviewPrintsTheChosenPages) {
    const ThreePages three = AddThreePages(regatta, &SailorName, kSailors, settings);
    ASSERT_FALSE(HasFailure()) << "three pages of participants";
    const auto previews = [] {
        std::vector<wxPreviewFrame*> frames;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame && frame->IsShown())
                frames.push_back(frame);
        return frames;
    };
    ASSERT_TRUE(previews().empty());
    wxPrintData printData;
    ASSERT_TRUE(RunLayoutPrint(
        nullptr, printData, "Teilnehmer",
        [&] {
            return SailorListModel(regatta).BuildPrintJob(three.layout, settings.GetPrintClasses());
        },
        LayoutPrintMode::Preview));
    ASSERT_EQ(previews().size(), 1u);
    wxPreviewFrame* frame = previews().front();

    // The preview's print button, answered with pages 2-3 in GTK's dialog.
    PrintDialogAnswer answer(TypePages("2-3"));
    wxCommandEvent click(wxEVT_BUTTON, wxID_PREVIEW_PRINT);
    frame->GetControlBar()->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(answer.Answered()) << "the print dialog did not show";
    ExpectNextJobHasPages(Queue(), three.target, {2, 3});
    EXPECT_TRUE(boxes.Shown().empty());
    frame->Close(true);
}

} // namespace
} // namespace riz::test
