// What the print preview shows of a three-page lying table, page by page,
// against the PDF target's PNG of each page: the rows stand at the same
// place relative to the page. Shared by the binary without a printer and the
// one with a private print queue.
#pragma once

namespace riz::test {

// Opens the preview through the print runner, paints each page as its canvas
// paints it and compares a few regions of the page with the PNG.
void ExpectPreviewPagesAsPdfTarget();

} // namespace riz::test
