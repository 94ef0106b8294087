// The system clipboard for the layout document: layout-file bytes under the
// private format "Plandor.Elemente" (a wxCustomDataObject). On X11 the data
// stays with this process, which hands it to other programs from its event
// loop while it owns the clipboard.
//
// Whether the clipboard offers the format is kept here: it follows the
// clipboard's change notifications (GTK's "owner-change"), each answered by
// a question for the offered formats whose answer arrives through the event
// loop, and a copy of our own counts at once. So the paste state that menus
// and tool bars read on every update never waits for the clipboard or for
// the program that owns it; only a paste asks the clipboard itself.
#pragma once

#include "editor/core/clipboard.h"

#include <memory>

class ClipboardOffer;
class wxDataFormat;

class LayoutClipboard : public IClipboard {
public:
    // Asks once what the clipboard offers and follows its changes from then
    // on (wx must be started).
    LayoutClipboard();
    ~LayoutClipboard() override;
    LayoutClipboard(const LayoutClipboard&) = delete;
    LayoutClipboard& operator=(const LayoutClipboard&) = delete;

    // The editor's format, registered on first use and kept for the run.
    static const wxDataFormat& GetClipboardFormat();

    bool HasLayoutData() override;
    bool SetLayoutData(std::vector<std::uint8_t> bytes) override;
    std::optional<std::vector<std::uint8_t>> GetLayoutData() override;

private:
    // The questions not answered yet hold it weakly: they may outlive this.
    std::shared_ptr<ClipboardOffer> m_offer;
};
