// The logic of the picture element's dialog: size and percentage of the
// picture's pixel size kept in step, and what OK does to the element.
#pragma once

#include <string>

class CFormImage;

class FormImageDialogModel {
public:
    // The element's file, size and helper flag, the pixel size of its
    // picture (0 x 0 without one) and the percentages of it.
    explicit FormImageDialogModel(const CFormImage& element);

    // Width or height typed: both percentages follow.
    void SizeChanged();
    // A percentage typed: width and height follow, rounded and kept within
    // the int range.
    void PercentChanged();
    // OK: the helper flag; another file is loaded (a failure is told with
    // kPictureLoadFailedText and the old file kept); the typed size, unless a new picture was
    // loaded and the size was left as it was, which keeps the new picture's fitted size.
    void ApplyTo(CFormImage& element) const;

    std::string m_strFileName;
    int m_nWidth = 0;
    int m_nHeight = 0;
    double m_dWidthPercent = 0.0;
    double m_dHeightPercent = 0.0;
    int m_nPictureWidth = 0; // of the picture the element had at opening
    int m_nPictureHeight = 0;
    bool m_bHelper = false;
};
