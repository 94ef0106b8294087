// The layout's page settings in the program's printer settings.
#include "layout/printer_setup.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>

namespace {

TEST(SetupPrinter, SetsOneCopyOrientationAndThePaperEdgeOfTheDuplex) {
    struct Case {
        bool portrait;
        int duplex;
        wxDuplexMode expected;
    };
    // wx (like GTK and CUPS) names the long-edge binding "horizontal"; the
    // choice holds on the paper in both orientations.
    const Case cases[] = {
        {true, 1, wxDUPLEX_SIMPLEX},    {false, 1, wxDUPLEX_SIMPLEX},
        {true, 2, wxDUPLEX_HORIZONTAL}, {false, 2, wxDUPLEX_HORIZONTAL},
        {true, 3, wxDUPLEX_VERTICAL},   {false, 3, wxDUPLEX_VERTICAL},
        {true, 4, wxDUPLEX_SIMPLEX},    {false, -1, wxDUPLEX_SIMPLEX},
    };
    for (const Case& c : cases) {
        wxPrintData data;
        ASSERT_TRUE(data.IsOk());
        data.SetNoCopies(5);
        data.SetDuplex(wxDUPLEX_VERTICAL);
        data.SetOrientation(c.portrait ? wxLANDSCAPE : wxPORTRAIT);
        SetupPrinter(data, c.portrait, c.duplex);
        EXPECT_EQ(data.GetNoCopies(), 1);
        EXPECT_EQ(data.GetOrientation(), c.portrait ? wxPORTRAIT : wxLANDSCAPE);
        EXPECT_EQ(data.GetDuplex(), c.expected) << c.portrait << " " << c.duplex;
    }
}

TEST(SetupPrinter, DuplexZeroKeepsWhatAnEarlierLayoutSet) {
    wxPrintData data;
    SetupPrinter(data, true, 2);
    SetupPrinter(data, false, 0);
    EXPECT_EQ(data.GetDuplex(), wxDUPLEX_HORIZONTAL);
    EXPECT_EQ(data.GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(data.GetNoCopies(), 1);
}

} // namespace
