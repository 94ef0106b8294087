// The event by which the sailor database dialog hands a record to its parent,
// the participants dialog: sent synchronously (ProcessWindowEvent); the
// receiver copies what it needs while it handles the event.
#pragma once

#include "regatta/database/sailor_db.h"

#include <wx/event.h>

class TakeSailorEvent : public wxEvent {
public:
    explicit TakeSailorEvent(CSailorDB record);
    wxEvent* Clone() const override { return new TakeSailorEvent(*this); }
    const CSailorDB& GetRecord() const { return m_record; }

private:
    CSailorDB m_record;
};
wxDECLARE_EVENT(EVT_TAKE_SAILOR, TakeSailorEvent);
