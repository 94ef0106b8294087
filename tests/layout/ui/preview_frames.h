// The print preview a print opened, found among the top-level windows, and
// its pages painted as its canvas paints them.
#pragma once

#include <vector>
#include <wx/image.h>

class wxPreviewFrame;
class wxPrintPreviewBase;

namespace riz::test {

// The preview frames open now.
std::vector<wxPreviewFrame*> PreviewFrames();

// The preview frame that is not in `before` (earlier ones may still wait
// for their deletion); null when there is none.
wxPreviewFrame* NewPreviewFrame(const std::vector<wxPreviewFrame*>& before);

// The preview the frame shows.
wxPrintPreviewBase* PreviewOf(wxPreviewFrame& frame);

// Page `page` of the frame's preview as the canvas shows it after a page
// change (rendered, then painted on its whole scrolled area, light grey
// around the paper); an invalid image, with the test failed, when the
// preview has no such page.
wxImage PaintPreviewPage(wxPreviewFrame& frame, int page);

} // namespace riz::test
