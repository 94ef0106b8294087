// Reads printed PDFs back for the print tests with the poppler tools
// (pdftotext, pdfinfo) run as shell commands.
#pragma once

#include <string>

namespace riz::test {

// Standard output of a shell command; empty when it cannot be started.
std::string RunCapture(const std::string& command);

// The page count pdfinfo reports for the PDF at `path`; -1 without one.
int PdfPageCount(const std::string& path);

} // namespace riz::test
