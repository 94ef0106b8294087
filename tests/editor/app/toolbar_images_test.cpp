// The tool bars' images as drawn: their sizes, their colours, the disabled
// twins in the grey text colour, the shapes' cut-outs and the glyphs without
// the icon font; and a tool bar whose every button gets both images.
#include "editor/app/toolbar_images.h"

#include "editor/core/report_commands.h"

#include <gtest/gtest.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <algorithm>
#include <vector>

namespace {

// Counts the pixels with any alpha above zero, partly transparent ones included.
int VisiblePixels(const wxImage& image) {
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += image.GetAlpha(x, y) > 0;
    return count;
}

// Alpha at a point given as fractions of the side.
int AlphaAt(const wxImage& image, double x, double y) {
    // Fractions are truncated to pixel indexes, so on a 100-pixel image 0.64 reads column and row
    // 64 and on a 48-pixel image 0.375 reads pixel 18.
    return image.GetAlpha(static_cast<int>(x * image.GetWidth()),
                          static_cast<int>(y * image.GetHeight()));
}

// Each non-separator entry of both bars in bar order, looked up in the icon table.
std::vector<ToolbarIcon> AllButtonIcons() {
    std::vector<ToolbarIcon> icons;
    for (std::span<const int> bar : {FileToolBarButtons(), EditToolBarButtons()})
        for (int command : bar)
            if (command != 0)
                icons.push_back(FindToolbarIcon(command));
    return icons;
}

TEST(ToolbarImagesTest, EveryButtonImageHasTheSizeOfItsResolutionAndShowsSomething) {
    const wxColour blue(15, 108, 189);
    // These resolutions give image sides of 24, 30 and 36 pixels.
    for (int dpi : {96, 120, 144}) {
        const int size = ToolbarImageSize(dpi);
        for (const ToolbarIcon& icon : AllButtonIcons()) {
            const wxImage image = RenderToolbarIcon(icon, size, blue);
            ASSERT_TRUE(image.IsOk());
            EXPECT_EQ(image.GetSize(), wxSize(size, size)) << icon.command;
            ASSERT_TRUE(image.HasAlpha());
            // Asks for at least size + 1 drawn pixels, more than one full row of the image could
            // hold.
            EXPECT_GT(VisiblePixels(image), size) << icon.command << " at " << dpi;
            // Nothing is drawn into the top-left corner pixel: the image
            // is transparent around its drawing.
            EXPECT_EQ(image.GetAlpha(0, 0), 0) << icon.command;
        }
    }
}

TEST(ToolbarImagesTest, DisabledImagesAreDrawnInTheGreyTextColourOnly) {
    const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    for (const ToolbarIcon& icon : AllButtonIcons()) {
        const wxImage image = RenderToolbarIcon(icon, 24, grey);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                // Only fully opaque pixels are held to the grey; pixels with partial alpha are not
                // checked.
                if (image.GetAlpha(x, y) != 255)
                    continue;
                // ASSERT ends the test at the first wrong pixel instead of reporting every one.
                ASSERT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                          grey)
                    << icon.command << " at " << x << "," << y;
            }
    }
}

TEST(ToolbarImagesTest, NormalImagesTakeTheirRowsColour) {
    const ToolbarIcon& cut = FindToolbarIcon(wxID_CUT);
    // The normal image takes the colour ToolbarIconColour gives the row; for Cut that is the row's
    // own 196, 43, 28.
    const wxImage image = RenderToolbarIcon(cut, 36, ToolbarIconColour(cut));
    bool found = false;
    // The search stops at the first opaque pixel of exactly that colour.
    for (int y = 0; y < 36 && !found; ++y)
        for (int x = 0; x < 36 && !found; ++x)
            found = image.GetAlpha(x, y) == 255 && image.GetRed(x, y) == 196 &&
                    image.GetGreen(x, y) == 43 && image.GetBlue(x, y) == 28;
    EXPECT_TRUE(found);
    // Print's row sets buttonText, so its colour comes from the system's button text colour.
    EXPECT_EQ(ToolbarIconColour(FindToolbarIcon(wxID_PRINT)),
              wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
}

TEST(ToolbarImagesTest, FrontAndBackShapesLeaveAGapAroundTheSecondRectangle) {
    const wxColour black(0, 0, 0);
    // At 100 pixels each fraction below reads directly as a pixel coordinate.
    const wxImage front = RenderToolbarIcon(FindToolbarIcon(ID_BRING_TO_FRONT), 100, black);
    EXPECT_EQ(AlphaAt(front, 0.64, 0.64), 255); // the filled front rectangle
    EXPECT_EQ(AlphaAt(front, 0.12, 0.30), 255); // the back outline's left side
    EXPECT_EQ(AlphaAt(front, 0.58, 0.37), 0);   // its right side inside the gap
    EXPECT_EQ(AlphaAt(front, 0.37, 0.58), 0);   // its bottom side inside the gap

    const wxImage back = RenderToolbarIcon(FindToolbarIcon(ID_SEND_TO_BACK), 100, black);
    EXPECT_EQ(AlphaAt(back, 0.20, 0.20), 255); // the filled back rectangle
    EXPECT_EQ(AlphaAt(back, 0.35, 0.35), 0);   // cut out of it, before the outline's pen
    EXPECT_EQ(AlphaAt(back, 0.50, 0.50), 0);   // inside the front outline
    EXPECT_EQ(AlphaAt(back, 0.88, 0.64), 255); // the front outline's right side
}

TEST(ToolbarImagesTest, LineAndGridShapesLieWhereTheyShould) {
    const wxColour black(0, 0, 0);
    // On 48 pixels the centre (24, 24) is drawn while (12, 12) and (36, 36) stay clear, so the
    // line passes the centre without following that diagonal.
    const wxImage line = RenderToolbarIcon(FindToolbarIcon(ID_TOOL_LINE), 48, black);
    EXPECT_EQ(AlphaAt(line, 0.5, 0.5), 255);
    EXPECT_EQ(AlphaAt(line, 0.25, 0.25), 0);
    EXPECT_EQ(AlphaAt(line, 0.75, 0.75), 0);

    // The two probes read pixels (18, 18) and (30, 30).
    const wxImage grid = RenderToolbarIcon(FindToolbarIcon(ID_VIEW_GRID), 48, black);
    EXPECT_EQ(AlphaAt(grid, 0.375, 0.375), 255); // the filled cell
    EXPECT_EQ(AlphaAt(grid, 0.625, 0.625), 0);   // an empty cell
}

TEST(ToolbarImagesTest, GlyphsAreStillDrawnWithoutTheIconFont) {
    const wxColour black(0, 0, 0);
    // The list includes the unknown command, whose fallback row draws a glyph.
    for (int command : {int(wxID_NEW), int(wxID_PRINT), int(ID_ZOOM_IN), 4711}) {
        // The fourth argument names the font for the glyphs; with this name the images must still
        // have the asked size and some drawn pixels.
        const wxImage image =
            RenderToolbarIcon(FindToolbarIcon(command), 24, black, "Keine solche Schrift");
        EXPECT_EQ(image.GetSize(), wxSize(24, 24));
        EXPECT_GT(VisiblePixels(image), 0) << command;
    }
}

TEST(ToolbarImagesTest, EveryButtonOfBothBarsGetsANormalAndADisabledImage) {
    // A real frame parents the tool bars; its Destroy at the end takes them along as child
    // windows.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Leisten");
    for (std::span<const int> buttons : {FileToolBarButtons(), EditToolBarButtons()}) {
        auto* bar = new CIconToolBar(frame, wxID_ANY);
        for (int command : buttons) {
            if (command == 0)
                bar->AddSeparator();
            else
                bar->AddButton(command, false, "Tipp", "Hilfe");
        }
        // The images are built after every button is added and before Realize lays the bar out.
        bar->BuildToolbarImages();
        bar->Realize();
        // The expected side follows from the screen's vertical resolution by the same rule as in
        // the icon table's test.
        const int size = ToolbarImageSize(wxScreenDC().GetPPI().y);
        // Separators count as tools, so the count equals the bar's entries including zeros.
        ASSERT_EQ(bar->GetToolsCount(), buttons.size());
        int images = 0;
        for (size_t position = 0; position < buttons.size(); ++position) {
            const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(position));
            // A zero entry must sit at the same position as a separator tool.
            if (buttons[position] == 0) {
                EXPECT_TRUE(tool->IsSeparator());
                continue;
            }
            EXPECT_EQ(tool->GetId(), buttons[position]);
            EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(size, size));
            EXPECT_EQ(tool->GetDisabledBitmap().GetSize(), wxSize(size, size));
            ++images;
        }
        // Every entry other than zero yields one checked pair of images.
        EXPECT_EQ(images, static_cast<int>(buttons.size()) -
                              static_cast<int>(std::count(buttons.begin(), buttons.end(), 0)));
    }
    frame->Destroy();
}

} // namespace
