// The system clipboard for the layout document: layout-file bytes under the
// private format "Plandor.Elemente" (a wxCustomDataObject). On X11 the data
// stays with this process, which hands it to other programs from its event
// loop while it owns the clipboard.
#pragma once

#include "editor/core/clipboard.h"

class wxDataFormat;

class LayoutClipboard : public IClipboard {
public:
    // The editor's format, registered on first use and kept for the run.
    static const wxDataFormat& GetClipboardFormat();

    bool HasLayoutData() override;
    bool SetLayoutData(std::vector<std::uint8_t> bytes) override;
    std::optional<std::vector<std::uint8_t>> GetLayoutData() override;
};
