// Rizazaz's German string table: the texts that are looked up by id
// (riz::LoadString, riz::LoadStringWithDefault). The commands' prompts are
// the program's own (regatta/app/command_ids.h). The libraries declare the
// ids of their own texts beside the code that loads them (IDS_ enumerators,
// kIds constants), each block in a range of its own; a test refuses an id
// declared for two texts.
#pragma once

#include <string>

enum RizazazString : unsigned {
    IDS_APP_NAME = 1,
    IDS_MAIN_FRAME_FAILED = 2,
    IDS_NO_LAYOUT = 3,
    IDS_FILE_FILTER = 4,
    IDS_VIEW_STANDINGS = 5,
    IDS_VIEW_TURNS = 6,
    IDS_LABEL_TURNS = 7,
    IDS_LABEL_GROUPS = 8,
    IDS_NEWER_FILE_VERSION = 9,
};

// Installs the table (riz::InstallStringTable); called once at start-up.
void InstallRizazazStrings();

// The installed text of `id`, or this table's own text when none is
// installed: each text stands in the table only.
std::string LoadRizazazString(RizazazString id);
