/*
 * Shows PropertyPaneModel's groups and properties in a single-page wxPropertyGridManager and sends
 * the user's edits back through that model. A DocumentAdapter gives the model the document's
 * layout, its column selection and a way to execute changes. Document updates arrive through
 * OnUpdateAllViews, and PostRebuild merges them into one deferred RebuildProperties. Each rebuild
 * clears the page, creates a category for each group that is used and a grid item for each shown
 * item, and records in m_itemProperty which model property each leaf stands for. OnPropertyChanged
 * uses only that map to route an edit. The selection is kept across a rebuild by its label, and
 * each group's expansion by its key.
 */
#include "editor/properties/ui/property_view.h"

#include "editor/core/actions.h"
#include "editor/core/picture_dialog_start.h"
#include "layout/form_element_list.h"
#include "layout/form_table.h"
#include "platform/win1252.h"

#include <algorithm>
#include <wx/fontenum.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

namespace {

wxString ToWx(const std::string& text) {
    return wxString::FromUTF8(text);
}

// Each group gets a category name from its index, so two groups with the same caption still get
// distinct names.
std::string GroupName(std::size_t group) {
    return "group" + std::to_string(group);
}

// Each leaf is named from its model index, for example "property12", which lets FindItem go from
// an index to the grid item.
std::string ItemName(std::size_t index) {
    return "property" + std::to_string(index);
}

// The open dialog's wildcard from a filter "description|patterns|...||".
wxString Wildcard(std::string filter) {
    // Trailing '|' characters are removed, so "Pictures|*.png||" becomes "Pictures|*.png", and a
    // filter without trailing bars passes through unchanged.
    while (!filter.empty() && filter.back() == '|')
        filter.pop_back();
    return ToWx(filter);
}

// Only red, green and blue are carried over into the wxColour.
wxColour ToWx(riz::Colour colour) {
    return wxColour(riz::RedOf(colour), riz::GreenOf(colour), riz::BlueOf(colour));
}

// A colour row: the colour with its swatch, and as its only entry "Weitere
// Farben...", which opens the colour dialog (no palette of named colours).
class PaneColourProperty : public wxSystemColourProperty {
public:
    PaneColourProperty(const wxString& label, const wxString& name, const wxColour& colour)
        : wxSystemColourProperty(label, name, kLabels, kValues, &Choices(), colour) {
        // The base's constructor cannot reach the override below yet.
        wxVariant value;
        value << colour;
        SetValue(value);
    }

protected:
    // Hands the value on as a plain wxColour variant rather than a wxColourPropertyValue. ColourOf
    // accepts either kind.
    wxVariant DoTranslateVal(wxColourPropertyValue& value) const override {
        wxVariant colour;
        colour << value.m_colour;
        return colour;
    }

private:
    // All colour rows share this one static choices object, which is handed to the base
    // constructor.
    static wxPGChoices& Choices() {
        static wxPGChoices choices;
        return choices;
    }
    // The nullptr ends the label list for the base, which gives one entry whose value is
    // wxPG_COLOUR_CUSTOM.
    static constexpr const char* kLabels[] = {"Weitere Farben...", nullptr};
    static constexpr long kValues[] = {wxPG_COLOUR_CUSTOM};
};

// The colour a colour row holds; nothing when it holds none.
std::optional<riz::Colour> ColourOf(const wxVariant& value) {
    wxColour colour;
    // A colour row's value can arrive as the base's wxColourPropertyValue or as a plain colour,
    // and this check reads both.
    if (value.GetType() == "wxColourPropertyValue") {
        wxColourPropertyValue property;
        property << value;
        colour = property.m_colour;
    } else {
        colour << value;
    }
    // If the colour is not valid, the model receives no colour.
    if (!colour.IsOk())
        return std::nullopt;
    return riz::MakeColour(colour.Red(), colour.Green(), colour.Blue());
}

// A key with Ctrl or Alt that reaches the grid itself, with no value being
// edited, is a shortcut of the frame: the grid would take it, and GTK then
// never gives it to the menu. Left unhandled here, the menu gets it.
class ShortcutsToTheFrame : public wxEvtHandler {
public:
    explicit ShortcutsToTheFrame(wxPropertyGrid& grid) : m_grid(grid) {}

    bool ProcessEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_KEY_DOWN && !m_grid.IsEditorFocused()) {
            const auto& key = static_cast<const wxKeyEvent&>(event);
            if (key.ControlDown() || key.AltDown())
                return false;
        }
        // Every other event, and any shortcut pressed while a value editor has the focus, goes to
        // the grid as usual.
        return wxEvtHandler::ProcessEvent(event);
    }

private:
    wxPropertyGrid& m_grid;
};

} // namespace

// The document as the pane's model sees it.
class CPropertyView::DocumentAdapter : public PropertyPaneDocument {
public:
    explicit DocumentAdapter(CReportDoc& doc) : m_doc(doc) {}

    const CFormElementPtrList& GetLayout() const override { return m_doc.GetLayout(); }
    // Without a column selection, the model sees no table and an empty column list.
    CFormTable* GetColumnSelectionTable() const override {
        return m_doc.HasColumnSelection() ? m_doc.GetColumnTable() : nullptr;
    }
    std::vector<int> GetSelectedColumns() const override {
        return m_doc.HasColumnSelection() ? m_doc.GetSelectedColumns() : std::vector<int>{};
    }
    void ExecuteChange(const std::string& name, const std::vector<CFormElement*>& elements,
                       std::vector<std::unique_ptr<CFormElement>> after) override {
        // Each edit becomes one CChangeAction that holds the edited elements and their
        // replacements, and the document executes it.
        m_doc.ExecuteAction(std::make_unique<CChangeAction>(name, elements, std::move(after)),
                            false);
    }
    void SetPortrait(bool portrait) override { m_doc.SetPortrait(portrait); }
    void SetDuplex(int duplex) override { m_doc.SetDuplex(duplex); }
    void SetShowHelperImages(bool show) override { m_doc.SetShowHelperImages(show); }

private:
    CReportDoc& m_doc;
};

CPropertyView::CPropertyView(wxWindow* parent, CReportDoc& doc)
    : wxPanel(parent, wxID_ANY), m_doc(doc), m_adapter(std::make_unique<DocumentAdapter>(doc)),
      m_model(*m_adapter) {
    m_manager = new wxPropertyGridManager(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxTAB_TRAVERSAL);
    // There is only one page, and RebuildProperties always clears and fills page 0.
    m_manager->AddPage();
    m_manager->ShowHeader(true);
    m_manager->SetColumnTitle(0, "Eigenschaft");
    m_manager->SetColumnTitle(1, "Wert");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_manager, 1, wxEXPAND);
    SetSizer(sizer);

    m_manager->Bind(wxEVT_PG_CHANGED, &CPropertyView::OnPropertyChanged, this);
    // A name column the user dragged keeps its width.
    m_manager->Bind(wxEVT_PG_COL_END_DRAG, [this](wxPropertyGridEvent& event) {
        m_bNameColumnSetByUser = true;
        event.Skip();
    });
    // The refit is deferred with CallAfter until the size event has been handled, so FitNameColumn
    // reads the grid's new client width.
    GetGrid()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter(&CPropertyView::FitNameColumn);
    });
    // A click into the pane or the focus given to it goes to the grid.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_manager->GetGrid()->SetFocus(); });
    // The handler is pushed onto the grid so it sees key events before the grid does. The
    // destructor pops it.
    GetGrid()->PushEventHandler(new ShortcutsToTheFrame(*GetGrid()));
    m_doc.AddObserver(*this);
    // The first fill also waits for the event loop, as every later rebuild does.
    PostRebuild();
}

CPropertyView::~CPropertyView() {
    // The true argument deletes the popped shortcut handler along with popping it.
    GetGrid()->PopEventHandler(true);
    m_doc.RemoveObserver(*this);
}

wxPropertyGrid* CPropertyView::GetGrid() const {
    return m_manager->GetGrid();
}

wxPGProperty* CPropertyView::FindItem(const std::string& label) const {
    // Finds the model index for the label, then the grid item by the name that ItemName gave it.
    const std::optional<std::size_t> index = m_model.FindProperty(label);
    return index ? m_manager->GetPropertyByName(ToWx(ItemName(*index))) : nullptr;
}

void CPropertyView::OnUpdateAllViews() {
    PostRebuild();
}

void CPropertyView::PostRebuild() {
    // Updates that arrive while a rebuild is pending are absorbed, so three updates in one
    // event-loop turn post a single rebuild.
    if (m_bRebuildPosted)
        return;
    m_bRebuildPosted = true;
    CallAfter(&CPropertyView::RebuildProperties);
}

void CPropertyView::RememberExpansion() {
    const std::vector<PropertyPaneGroup>& groups = m_model.Groups();
    // Both lists are walked only as far as both reach. A group that had no item in the last fill
    // is skipped and keeps whatever the model already remembers.
    for (std::size_t i = 0; i < m_groupItems.size() && i < groups.size(); ++i)
        if (m_groupItems[i])
            m_model.RememberExpansion(groups[i].key, m_groupItems[i]->IsExpanded());
}

void CPropertyView::RebuildProperties() {
    // The flag is cleared first, so an update that arrives during this rebuild posts a new one.
    m_bRebuildPosted = false;
    wxPropertyGrid* grid = GetGrid();

    // The selected label is read before the model rebuilds, because the property indices behind
    // m_itemProperty are about to change. The index is also checked against the model's current
    // list.
    std::string selectedLabel;
    if (wxPGProperty* selected = grid->GetSelection()) {
        auto shown = m_itemProperty.find(selected);
        if (shown != m_itemProperty.end() && shown->second < m_model.Properties().size())
            selectedLabel = m_model.Properties()[shown->second]->m_strLabel;
    }
    // This must run before Rebuild, while m_groupItems still lines up with the model's current
    // groups.
    RememberExpansion();

    m_model.Rebuild();

    // Freeze and Thaw keep the grid from repainting while it is emptied and refilled.
    grid->Freeze();
    m_manager->GetPage(0)->Clear();
    m_itemProperty.clear();
    m_groupItems.assign(m_model.Groups().size(), nullptr);
    const std::vector<PropertyPaneGroup>& groups = m_model.Groups();
    // Groups() must hold at least one group. Group 0 is always appended as the top category, and
    // every other group is added inside it only when its first item needs it, so empty groups
    // never appear.
    wxPGProperty* top =
        m_manager->Append(new wxPropertyCategory(ToWx(groups[0].caption), ToWx(GroupName(0))));
    m_groupItems[0] = top;
    for (const PropertyPaneItem& item : m_model.Items()) {
        wxPGProperty*& group = m_groupItems[item.group];
        if (!group)
            group =
                m_manager->AppendIn(top, new wxPropertyCategory(ToWx(groups[item.group].caption),
                                                                ToWx(GroupName(item.group))));
        const CProperty& property = *m_model.Properties()[item.property];
        wxPGProperty* leaf =
            m_manager->AppendIn(group, CreateGridItem(property, item.label, item.property));
        // The flag is set recursively, so any sub-items of a read-only property are read-only too.
        if (property.m_bReadOnly)
            leaf->SetFlagRecursively(wxPG_PROP_READONLY, true);
        m_itemProperty[leaf] = item.property;
    }
    // Expansion is applied only once all items exist. A group that was never created is skipped.
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (m_groupItems[i]) {
            if (groups[i].expanded)
                grid->Expand(m_groupItems[i]);
            else
                grid->Collapse(m_groupItems[i]);
        }
    // The old selection is found again by its label. If nothing matches, nothing is selected. The
    // false argument selects the row without moving the focus into the grid.
    if (!selectedLabel.empty())
        if (wxPGProperty* item = FindItem(selectedLabel))
            grid->SelectProperty(item, false);
    grid->Thaw();
    FitNameColumn();
    grid->Refresh();
}

// Half the grid, or as wide as the widest name (with its indent) where that
// is wider, leaving the values some room.
void CPropertyView::FitNameColumn() {
    wxPropertyGrid* grid = GetGrid();
    // A column width the user has dragged is left alone, and nothing is done before the grid has a
    // state.
    if (m_bNameColumnSetByUser || !grid->GetState())
        return;
    int widest = 0;
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it)
        widest = std::max(widest, grid->GetState()->GetColumnFullWidth(*it, 0));
    constexpr int kLeastValueWidth = 50;
    const int width = grid->GetClientSize().x;
    // For example, a 300-pixel grid with a margin of 10 and a widest name of 180 gives min(190,
    // 250) = 190, then max(150, 190) = 190. With a widest name of 260 the result is capped at 250.
    // On a 150-pixel grid the cap of 100 is less than half, so half (75) wins.
    const int fitted = std::min(grid->GetMarginWidth() + widest, width - kLeastValueWidth);
    grid->SetSplitterPosition(std::max(width / 2, fitted));
}

wxPGProperty* CPropertyView::CreateGridItem(const CProperty& property, const std::string& label,
                                            std::size_t index) const {
    // A mixed property shows an empty value, except in colour rows.
    const wxString value = property.m_bMixed ? wxString() : ToWx(property.GetText());
    const wxString name = ToWx(ItemName(index));
    switch (property.m_nType) {
    case kPropertyColour:
        // A mixed colour shows the first element's.
        return new PaneColourProperty(ToWx(label), name,
                                      ToWx(static_cast<riz::Colour>(property.GetNumber())));
    // All font rows share the face list through GetFontNames. wxEditEnumProperty still accepts a
    // face name typed by hand.
    case kPropertyFont: {
        wxArrayString faces;
        for (const std::string& face : GetFontNames())
            faces.Add(ToWx(face));
        return new wxEditEnumProperty(ToWx(label), name, faces, wxArrayInt(), value);
    }
    case kPropertyFile: {
        auto* file = new wxFileProperty(ToWx(label), name, value);
        // Only a CFileProperty carries a filter, so other file properties get no wildcard.
        if (const auto* withFilter = dynamic_cast<const CFileProperty*>(&property))
            file->SetAttribute(wxPG_FILE_WILDCARD, Wildcard(withFilter->m_strFilter));
        file->SetAttribute(wxPG_FILE_DIALOG_STYLE, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        file->SetAttribute(wxPG_DIALOG_TITLE, ToWx("Bild auswählen"));
        // The file dialog opens in the folder that MakePictureDialogStart derives from the current
        // value and the document's path.
        file->SetAttribute(
            wxPG_FILE_INITIAL_PATH,
            ToWx(MakePictureDialogStart(value.utf8_string(), m_doc.GetPathName()).folder));
        return file;
    }
    case kPropertyCombo: {
        wxPGChoices choices;
        // A text that appears more than once is added only once: choices A, B, A give two entries.
        // The shown value is matched by its text.
        if (const auto* combo = dynamic_cast<const CComboProperty*>(&property))
            for (const ComboChoice& choice : combo->m_choices)
                if (choices.Index(ToWx(choice.text)) == wxNOT_FOUND)
                    choices.Add(ToWx(choice.text));
        auto* item = new wxEnumProperty(ToWx(label), name, choices);
        const int selected = choices.Index(value);
        // If the value matches none of the choices, the item is left unspecified instead of
        // showing the first choice.
        if (selected == wxNOT_FOUND)
            item->SetValueToUnspecified();
        else
            item->SetChoiceSelection(selected);
        return item;
    }
    default:
        // For the remaining types, a CSuggestProperty gets an editable list of its suggestions,
        // and any other property becomes a plain text item.
        if (const auto* suggest = dynamic_cast<const CSuggestProperty*>(&property)) {
            wxArrayString suggestions;
            for (const std::string& text : suggest->m_suggestions)
                suggestions.Add(ToWx(text));
            return new wxEditEnumProperty(ToWx(label), name, suggestions, wxArrayInt(), value);
        }
        return new wxStringProperty(ToWx(label), name, value);
    }
}

void CPropertyView::OnPropertyChanged(wxPropertyGridEvent& event) {
    wxPGProperty* item = event.GetProperty();
    // Items missing from the map, such as categories, are ignored, and so are events that carry no
    // item.
    auto shown = item ? m_itemProperty.find(item) : m_itemProperty.end();
    if (shown == m_itemProperty.end())
        return;
    PropertyEdit edit;
    // A colour row hands over a colour, and every other row hands over its text as UTF-8.
    if (m_model.Properties()[shown->second]->m_nType == kPropertyColour) {
        edit.colour = ColourOf(item->GetValue());
    } else {
        edit.text = item->GetValueAsString().utf8_string();
    }
    // An accepted element edit updates the document, which posts the
    // rebuild; a refused value and the layout's switches need it posted.
    const bool accepted = m_model.OnPropertyChanged(shown->second, edit);
    if (!accepted || m_model.Mode() == PropertyPaneMode::Layout)
        PostRebuild();
}

const std::vector<std::string>& CPropertyView::GetFontNames() {
    // The list is filled on the first call and kept. If enumeration yields no usable name, the
    // next call tries again.
    static std::vector<std::string> names;
    if (!names.empty())
        return names;
    for (const wxString& face : wxFontEnumerator::GetFacenames()) {
        std::string name = face.utf8_string();
        // Empty names, names starting with '@' and repeats are skipped. The repeat check is a
        // linear search over the names gathered so far.
        if (name.empty() || name.front() == '@' ||
            std::find(names.begin(), names.end(), name) != names.end())
            continue;
        names.push_back(std::move(name));
    }
    // stable_sort keeps names that compare equal ignoring case in their enumeration order, so
    // "Arial" and "arial" both stay in the order they were found.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return riz::win1252::CompareNoCase(a, b) < 0;
    });
    return names;
}
