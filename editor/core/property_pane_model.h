// The window-free half of the editor's property pane: which properties it
// shows for the selection (layout, elements or table columns), how they are
// grouped and captioned, how an edited value is read back, and which change
// an edit makes. The pane's window maps this onto a property grid; every
// change of the layout goes through the document's one change action.
#pragma once

#include "layout/property.h"
#include "platform/geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CFormElement;
class CFormElementPtrList;
class CFormTable;
struct CFormTableEntry;

// What the pane needs of the layout document. The document implements it
// with its layout, its column selection and its change action.
class PropertyPaneDocument {
public:
    virtual ~PropertyPaneDocument() = default;
    virtual const CFormElementPtrList& GetLayout() const = 0;
    // The table whose columns are selected, null when no column is.
    virtual CFormTable* GetColumnSelectionTable() const = 0;
    // The selected columns' indices from the left, in selection order.
    virtual std::vector<int> GetSelectedColumns() const = 0;
    // One undoable action named `name` in which elements[i] takes the state
    // of after[i]; the action owns the clones.
    virtual void ExecuteChange(const std::string& name, const std::vector<CFormElement*>& elements,
                               std::vector<std::unique_ptr<CFormElement>> after) = 0;
    // Undoable when the value differs.
    virtual void SetPortrait(bool portrait) = 0;
    virtual void SetDuplex(int duplex) = 0;
    // A view setting, no action.
    virtual void SetShowHelperImages(bool show) = 0;
};

// What the pane shows.
enum class PropertyPaneMode { Layout, Elements, Columns };

// A group of the grid: index 0 is the top group (key "*"); the others hold
// the properties whose label starts with their key and a "/".
struct PropertyPaneGroup {
    std::string key;
    std::string caption;
    bool expanded = false;
};

// One leaf of the grid: the property at `property` in the shown list, under
// `label` in group `group`.
struct PropertyPaneItem {
    std::size_t property = 0;
    std::string label;
    std::size_t group = 0;
};

// The value an edit left in a grid item: the item's text, or for a colour
// property its colour (nothing when the item has no colour).
struct PropertyEdit {
    std::string text;
    std::optional<riz::Colour> colour;
};

// Reads an edited value for `property` the way the pane applies it: text
// trimmed of white space; numbers as whole texts only, a decimal comma read
// as the point; integers within 32 bits; "inf", "nan" and overflowing numbers
// refused; a choice by its exact text; a colour as its unsigned COLORREF.
// False when the value is refused (the pane then shows the stored value
// again).
bool GetPropertyValue(const CProperty& property, const PropertyEdit& edit, double& number,
                      std::string& text);

// "Text", "Linie", "Bild", "Tabelle", "Platzhalter", else "Element".
std::string GetElementTypeName(const CFormElement& element);
// "Spalte <index + 1>/"
std::string GetColumnPrefix(int columnIndex);

class PropertyPaneModel {
public:
    explicit PropertyPaneModel(PropertyPaneDocument& document) : m_document(document) {}

    // Builds the shown list from the document's present selection.
    void Rebuild();
    // Keeps a group's expanded state for later rebuilds (for the whole run).
    void RememberExpansion(const std::string& key, bool expanded);

    PropertyPaneMode Mode() const { return m_mode; }
    const std::string& Caption() const { return m_strCaption; }
    const CPropertyList& Properties() const { return m_properties; }
    const std::vector<PropertyPaneGroup>& Groups() const { return m_groups; }
    const std::vector<PropertyPaneItem>& Items() const { return m_items; }
    // Index of the first shown property with this label.
    std::optional<std::size_t> FindProperty(const std::string& label) const;

    // Applies an edit of the shown property at `index` to what the list was
    // built from (the elements or columns still in the layout) as one action
    // "Eigenschaft <label>", or to the layout's switches. False when the
    // value was refused: as read, or by every element or column it was for
    // (no action then).
    bool OnPropertyChanged(std::size_t index, const PropertyEdit& edit);

private:
    void BuildLayoutList();
    void BuildElementList(const std::vector<CFormElement*>& selected);
    void BuildColumnList(CFormTable& table, const std::vector<int>& columns);
    void BuildGroups();
    std::vector<CFormElement*> ElementsStillInLayout() const;
    // False when every element or column refused the value.
    bool ApplyToElements(const CProperty& property, double number, const std::string& text);
    bool ApplyToColumns(const CProperty& property, double number, const std::string& text);

    PropertyPaneDocument& m_document;
    PropertyPaneMode m_mode = PropertyPaneMode::Layout;
    std::string m_strCaption;
    CPropertyList m_properties;
    std::vector<PropertyPaneGroup> m_groups;
    std::vector<PropertyPaneItem> m_items;
    std::map<std::string, bool> m_expansion;
    // What the shown list was built from.
    std::vector<CFormElement*> m_builtFromElements;
    CFormTable* m_builtFromTable = nullptr;
    std::vector<const CFormTableEntry*> m_builtFromColumns;
};
