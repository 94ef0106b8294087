// The yardstick of the start-up benchmark: the barest wx program, one empty
// frame, built like the programs and reporting its start through the same
// hook (platform/ui/startup_report.h).
#include "platform/ui/startup_report.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

class BareFrameApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Rahmen");
        frame->Bind(wxEVT_PAINT, [frame](wxPaintEvent&) {
            wxPaintDC dc(frame);
            dc.Clear();
            riz::ReportStartupPainted();
        });
        riz::ReportStartupWhenMapped(*frame);
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareFrameApp);
