/*
 * Keeps a picture element's width and height in step with their percentages of the picture's pixel
 * size, and writes the dialog's values back to the element. The constructor copies the element and
 * derives the percentages. After each edit the dialog calls SizeChanged or PercentChanged so the
 * other pair follows, and on OK it calls ApplyTo.
 */
#include "editor/core/form_image_dialog_model.h"

#include "layout/form_image.h"
#include "layout/picture.h"
#include "platform/message_box.h"

#include <climits>
#include <cmath>

namespace {

double Percent(int size, int pictureSize) {
    // No zero check here, so callers must skip a zero picture size. Example: size 150 of a
    // 200-pixel picture gives 75.0.
    return size * 100.0 / pictureSize;
}

// trunc(pictureSize × percent ÷ 100 + 0.5) within the int range (NaN: 0).
int SizeOfPercent(int pictureSize, double percent) {
    // Adding 0.5 before truncating rounds positive halves up: 200 × 33.3 ÷ 100 = 66.6, plus 0.5
    // gives 67.1, so 67.
    const double size = std::trunc(pictureSize * percent / 100.0 + 0.5);
    if (std::isnan(size))
        return 0;
    // Clamping before the cast keeps out-of-range doubles, infinities included, from reaching
    // static_cast<int>.
    if (size >= double(INT_MAX))
        return INT_MAX;
    if (size <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(size);
}

} // namespace

FormImageDialogModel::FormImageDialogModel(const CFormImage& element)
    : m_strFileName(element.m_strFileName), m_nWidth(element.m_szExtent.cx),
      m_nHeight(element.m_szExtent.cy), m_nPictureWidth(element.GetPictureWidth()),
      m_nPictureHeight(element.GetPictureHeight()), m_bHelper(element.m_bHelper) {
    SizeChanged();
}

void FormImageDialogModel::SizeChanged() {
    // Without a picture the percentage keeps its former value, so there is no division by zero.
    if (m_nPictureWidth != 0)
        m_dWidthPercent = Percent(m_nWidth, m_nPictureWidth);
    if (m_nPictureHeight != 0)
        m_dHeightPercent = Percent(m_nHeight, m_nPictureHeight);
}

void FormImageDialogModel::PercentChanged() {
    m_nWidth = SizeOfPercent(m_nPictureWidth, m_dWidthPercent);
    m_nHeight = SizeOfPercent(m_nPictureHeight, m_dHeightPercent);
}

void FormImageDialogModel::ApplyTo(CFormImage& element) const {
    const riz::Size before = element.m_szExtent;
    element.m_bHelper = m_bHelper;
    bool reloaded = false;
    // The same file is loaded again when the element has no picture yet.
    if (m_strFileName != element.m_strFileName || !element.HasPicture()) {
        const std::string former = element.m_strFileName;
        element.m_strFileName = m_strFileName;
        reloaded = element.LoadImage();
        if (!reloaded && !m_strFileName.empty()) {
            riz::ShowMessageBox(kPictureLoadFailedText, riz::MsgButtons::Ok,
                                riz::MsgIcon::Exclamation);
            element.m_strFileName = former;
        }
    }
    // The comparison uses the extent from before the load, so a successful load with an untouched
    // size keeps what the load set; a failed load writes the typed size.
    if (!(reloaded && m_nWidth == before.cx && m_nHeight == before.cy))
        element.m_szExtent = {m_nWidth, m_nHeight};
}
