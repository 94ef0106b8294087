/*
 * Draws the tool bars' button images with a wxWidgets graphics context. RenderToolbarIcon clears a
 * square image to full transparency and paints either a shape through DrawToolbarShape or a font
 * glyph through DrawGlyph. DrawToolbarShape uses ShapePainter, which turns fractions of the side
 * into pixels. CIconToolBar adds each button with a 1×1 transparent bitmap, so the drawn images
 * appear only once BuildToolbarImages has run after the buttons exist. BuildToolbarImages sets
 * each button's normal and disabled bitmaps at the size given by the screen's vertical resolution.
 * A change of the system colours redraws every image, then realizes and repaints the bar.
 */
#include "editor/app/toolbar_images.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <wx/dcscreen.h>
#include <wx/fontenum.h>
#include <wx/graphics.h>
#include <wx/settings.h>

namespace {

// Coordinates of the shapes are fractions of the image's side.
struct Box {
    // Origin and size as fractions of the side: {0.25, 0.25, 0.25, 0.25} on a 24-pixel image
    // covers pixels 6 to 12 in both directions.
    double x, y, width, height;
};
struct Segment {
    // Both end points are fractions of the side, like a Box.
    double x1, y1, x2, y2;
};

// Every drawing call multiplies its fractions by m_side. The pen set by the constructor stays in
// use until UseGridPen replaces it.
class ShapePainter {
public:
    ShapePainter(wxGraphicsContext& context, double side, const wxColour& colour)
        : m_context(context), m_side(side), m_colour(colour) {
        // The stroke is 1/16 of the side with a floor of 1.5: side 24 gives 1.5, side 48 gives 3,
        // side 16 still gives 1.5.
        m_context.SetPen(m_context.CreatePen(
            wxGraphicsPenInfo(colour).Width(std::max(1.5, side * 0.0625)).Cap(wxCAP_ROUND)));
    }

    void Lines(std::initializer_list<Segment> segments) {
        for (const Segment& s : segments)
            m_context.StrokeLine(s.x1 * m_side, s.y1 * m_side, s.x2 * m_side, s.y2 * m_side);
    }
    void Outlines(std::initializer_list<Box> boxes) {
        for (const Box& box : boxes)
            m_context.StrokePath(Path(box));
    }
    void Filled(std::initializer_list<Box> boxes) {
        // The brush is set on every call because Clear leaves a transparent brush on the context,
        // and BringToFront fills right after a Clear.
        m_context.SetBrush(m_context.CreateBrush(wxBrush(m_colour)));
        for (const Box& box : boxes)
            m_context.FillPath(Path(box));
    }
    // Makes the box transparent again, whatever was drawn there.
    void Clear(const Box& box) {
        // With SOURCE the transparent fill replaces colour and alpha; under the default OVER it
        // would blend and leave the pixels unchanged. OVER is restored so later strokes blend
        // normally.
        m_context.SetCompositionMode(wxCOMPOSITION_SOURCE);
        m_context.SetBrush(m_context.CreateBrush(wxBrush(wxTransparentColour)));
        m_context.FillPath(Path(box));
        m_context.SetCompositionMode(wxCOMPOSITION_OVER);
    }
    // The grid's thinner pen with flat ends.
    void UseGridPen() {
        // Half the normal width, 1/32 of the side with a floor of 1.0. Butt caps make the grid
        // lines stop exactly at their end fractions.
        m_context.SetPen(m_context.CreatePen(
            wxGraphicsPenInfo(m_colour).Width(std::max(1.0, m_side * 0.03125)).Cap(wxCAP_BUTT)));
    }

private:
    // Scales the box to pixels as one rectangle path, used for stroking, filling and clearing.
    wxGraphicsPath Path(const Box& box) {
        wxGraphicsPath path = m_context.CreatePath();
        path.AddRectangle(box.x * m_side, box.y * m_side, box.width * m_side, box.height * m_side);
        return path;
    }

    wxGraphicsContext& m_context;
    double m_side;
    wxColour m_colour;
};

void DrawGlyph(wxGraphicsContext& context, char32_t glyph, int size, const wxColour& colour,
               const wxString& fontFace) {
    // The glyph is 80% of the image's side, rounded, at least 1 pixel: side 24 gives 19 (19.2
    // rounded).
    const int pixels = std::max(1, static_cast<int>(std::lround(size * 0.8)));
    wxFontInfo info{wxSize(0, pixels)};
    // Falls back to the sans-serif family when the icon font is not installed, so the code point
    // is drawn from another font.
    if (wxFontEnumerator::IsValidFacename(fontFace))
        info.FaceName(fontFace);
    else
        info.Family(wxFONTFAMILY_SWISS);
    context.SetFont(wxFont(info), colour);
    const wxString text(wxUniChar(static_cast<unsigned>(glyph)));
    double width = 0, height = 0;
    context.GetTextExtent(text, &width, &height);
    // Centres the glyph on its measured extent; the offsets may be fractional and rely on
    // anti-aliasing.
    context.DrawText(text, (size - width) / 2, (size - height) / 2);
}

int ScreenResolution() {
    return wxScreenDC().GetPPI().y;
}

} // namespace

// Even with ToolbarShape::None the painter is constructed, so the context's pen is set although
// nothing is drawn.
void DrawToolbarShape(wxGraphicsContext& context, ToolbarShape shape, double side,
                      const wxColour& colour) {
    ShapePainter paint(context, side, colour);
    switch (shape) {
    case ToolbarShape::None:
        break;
    case ToolbarShape::Line:
        paint.Lines({{0.2, 0.8, 0.8, 0.2}});
        break;
    case ToolbarShape::AlignTop:
        // The two outlined boxes share the top edge 0.3 but differ in height (0.4 and 0.58), so
        // the line shows what they align to.
        paint.Lines({{0.1, 0.15, 0.9, 0.15}});
        paint.Outlines({{0.2, 0.3, 0.22, 0.4}, {0.58, 0.3, 0.22, 0.58}});
        break;
    case ToolbarShape::AlignLeft:
        paint.Lines({{0.15, 0.1, 0.15, 0.9}});
        paint.Outlines({{0.3, 0.2, 0.4, 0.22}, {0.3, 0.58, 0.58, 0.22}});
        break;
    case ToolbarShape::AlignRight:
        paint.Lines({{0.85, 0.1, 0.85, 0.9}});
        paint.Outlines({{0.3, 0.2, 0.4, 0.22}, {0.12, 0.58, 0.58, 0.22}});
        break;
    case ToolbarShape::AlignBottom:
        paint.Lines({{0.1, 0.85, 0.9, 0.85}});
        paint.Outlines({{0.2, 0.3, 0.22, 0.4}, {0.58, 0.12, 0.22, 0.58}});
        break;
    case ToolbarShape::CentreHorizontally:
        paint.Lines({{0.5, 0.08, 0.5, 0.92}});
        paint.Outlines({{0.3, 0.2, 0.4, 0.22}, {0.21, 0.58, 0.58, 0.22}});
        break;
    case ToolbarShape::CentreVertically:
        paint.Lines({{0.08, 0.5, 0.92, 0.5}});
        paint.Outlines({{0.2, 0.3, 0.22, 0.4}, {0.58, 0.21, 0.22, 0.58}});
        break;
    case ToolbarShape::DistributeHorizontally:
        paint.Lines({{0.08, 0.12, 0.08, 0.88}, {0.92, 0.12, 0.92, 0.88}});
        paint.Filled({{0.2, 0.3, 0.14, 0.4}, {0.43, 0.22, 0.14, 0.56}, {0.66, 0.34, 0.14, 0.32}});
        break;
    case ToolbarShape::DistributeVertically:
        paint.Lines({{0.12, 0.08, 0.88, 0.08}, {0.12, 0.92, 0.88, 0.92}});
        paint.Filled({{0.3, 0.2, 0.4, 0.14}, {0.22, 0.43, 0.56, 0.14}, {0.34, 0.66, 0.32, 0.14}});
        break;
    case ToolbarShape::SnapToGrid:
        paint.UseGridPen();
        // Three lines each way at 0.25, 0.5 and 0.75, running from 0.08 to 0.92; one cell, from
        // 0.25 to 0.5, is then filled.
        for (int k = 1; k <= 3; ++k) {
            const double at = 0.25 * k;
            paint.Lines({{at, 0.08, at, 0.92}, {0.08, at, 0.92, at}});
        }
        paint.Filled({{0.25, 0.25, 0.25, 0.25}});
        break;
    case ToolbarShape::BringToFront:
        paint.Outlines({{0.12, 0.12, 0.46, 0.46}});
        // The cleared box runs from 0.34 to 0.94, 0.06 beyond the front box on every side, cutting
        // the back outline and leaving a gap around the filled front box.
        paint.Clear({0.34, 0.34, 0.6, 0.6});
        paint.Filled({{0.4, 0.4, 0.48, 0.48}});
        break;
    case ToolbarShape::SendToBack:
        paint.Filled({{0.12, 0.12, 0.46, 0.46}});
        // The same layout with filled and outlined swapped: the filled back square is cut away so
        // the outlined front square reads as lying on top.
        paint.Clear({0.34, 0.34, 0.6, 0.6});
        paint.Outlines({{0.4, 0.4, 0.48, 0.48}});
        break;
    }
}

wxImage RenderToolbarIcon(const ToolbarIcon& icon, int size, const wxColour& colour,
                          const wxString& fontFace) {
    wxImage image(size, size);
    image.InitAlpha();
    // Every alpha byte starts at 0, so pixels the drawing does not touch stay transparent. The
    // count is multiplied as size_t.
    std::fill_n(image.GetAlpha(), static_cast<std::size_t>(size) * size, 0);
    {
        // The context writes its pixels back into the image when it ends.
        std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(image));
        // Without a context the image is returned fully transparent.
        if (!context)
            return image;
        context->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // Drops the colour's alpha so every icon is drawn opaque, whatever the system colour
        // carries.
        const wxColour opaque(colour.Red(), colour.Green(), colour.Blue());
        // A shape takes precedence over the glyph; the integer size becomes the shape's side.
        if (icon.shape != ToolbarShape::None)
            DrawToolbarShape(*context, icon.shape, size, opaque);
        else
            DrawGlyph(*context, icon.glyph, size, opaque, fontFace);
    }
    return image;
}

wxColour ToolbarIconColour(const ToolbarIcon& icon) {
    // Read at each call, so a rebuild after a system colour change picks up the new button text
    // colour.
    if (icon.colour.buttonText)
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    return wxColour(icon.colour.red, icon.colour.green, icon.colour.blue);
}

CIconToolBar::CIconToolBar(wxWindow* parent, wxWindowID id)
    : wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize,
                wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER) {
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CIconToolBar::OnSysColourChanged, this);
}

void CIconToolBar::AddButton(int command, bool check, const wxString& toolTip,
                             const wxString& prompt) {
    // A stand-in until BuildToolbarImages draws the real images.
    wxImage blank(1, 1);
    blank.InitAlpha();
    blank.SetAlpha(0, 0, 0);
    // The tooltip also serves as the tool's label; `check` selects a toggle tool.
    AddTool(command, toolTip, wxBitmap(blank), toolTip, check ? wxITEM_CHECK : wxITEM_NORMAL);
    SetToolLongHelp(command, prompt);
}

void CIconToolBar::BuildToolbarImages() {
    // Per the header's formula, 144 dpi gives 36-pixel images and 48-pixel buttons.
    const int size = ToolbarImageSize(ScreenResolution());
    const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    // Set before the bitmaps so the bar lays out for the new size.
    SetToolBitmapSize(wxSize(size, size));
    // Positions include separators, which have no image and are skipped.
    for (size_t position = 0; position < GetToolsCount(); ++position) {
        const wxToolBarToolBase* tool = GetToolByPos(static_cast<int>(position));
        if (tool->IsSeparator())
            continue;
        const int command = tool->GetId();
        const ToolbarIcon& icon = FindToolbarIcon(command);
        SetToolNormalBitmap(command,
                            wxBitmap(RenderToolbarIcon(icon, size, ToolbarIconColour(icon))));
        // The disabled image is drawn, not derived from the normal one: the same shape or glyph in
        // the system's grey text colour.
        SetToolDisabledBitmap(command, wxBitmap(RenderToolbarIcon(icon, size, grey)));
    }
}

void CIconToolBar::OnSysColourChanged(wxSysColourChangedEvent& event) {
    BuildToolbarImages();
    // Realize applies the new bitmaps and size to the layout, and Refresh repaints. Skip lets
    // other handlers see the event too.
    Realize();
    Refresh();
    event.Skip();
}
