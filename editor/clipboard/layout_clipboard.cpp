#include "editor/clipboard/layout_clipboard.h"

#include <algorithm>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

// Whether the system clipboard offers the editor's format, as last answered.
// Every change of the clipboard asks anew; an answer to a question asked
// before a later change is dropped, so an old answer never overwrites a newer
// state.
class ClipboardOffer : public std::enable_shared_from_this<ClipboardOffer> {
public:
    explicit ClipboardOffer(GdkAtom format)
        : m_format(format), m_clipboard(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD)) {}

    ~ClipboardOffer() {
        if (m_ownerChangeHandler)
            g_signal_handler_disconnect(m_clipboard, m_ownerChangeHandler);
    }

    // Connects to the clipboard's changes and asks what it offers now.
    void Follow() {
        m_ownerChangeHandler =
            g_signal_connect(m_clipboard, "owner-change", G_CALLBACK(OnOwnerChange), this);
        Ask();
    }

    bool HasLayoutData() const { return m_layoutData; }

    // Our own copy took the clipboard with the format.
    void TookClipboard() {
        ++m_changes;
        m_layoutData = true;
    }

private:
    // One question on its way: whom to tell, and after which change it was asked.
    struct Question {
        std::weak_ptr<ClipboardOffer> offer;
        unsigned changes;
    };

    void Ask() {
        // GTK answers from the event loop (at once when it knows the formats);
        // it never runs a loop of its own for this.
        gtk_clipboard_request_targets(m_clipboard, OnTargets,
                                      new Question{weak_from_this(), m_changes});
    }

    static void OnOwnerChange(GtkClipboard*, GdkEvent*, gpointer self) {
        auto* offer = static_cast<ClipboardOffer*>(self);
        ++offer->m_changes;
        offer->Ask();
    }

    static void OnTargets(GtkClipboard*, GdkAtom* atoms, gint count, gpointer data) {
        const std::unique_ptr<Question> question(static_cast<Question*>(data));
        const std::shared_ptr<ClipboardOffer> offer = question->offer.lock();
        if (!offer || question->changes != offer->m_changes)
            return;
        GdkAtom* const end = atoms ? atoms + std::max(count, 0) : atoms;
        const bool layoutData = std::find(atoms, end, offer->m_format) != end;
        if (layoutData != offer->m_layoutData) {
            offer->m_layoutData = layoutData;
            wxWakeUpIdle(); // the menus and tool bars show the new state
        }
    }

    GdkAtom m_format;
    GtkClipboard* m_clipboard; // GTK's, kept for the run
    gulong m_ownerChangeHandler = 0;
    unsigned m_changes = 0;
    bool m_layoutData = false;
};

LayoutClipboard::LayoutClipboard()
    : m_offer(std::make_shared<ClipboardOffer>(GetClipboardFormat().GetFormatId())) {
    m_offer->Follow();
}

LayoutClipboard::~LayoutClipboard() = default;

const wxDataFormat& LayoutClipboard::GetClipboardFormat() {
    static const wxDataFormat format("Plandor.Elemente");
    return format;
}

bool LayoutClipboard::HasLayoutData() {
    return m_offer->HasLayoutData();
}

bool LayoutClipboard::SetLayoutData(std::vector<std::uint8_t> bytes) {
    wxClipboardLocker locker;
    if (!locker)
        return false;
    auto* data = new wxCustomDataObject(GetClipboardFormat());
    data->SetData(bytes.size(), bytes.data());
    if (!wxTheClipboard->SetData(data)) // owns `data`, also when it refuses it
        return false;
    m_offer->TookClipboard();
    return true;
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
