/*
 * Runs shell commands and gathers their standard output; PdfPageCount reads pdfinfo's output this
 * way and parses its page line.
 */
#include "tests/support/pdf_text.h"

#include <array>
#include <cstdio>

namespace riz::test {

std::string RunCapture(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

int PdfPageCount(const std::string& path) {
    const std::string info = RunCapture("pdfinfo '" + path + "'");
    const auto at = info.find("Pages:");
    // stoi skips the spaces after "Pages:", so a line "Pages:   3" gives 3; output without that
    // label gives -1.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

} // namespace riz::test
