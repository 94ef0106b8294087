#include "platform/ui/xrc_dialog.h"

#include "platform/ui/ui_helpers.h"

#include <wx/dialog.h>

#include <mutex>
#include <set>

namespace riz {

void EnsureXrcResources(XrcResources resources) {
    // Window code runs on the window thread only; the lock keeps the set
    // sound should a test load resources from another one.
    static std::mutex mutex;
    static std::set<XrcResources> loaded;
    std::lock_guard lock(mutex);
    if (loaded.empty())
        wxXmlResource::Get()->InitAllHandlers();
    if (loaded.insert(resources).second)
        resources();
}

void LoadXrcDialog(wxDialog* dialog, wxWindow* parent, const char* name, XrcResources resources) {
    EnsureXrcResources(resources);
    if (!wxXmlResource::Get()->LoadDialog(dialog, parent, name))
        throw std::logic_error(std::string("dialog resource missing: ") + name);
    SetPlainButtonLabels(dialog);
}

} // namespace riz
