// The hint that the regatta commands send to the views of a document through
// wxDocument::UpdateAllViews: its number and, for a deleted race, the race's
// index in the race list. The sender keeps the object; views only read it
// during the call.
#pragma once

#include <wx/object.h>

enum RegattaViewHint : int {
    kHintRedraw = 0,
    kHintTurnDeleted = 2, // value: the index of the deleted race
    kHintStarted = 3,
    kHintViewFont = 4,
};

class ViewHint : public wxObject {
public:
    explicit ViewHint(int hint, long value = 0) : m_nHint(hint), m_nValue(value) {}
    int m_nHint;
    long m_nValue;
};

// The hint number of an UpdateAllViews object: 0 (redraw) for none or
// another object.
inline int GetViewHint(const wxObject* hint) {
    auto* regattaHint = dynamic_cast<const ViewHint*>(hint);
    return regattaHint ? regattaHint->m_nHint : kHintRedraw;
}
