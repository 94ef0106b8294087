/*
 * Registers EVT_TAKE_SAILOR and builds the event with id 0, holding its own copy of the record.
 */
#include "regatta/database/ui/take_sailor_event.h"

wxDEFINE_EVENT(EVT_TAKE_SAILOR, TakeSailorEvent);

TakeSailorEvent::TakeSailorEvent(CSailorDB record)
    : wxEvent(0, EVT_TAKE_SAILOR), m_record(std::move(record)) {}
