/*
 * Builds the property pane's list from the document's current selection and turns edits in the
 * pane into document changes. Rebuild picks one of three modes: layout properties when nothing is
 * selected, the merged properties of selected table columns, or the merged properties of the
 * selected elements. BuildGroups then splits each label at its first slash into a group and an
 * item, and remembers which groups are expanded. OnPropertyChanged parses the edit. It then either
 * writes layout settings directly or changes clones of the elements or table the list was built
 * from, and hands those clones to the document through ExecuteChange.
 */
#include "editor/core/property_pane_model.h"

#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "platform/number_field.h"
#include "platform/numbers.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kTopGroupKey = "*";
constexpr const char* kTotalWidthLabel = "Spaltenbreiten gesamt (%)";
constexpr const char* kActionNamePrefix = "Eigenschaft ";

// The result follows the layout's element order.
std::vector<CFormElement*> SelectedElements(const CFormElementPtrList& layout) {
    std::vector<CFormElement*> selected;
    for (const auto& element : layout.Elements())
        if (element->m_bSelected)
            selected.push_back(element.get());
    return selected;
}

// Only addresses are compared, so a pointer kept since Rebuild can be checked before it is used.
bool IsInLayout(const CFormElementPtrList& layout, const CFormElement* element) {
    return std::any_of(layout.Elements().begin(), layout.Elements().end(),
                       [element](const auto& owned) { return owned.get() == element; });
}

// Returns null for an index outside the table's columns.
const CFormTableEntry* ColumnAt(const CFormTable& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.m_columns.size())
        return nullptr;
    return &*std::next(table.m_columns.begin(), index);
}

} // namespace

bool GetPropertyValue(const CProperty& property, const PropertyEdit& edit, double& number,
                      std::string& text) {
    // The number is zeroed for every type; for colours the text is left untouched.
    number = 0.0;
    if (property.m_nType == kPropertyColour) {
        if (!edit.colour)
            return false;
        number = *edit.colour;
        return true;
    }
    // Every non-colour type gets the trimmed text; types other than the three parsed ones accept
    // it with number 0.
    text = riz::TrimBlanks(edit.text);
    switch (property.m_nType) {
    case kPropertyNumber:
        return riz::ParseDecimalNumber(text, number);
    case kPropertyInteger: {
        int value = 0;
        if (!riz::ParseWholeNumber(text, value))
            return false;
        number = value;
        return true;
    }
    case kPropertyCombo: {
        int value = 0;
        // The cast relies on every property of type kPropertyCombo being a CComboProperty.
        if (!static_cast<const CComboProperty&>(property).FindValue(text, value))
            return false;
        number = value;
        return true;
    }
    default:
        return true;
    }
}

std::string GetElementTypeName(const CFormElement& element) {
    // The first matching cast wins, so a class derived from one of these shows that class's name.
    if (dynamic_cast<const CFormText*>(&element))
        return "Text";
    if (dynamic_cast<const CFormLine*>(&element))
        return "Linie";
    if (dynamic_cast<const CFormImage*>(&element))
        return "Bild";
    if (dynamic_cast<const CFormTable*>(&element))
        return "Tabelle";
    if (dynamic_cast<const CFormAlias*>(&element))
        return "Platzhalter";
    return "Element";
}

std::string GetColumnPrefix(int columnIndex) {
    // Labels count columns from 1: index 0 gives "Spalte 1/". The long long cast keeps the +1 from
    // overflowing.
    return "Spalte " + riz::FormatInt(static_cast<long long>(columnIndex) + 1) + "/";
}

void PropertyPaneModel::RememberExpansion(const std::string& key, bool expanded) {
    m_expansion[key] = expanded;
}

void PropertyPaneModel::Rebuild() {
    m_properties.clear();
    m_builtFromElements.clear();
    // Clearing the remembered sources first means a later edit never reaches a previous selection.
    m_builtFromTable = nullptr;
    m_builtFromColumns.clear();

    // Column mode needs both a column selection table and at least one selected column; otherwise
    // the selected elements are listed.
    const std::vector<CFormElement*> selected = SelectedElements(m_document.GetLayout());
    CFormTable* table = m_document.GetColumnSelectionTable();
    const std::vector<int> columns = m_document.GetSelectedColumns();
    if (selected.empty())
        BuildLayoutList();
    else if (table && !columns.empty())
        BuildColumnList(*table, columns);
    else
        BuildElementList(selected);
    BuildGroups();
}

void PropertyPaneModel::BuildLayoutList() {
    m_mode = PropertyPaneMode::Layout;
    m_strCaption = "Layout";
    const CFormElementPtrList& layout = m_document.GetLayout();
    // Portrait shows as 1 and landscape as 0. OnPropertyChanged matches these labels by text, so
    // both places must use the same strings.
    AddPropertyClone(m_properties, CComboProperty("Format", layout.Portrait ? 1 : 0,
                                                  {{"Hochformat", 1}, {"Querformat", 0}}));
    AddPropertyClone(m_properties, CComboProperty("Doppelseitiger Druck", layout.Duplex,
                                                  {{"Druckervorgabe", 0},
                                                   {"Einseitig", 1},
                                                   {"Doppelseitig, lange Kante", 2},
                                                   {"Doppelseitig, kurze Kante", 3}}));
    AddPropertyClone(m_properties, CComboProperty("Hilfsbilder", layout.m_bShowHelperImages ? 1 : 0,
                                                  {{"Ein", 1}, {"Aus", 0}}));
}

void PropertyPaneModel::BuildElementList(const std::vector<CFormElement*>& selected) {
    m_mode = PropertyPaneMode::Elements;
    m_strCaption = selected.size() == 1
                       ? GetElementTypeName(*selected.front())
                       : riz::FormatInt(static_cast<long long>(selected.size())) + " Elemente";
    // The first element's list is the base, and each further list is merged into it. selected is
    // never empty here, because Rebuild lists the layout in that case.
    m_properties = selected.front()->GetProperties();
    for (auto element = std::next(selected.begin()); element != selected.end(); ++element)
        MergeProperties(m_properties, (*element)->GetProperties());
    // These pointers are filtered against the layout by ElementsStillInLayout before any edit.
    m_builtFromElements.assign(selected.begin(), selected.end());
}

void PropertyPaneModel::BuildColumnList(CFormTable& table, const std::vector<int>& columns) {
    m_mode = PropertyPaneMode::Columns;
    const CPropertyList tableList = table.GetProperties();
    bool first = true;
    for (int column : columns) {
        const std::string prefix = GetColumnPrefix(column);
        CPropertyList columnList;
        for (const auto& property : tableList) {
            // Only labels that start with this column's prefix are taken, with the prefix cut off,
            // so equal properties of different columns merge. Example: "Spalte 2/X" becomes "X"
            // for index 1.
            if (property->m_strLabel.compare(0, prefix.size(), prefix) != 0)
                continue;
            AddPropertyClone(columnList, *property);
            columnList.back()->m_strLabel = property->m_strLabel.substr(prefix.size());
        }
        if (first)
            m_properties = std::move(columnList);
        else
            MergeProperties(m_properties, columnList);
        first = false;
        // Entries are kept by address so that they can be found again after columns move; an index
        // beyond the table adds none.
        if (const CFormTableEntry* entry = ColumnAt(table, column))
            m_builtFromColumns.push_back(entry);
    }
    // The table-wide total is appended once, after all column properties.
    if (const CProperty* total = ::FindProperty(tableList, kTotalWidthLabel))
        AddPropertyClone(m_properties, *total);
    m_strCaption =
        columns.size() == 1
            ? "Tabelle, Spalte " + riz::FormatInt(columns.front() + 1LL)
            : "Tabelle, " + riz::FormatInt(static_cast<long long>(columns.size())) + " Spalten";
    m_builtFromTable = &table;
}

void PropertyPaneModel::BuildGroups() {
    m_groups.clear();
    m_items.clear();
    auto top = m_expansion.find(kTopGroupKey);
    // The top group is expanded unless it was remembered as collapsed; other groups start
    // collapsed unless remembered as expanded.
    m_groups.push_back({kTopGroupKey, m_strCaption, top == m_expansion.end() || top->second});
    for (std::size_t index = 0; index < m_properties.size(); ++index) {
        const std::string& label = m_properties[index]->m_strLabel;
        const std::size_t slash = label.find('/');
        if (slash == std::string::npos) {
            // Labels without a slash belong to group 0, the top group.
            m_items.push_back({index, label, 0});
            continue;
        }
        const std::string key = label.substr(0, slash);
        auto group = std::find_if(m_groups.begin(), m_groups.end(),
                                  [&key](const PropertyPaneGroup& g) { return g.key == key; });
        if (group == m_groups.end()) {
            std::string caption = key;
            // A group's caption shows its Name property only when that value is not mixed and not
            // empty: key "K" with name "N" gives "K (N)".
            const CProperty* name = ::FindProperty(m_properties, key + "/Name");
            if (name && !name->m_bMixed && !name->GetText().empty())
                caption += " (" + name->GetText() + ")";
            auto memory = m_expansion.find(key);
            m_groups.push_back({key, caption, memory != m_expansion.end() && memory->second});
            group = std::prev(m_groups.end());
        }
        // The item keeps its index into m_properties and the label after the first slash; any
        // further slash stays in that label.
        m_items.push_back(
            {index, label.substr(slash + 1), static_cast<std::size_t>(group - m_groups.begin())});
    }
}

std::optional<std::size_t> PropertyPaneModel::FindProperty(const std::string& label) const {
    for (std::size_t index = 0; index < m_properties.size(); ++index)
        if (m_properties[index]->m_strLabel == label)
            return index;
    return std::nullopt;
}

bool PropertyPaneModel::OnPropertyChanged(std::size_t index, const PropertyEdit& edit) {
    // With no property at the index nothing changes, and the edit counts as accepted.
    const CProperty* property = GetPropertyAt(m_properties, static_cast<long long>(index));
    if (!property)
        return true;
    double number = 0.0;
    std::string text;
    // A value that does not parse returns false and leaves the document unchanged.
    if (!GetPropertyValue(*property, edit, number, text))
        return false;
    switch (m_mode) {
    case PropertyPaneMode::Layout:
        // Layout edits go to the document's setters by label, not through ExecuteChange here.
        if (property->m_strLabel == "Format")
            m_document.SetPortrait(number != 0);
        else if (property->m_strLabel == "Doppelseitiger Druck")
            m_document.SetDuplex(static_cast<int>(number));
        else if (property->m_strLabel == "Hilfsbilder")
            m_document.SetShowHelperImages(number != 0);
        break;
    case PropertyPaneMode::Elements:
        return ApplyToElements(*property, number, text);
    case PropertyPaneMode::Columns:
        return ApplyToColumns(*property, number, text);
    }
    // The layout branch accepts any edit, even one with a label it does not handle.
    return true;
}

// Kept in layout order; elements removed since Rebuild drop out.
std::vector<CFormElement*> PropertyPaneModel::ElementsStillInLayout() const {
    std::vector<CFormElement*> elements;
    const CFormElementPtrList& layout = m_document.GetLayout();
    for (const auto& owned : layout.Elements())
        if (std::find(m_builtFromElements.begin(), m_builtFromElements.end(), owned.get()) !=
            m_builtFromElements.end())
            elements.push_back(owned.get());
    return elements;
}

bool PropertyPaneModel::ApplyToElements(const CProperty& property, double number,
                                        const std::string& text) {
    const std::vector<CFormElement*> elements = ElementsStillInLayout();
    if (elements.empty())
        return true;
    std::vector<std::unique_ptr<CFormElement>> after;
    bool applied = false;
    for (CFormElement* element : elements) {
        // Only clones are changed, so the originals remain the before state handed to
        // ExecuteChange.
        after.push_back(element->Clone());
        if (after.back()->SetProperty(property.m_strLabel, number, text))
            applied = true;
    }
    // A value every element refused is no step of the history.
    if (applied)
        m_document.ExecuteChange(kActionNamePrefix + property.m_strLabel, elements,
                                 std::move(after));
    return applied;
}

bool PropertyPaneModel::ApplyToColumns(const CProperty& property, double number,
                                       const std::string& text) {
    // A read-only property, or a table that is missing or no longer in the layout, makes the edit
    // a no-op that counts as accepted.
    if (property.m_bReadOnly || !m_builtFromTable ||
        !IsInLayout(m_document.GetLayout(), m_builtFromTable))
        return true;
    CFormTable* table = m_builtFromTable;
    std::vector<int> columns;
    for (const CFormTableEntry* entry : m_builtFromColumns)
        if (int column = table->FindEntry(entry); column >= 0)
            columns.push_back(column);
    if (columns.empty())
        return true;
    std::unique_ptr<CFormElement> after = table->Clone();
    bool applied = false;
    for (int column : columns)
        if (after->SetProperty(GetColumnPrefix(column) + property.m_strLabel, number, text))
            applied = true;
    // If no column took the value, the document is left unchanged and false tells the pane the
    // edit was refused.
    if (!applied)
        return false;
    std::vector<std::unique_ptr<CFormElement>> afterStates;
    afterStates.push_back(std::move(after));
    // The table is the single changed element, and its clone is the single after state, so all
    // columns change in one step.
    m_document.ExecuteChange(kActionNamePrefix + property.m_strLabel, {table},
                             std::move(afterStates));
    return true;
}
