#include "editor/clipboard/layout_clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

const wxDataFormat& LayoutClipboard::GetClipboardFormat() {
    static const wxDataFormat format("Plandor.Elemente");
    return format;
}

bool LayoutClipboard::HasLayoutData() {
    return wxTheClipboard->IsSupported(GetClipboardFormat());
}

bool LayoutClipboard::SetLayoutData(std::vector<std::uint8_t> bytes) {
    wxClipboardLocker locker;
    if (!locker)
        return false;
    auto* data = new wxCustomDataObject(GetClipboardFormat());
    data->SetData(bytes.size(), bytes.data());
    return wxTheClipboard->SetData(data); // owns `data`, also when it refuses it
}

std::optional<std::vector<std::uint8_t>> LayoutClipboard::GetLayoutData() {
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(GetClipboardFormat()))
        return std::nullopt;
    wxCustomDataObject data(GetClipboardFormat());
    if (!wxTheClipboard->GetData(data))
        return std::nullopt;
    const auto* begin = static_cast<const std::uint8_t*>(data.GetData());
    return std::vector<std::uint8_t>(begin, begin + data.GetSize());
}
