/*
 * Starts a private CUPS scheduler and reads back what it printed. The PrivatePrintQueue
 * constructor writes cupsd's two config files below a per-pid folder, spawns cupsd, waits for its
 * socket and adds a cups-pdf queue. FinishedJobs then parses the cups-pdf log for completed PDFs,
 * and WaitForNewJobs polls it, remembering in seen_ how many jobs earlier calls returned.
 * WaitForOneJob turns the spooled document into a PDF and splits its text into pages, and
 * PrintDirectAndCompare renders the same job through the PDF target and compares words and their
 * sizes taken from pdftotext bounding boxes. QueuePrintTest shares one queue across a suite.
 */
#include "tests/support/print_queue.h"

#include "layout/render/layout_pdf.h"
#include "layout/ui/layout_print_runner.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/cmndata.h>

extern char** environ;

namespace riz::test {

namespace fs = std::filesystem;

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string DocumentAsPdf(const std::string& document, const std::string& folder) {
    // rfind at position 0 only tests the prefix: a document that does not start with the
    // PostScript magic is taken to be a PDF already and returned unchanged.
    if (ReadTextFile(document).rfind("%!PS", 0) != 0)
        return document;
    const std::string pdf = folder + "/document.pdf";
    // An empty path tells the caller that the conversion failed.
    if (std::system(("ps2pdf '" + document + "' '" + pdf + "'").c_str()) != 0)
        return {};
    return pdf;
}

PrivatePrintQueue* QueuePrintTest::queue_ = nullptr;

void QueuePrintTest::SetUpTestSuite() {
    // Created once, before the suite's first test, so every test of the suite prints into the same
    // scheduler and its job counter.
    queue_ = new PrivatePrintQueue;
}

void QueuePrintTest::TearDownTestSuite() {
    delete queue_;
    queue_ = nullptr;
}

void QueuePrintTest::SetUp() {
    // ASSERT ends the test here, so no test goes on to print when the queue did not start.
    ASSERT_TRUE(queue_->Running()) << queue_->Problem();
}

ArrivedJob WaitForOneJob(PrivatePrintQueue& queue) {
    ArrivedJob arrived;
    // Returns only jobs that finished since the last wait; the size check catches both a timeout
    // (none) and a print that sent more than one job.
    const auto jobs = queue.WaitForNewJobs(1);
    EXPECT_EQ(jobs.size(), 1u) << "no job reached the queue";
    if (jobs.empty())
        return arrived;
    arrived.job = jobs.front();
    // A fresh folder per job keeps its converted document.pdf from overwriting an earlier one.
    arrived.document = DocumentAsPdf(arrived.job.document, MakeTempFolder());
    arrived.pages = PdfPageTexts(arrived.document);
    // The PDF cups-pdf wrote must have as many pages as the text pdftotext read from the document
    // the program handed over.
    EXPECT_EQ(PdfPageCount(arrived.job.pdf), int(arrived.pages.size()))
        << "the queue printed the pages it was handed";
    return arrived;
}

ArrivedJob PrintDirectAndCompare(PrivatePrintQueue& queue, const std::string& title,
                                 const LayoutPrintout::Builder& build) {
    wxPrintData printData;
    EXPECT_TRUE(RunLayoutPrint(nullptr, printData, wxString::FromUTF8(title), build,
                               LayoutPrintMode::Direct));
    ArrivedJob arrived = WaitForOneJob(queue);
    // Id 0 is the default of an ArrivedJob that got no job, so there is nothing to compare.
    if (arrived.job.id == 0)
        return arrived;
    ExpectTextNotPicture(arrived.document);
    // The builder is run again to get the same job, which is rendered at the printer's resolution
    // so that rows break onto the same pages in both PDFs.
    LayoutPrintJob job = build();
    const std::string target = MakeTempFolder() + "/target.pdf";
    EXPECT_EQ(PrintJobToPdf(job, target, kPrinterDotsPerInch), int(arrived.pages.size()))
        << "the queue's pages are the pages the program counts";
    ExpectSameTextAsPdfTarget(arrived.document, target);
    return arrived;
}

void ExpectTextNotPicture(const std::string& pdf) {
    const std::string fonts = RunCapture("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("Liberation"), std::string::npos) << fonts;
    // Header lines only: no picture at all, let alone a page-sized one.
    const std::string images = RunCapture("pdfimages -list '" + pdf + "'");
    // pdfimages -list prints two header lines and then one line per image, so a third newline
    // means the PDF holds at least one picture.
    EXPECT_LE(std::count(images.begin(), images.end(), '\n'), 2) << images;
}

std::vector<std::string> PdfPageTexts(const std::string& pdf) {
    const std::string text = RunCapture("pdftotext -layout '" + pdf + "' -");
    std::vector<std::string> pages;
    std::size_t start = 0;
    // pdftotext ends each page with a form feed; text after the last one is dropped. For example
    // "a\fb\f" gives the pages "a" and "b".
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

namespace {

struct PrintedWord {
    std::string text;
    double size = 0; // across the text: the font's ascent plus descent, in points
};

// The words of each page of a PDF in reading order (pdftotext -bbox).
std::vector<std::vector<PrintedWord>> PdfPageWords(const std::string& pdf) {
    const std::string boxes = RunCapture("pdftotext -bbox '" + pdf + "' -");
    static const std::regex item("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                 "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<std::vector<PrintedWord>> pages;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), item);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // Only the "<page " branch of the regex leaves the word group unmatched, so such a match
        // opens a new page; words before any page are skipped.
        if (!m[5].matched) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        const double width = std::stod(m[3]) - std::stod(m[1]);
        const double height = std::stod(m[4]) - std::stod(m[2]);
        // Across the text is the shorter side of a word of three glyphs or
        // more, whichever way the page is turned; shorter words are left out.
        if (m[5].length() < 3)
            continue;
        // The shorter side of the box is the text's height either way: a box 30 wide and 12 tall,
        // or 12 wide and 30 tall on a turned page, gives 12.
        pages.back().push_back({m[5], std::min(width, height)});
    }
    return pages;
}

} // namespace

void ExpectSameTextAsPdfTarget(const std::string& printed, const std::string& target) {
    const auto printedPages = PdfPageWords(printed);
    const auto targetPages = PdfPageWords(target);
    // Pages are compared by index below, so differing counts stop the check here.
    ASSERT_EQ(printedPages.size(), targetPages.size()) << "pages";
    for (std::size_t page = 0; page < targetPages.size(); ++page) {
        const auto& got = printedPages[page];
        const auto& want = targetPages[page];
        // A target page without words would make the word comparison pass trivially.
        ASSERT_FALSE(want.empty()) << "page " << page + 1 << " of the PDF target has no text";
        std::vector<std::string> gotWords;
        std::vector<std::string> wantWords;
        for (const PrintedWord& word : got)
            gotWords.push_back(word.text);
        for (const PrintedWord& word : want)
            wantWords.push_back(word.text);
        EXPECT_EQ(gotWords, wantWords) << "page " << page + 1;
        // Sizes are compared word by word over the shorter list: 11.8 against 12 is a ratio of
        // 0.983 and passes, 11.7 against 12 is 0.975 and fails.
        for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
            EXPECT_NEAR(got[i].size / want[i].size, 1.0, 0.02)
                << "page " << page + 1 << ", \"" << want[i].text << "\"";
    }
}

namespace {

void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool Run(const std::string& command) {
    // True only when the shell reports exit status 0.
    return std::system(command.c_str()) == 0;
}

// Whether a connection to the socket at `path` is accepted.
bool Accepts(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has to hold the path plus its terminating NUL, which the memcpy below copies too; a
    // longer path cannot be connected to at all.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0)
        return false;
    // connect succeeds only once cupsd has bound and listens on the socket.
    const bool accepted =
        connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return accepted;
}

} // namespace

PrivatePrintQueue::PrivatePrintQueue() {
    const int pid = int(getpid());
    // The pid names both the folder and the queue, so test binaries running at once get different
    // ones.
    folder_ = (fs::current_path() / ("cups-" + std::to_string(pid))).string();
    queue_ = "RizTest" + std::to_string(pid);
    // cups-pdf reads its settings from /etc/cups only; its log is per queue.
    backendLog_ = "/var/log/cups/cups-pdf-" + queue_ + "_log";
    // Without root the constructor stops before creating anything; running_ stays false and
    // problem_ says why.
    if (geteuid() != 0) {
        problem_ = "the private print queue needs root";
        return;
    }
    // Clears whatever an earlier run with the same pid left behind.
    fs::remove_all(folder_);
    for (const char* sub : {"root", "spool/tmp", "log", "cache", "state"})
        fs::create_directories(folder_ + "/" + sub);
    // The scheduler (user lp) must reach its spool below the build folder.
    for (fs::path p = folder_; p != p.parent_path(); p = p.parent_path())
        fs::permissions(p, fs::perms::others_exec, fs::perm_options::add);
    // Every path the scheduler writes to points below folder_, so nothing is shared with the
    // system's own scheduler.
    WriteTextFile(folder_ + "/root/cups-files.conf",
                  "ServerRoot " + folder_ + "/root\nRequestRoot " + folder_ + "/spool\nTempDir " +
                      folder_ + "/spool/tmp\nCacheDir " + folder_ + "/cache\nStateDir " + folder_ +
                      "/state\nErrorLog " + folder_ + "/log/error_log\nAccessLog " + folder_ +
                      "/log/access_log\nPageLog " + folder_ +
                      "/log/page_log\nUser lp\nGroup lp\nSystemGroup root\n");
    // cupsd listens only on the socket in folder_; PreserveJobFiles keeps the spooled documents
    // that FinishedJobs names, and LogLevel debug fills the log SchedulerLog returns.
    WriteTextFile(folder_ + "/root/cupsd.conf",
                  "Listen " + folder_ +
                      "/sock\nLogLevel debug\nPreserveJobFiles Yes\n"
                      "Browsing No\nWebInterface No\nDefaultAuthType None\n"
                      "<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
    // cups-pdf names its files by title and job id, in one folder for every
    // scheduler: job ids of their own keep them apart.
    WriteTextFile(folder_ + "/cache/job.cache", "# Job cache file for CUPS v2.4.2\nNextJobId " +
                                                    std::to_string(1000 * (pid % 1000000) + 1) +
                                                    "\n");

    const std::string config = folder_ + "/root/cupsd.conf";
    const std::string files = folder_ + "/root/cups-files.conf";
    // -f keeps cupsd in the foreground, so pid_ is the scheduler itself, which the destructor
    // signals and waits for.
    const char* argv[] = {"/usr/sbin/cupsd", "-f",   "-c", config.c_str(), "-s",
                          files.c_str(),     nullptr};
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        pid_ = -1;
        problem_ = "cupsd cannot be started";
        return;
    }
    const std::string socket = folder_ + "/sock";
    // Set before the wait so that lpadmin below and the program's own prints reach this scheduler.
    setenv("CUPS_SERVER", socket.c_str(), 1);
    bool ended = false;
    const bool listening = WaitUntil([&] {
        // WNOHANG reaps a cupsd that has already exited, which ends the wait at once instead of
        // polling the socket until the time runs out.
        ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
        return ended || Accepts(socket);
    });
    if (ended)
        pid_ = -1;
    if (ended || !listening) {
        problem_ = "cupsd does not listen on its socket";
        return;
    }
    // lpadmin -p adds the queue with the cups-pdf backend and its PPD, -E enables it, and -d makes
    // it the default printer.
    if (!Run("lpadmin -p " + queue_ +
             " -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null") ||
        !Run("lpadmin -d " + queue_)) {
        problem_ = "the cups-pdf queue cannot be added";
        return;
    }
    // The log file is named after this queue; removing it means only this scheduler's jobs are
    // parsed later.
    fs::remove(backendLog_);
    running_ = true;
}

PrivatePrintQueue::~PrivatePrintQueue() {
    if (pid_ > 0) {
        // SIGTERM and then a blocking waitpid make sure cupsd has exited before its files are
        // removed.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // The PDFs the backend reported and its log are removed along with the scheduler.
    for (const Job& job : FinishedJobs())
        fs::remove(job.pdf);
    fs::remove(backendLog_);
}

std::vector<PrivatePrintQueue::Job> PrivatePrintQueue::FinishedJobs() const {
    // The backend logs each output file, then that the PDF is finished.
    std::vector<Job> jobs;
    std::istringstream log(ReadTextFile(backendLog_));
    const std::string created = "output filename created: ";
    const std::string finished = "PDF creation successfully finished";
    std::string line;
    std::string pdf;
    while (std::getline(log, line)) {
        // A "created" line remembers the output file; the next "finished" line turns it into a
        // job, and a "finished" line with no file remembered is ignored.
        if (auto at = line.find(created); at != std::string::npos)
            pdf = line.substr(at + created.size());
        else if (line.find(finished) != std::string::npos && !pdf.empty()) {
            Job job;
            job.pdf = pdf;
            const auto idAt = pdf.rfind("job_");
            // The id is the number after the last "job_" in the file name, read by atoi; a name
            // without it gives id 0.
            job.id = idAt == std::string::npos ? 0 : std::atoi(pdf.c_str() + idAt + 4);
            char name[32];
            // %05d pads only to five digits, so with NextJobId set from the pid, job 4242001 is
            // spooled as /spool/d4242001-001.
            std::snprintf(name, sizeof name, "/spool/d%05d-001", job.id);
            job.document = folder_ + name;
            jobs.push_back(job);
            pdf.clear();
        }
    }
    return jobs;
}

std::vector<PrivatePrintQueue::Job> PrivatePrintQueue::WaitForNewJobs(std::size_t count) {
    std::vector<Job> jobs;
    WaitUntil([&] {
        jobs = FinishedJobs();
        // seen_ counts the jobs earlier calls returned, so this waits for `count` more than those.
        return jobs.size() >= seen_ + count;
    });
    // min keeps the start within the list when fewer jobs are logged than were seen.
    std::vector<Job> fresh(jobs.begin() + std::ptrdiff_t(std::min(seen_, jobs.size())), jobs.end());
    // Every logged job counts as seen from now on, so the next call returns only later ones.
    seen_ = jobs.size();
    return fresh;
}

std::string PrivatePrintQueue::SchedulerLog() const {
    // The error log path is the one written into cups-files.conf.
    return ReadTextFile(folder_ + "/log/error_log");
}

} // namespace riz::test
