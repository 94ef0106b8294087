// A private CUPS scheduler for one test binary: its own server root, spool,
// logs and socket in the binary's build folder, with a cups-pdf queue as the
// default printer, so binaries that print run side by side. Needs root (as
// CI runs) and Debian's cups and printer-driver-cups-pdf.
#pragma once

#include "layout/ui/layout_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <vector>

namespace riz::test {

class PrivatePrintQueue {
public:
    // Starts cupsd in `<working folder>/cups-<pid>`, sets CUPS_SERVER to its
    // socket and adds the default queue; Running() says whether it worked.
    PrivatePrintQueue();
    ~PrivatePrintQueue();
    PrivatePrintQueue(const PrivatePrintQueue&) = delete;
    PrivatePrintQueue& operator=(const PrivatePrintQueue&) = delete;

    bool Running() const { return running_; }
    // Why the queue did not start.
    const std::string& Problem() const { return problem_; }

    // One finished job: the document the program handed to CUPS (kept in
    // the spool folder), and the PDF the queue wrote.
    struct Job {
        int id = 0;
        std::string document;
        std::string pdf;
    };
    // Waits (generously) until `count` jobs more than before have finished
    // and returns those; fewer when the time runs out.
    std::vector<Job> WaitForNewJobs(std::size_t count);
    // The scheduler's log (LogLevel debug: every job's options).
    std::string SchedulerLog() const;

private:
    std::vector<Job> FinishedJobs() const;

    std::string folder_;
    std::string queue_;
    std::string backendLog_;
    pid_t pid_ = -1;
    bool running_ = false;
    std::string problem_;
    std::size_t seen_ = 0;
};

// A suite of tests that print into one private queue, started before its
// first test and stopped after its last; a test fails at once when the queue
// did not start.
class QueuePrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static PrivatePrintQueue& Queue() { return *queue_; }

private:
    static PrivatePrintQueue* queue_;
};

// A job a print sent: as the queue finished it, the document handed to CUPS
// as a PDF, and that document's text page by page.
struct ArrivedJob {
    PrivatePrintQueue::Job job;
    std::string document;
    std::vector<std::string> pages;
};

// Waits for the one job a print sends and expects the queue's PDF to have
// the pages of the document handed over. Empty (job id 0) when no job
// arrived.
ArrivedJob WaitForOneJob(PrivatePrintQueue& queue);

// Prints the job `build` makes without a dialog and expects it to arrive as
// text, not pictures, with the pages the PDF target prints of the same job
// and on each the same text in the same size.
ArrivedJob PrintDirectAndCompare(PrivatePrintQueue& queue, const std::string& title,
                                 const LayoutPrintout::Builder& build);

// Expects the PDF's text in fonts and no picture in it at all.
void ExpectTextNotPicture(const std::string& pdf);

// The resolution of GTK's printer DC at wx's default print quality (high):
// the PDF target prints in it too, so that rows measured in whole dots
// break pages alike.
inline constexpr int kPrinterDotsPerInch = 1200;

// The file as one string (empty when it cannot be read).
std::string ReadTextFile(const std::string& path);

// A document handed to CUPS as a PDF: GTK may hand over PostScript, which is
// converted with ps2pdf into `folder`.
std::string DocumentAsPdf(const std::string& document, const std::string& folder);

// The text of each page of a PDF (pdftotext -layout).
std::vector<std::string> PdfPageTexts(const std::string& pdf);

// Expects the same words on each page of both PDFs, in the same order, and
// each word's font as large (to 2 %): the printer got the text of the PDF
// target in the same size. (Widths may differ a little: the printer kerns.)
void ExpectSameTextAsPdfTarget(const std::string& printed, const std::string& target);

} // namespace riz::test
