// One editable value of the editor's property pane: a property of the
// selected elements, of selected table columns or of the layout itself,
// with its label (the key of CFormElement::SetProperty), a type that selects
// how the pane shows and parses it, and the mixed and read-only flags.
// Property lists own their properties; a property enters a list only as a
// clone. Only the editor's build has properties.
#pragma once

#include "layout/layout_build.h"

#if RIZ_LAYOUT_EDITOR

#include "platform/geometry.h"

#include <memory>
#include <string>
#include <vector>

enum PropertyType {
    kPropertyNumber = 0,  // number with decimals
    kPropertyInteger = 1, // whole number
    kPropertyText = 2,
    kPropertyColour = 3,
    kPropertyFont = 4, // font face name
    kPropertyFile = 5, // file name
    kPropertyCombo = 6 // choice from a fixed list
};

class CProperty {
public:
    CProperty(std::string label, PropertyType type) : m_strLabel(std::move(label)), m_nType(type) {}
    virtual ~CProperty() = default;

    // A copy of the same class with every field, flags included.
    virtual std::unique_ptr<CProperty> Clone() const = 0;
    // The value as the pane shows it.
    virtual std::string GetText() const = 0;
    // The value as a number; 0 for texts.
    virtual double GetNumber() const { return 0.0; }
    // May the two be merged into one shown value?
    virtual bool IsCompatible(const CProperty& other) const { return m_nType == other.m_nType; }
    // Equal values; `other` is one that IsCompatible accepted.
    virtual bool HasSameValue(const CProperty& other) const = 0;

    std::string m_strLabel;
    PropertyType m_nType;
    bool m_bMixed = false;    // the merged objects have different values
    bool m_bReadOnly = false; // shown but not editable

protected:
    CProperty(const CProperty&) = default;
    CProperty& operator=(const CProperty&) = default;
};

class CNumericProperty : public CProperty {
public:
    CNumericProperty(std::string label, double value)
        : CProperty(std::move(label), kPropertyNumber), m_dValue(value) {}
    std::unique_ptr<CProperty> Clone() const override;
    // Two decimals without trailing zeros or point: 12.5, 12, 10.25.
    std::string GetText() const override;
    double GetNumber() const override { return m_dValue; }
    // Values closer than 1e-9 count as equal.
    bool HasSameValue(const CProperty& other) const override;

    double m_dValue;
};

class CIntegerProperty : public CProperty {
public:
    CIntegerProperty(std::string label, int value)
        : CProperty(std::move(label), kPropertyInteger), m_nValue(value) {}
    std::unique_ptr<CProperty> Clone() const override;
    std::string GetText() const override;
    double GetNumber() const override { return m_nValue; }
    bool HasSameValue(const CProperty& other) const override;

    int m_nValue;
};

class CColorProperty : public CProperty {
public:
    CColorProperty(std::string label, riz::Colour value)
        : CProperty(std::move(label), kPropertyColour), m_value(value) {}
    std::unique_ptr<CProperty> Clone() const override;
    // "red; green; blue".
    std::string GetText() const override;
    // The colour as an unsigned 0x00BBGGRR number.
    double GetNumber() const override { return m_value; }
    bool HasSameValue(const CProperty& other) const override;

    riz::Colour m_value;
};

class CStringProperty : public CProperty {
public:
    CStringProperty(std::string label, std::string text, PropertyType type = kPropertyText)
        : CProperty(std::move(label), type), m_strText(std::move(text)) {}
    std::unique_ptr<CProperty> Clone() const override;
    std::string GetText() const override { return m_strText; }
    // Exact, case-sensitive.
    bool HasSameValue(const CProperty& other) const override;

    std::string m_strText;
};

// A text with suggestions the pane offers while still taking free text.
class CSuggestProperty : public CStringProperty {
public:
    CSuggestProperty(std::string label, std::string text, std::vector<std::string> suggestions)
        : CStringProperty(std::move(label), std::move(text), kPropertyText),
          m_suggestions(std::move(suggestions)) {}
    std::unique_ptr<CProperty> Clone() const override;

    std::vector<std::string> m_suggestions;
};

// A font face name.
class CFontProperty : public CStringProperty {
public:
    CFontProperty(std::string label, std::string faceName)
        : CStringProperty(std::move(label), std::move(faceName), kPropertyFont) {}
    std::unique_ptr<CProperty> Clone() const override;
};

// A file name with the open dialog's filter ("description|patterns|...||").
class CFileProperty : public CStringProperty {
public:
    CFileProperty(std::string label, std::string fileName, std::string filter)
        : CStringProperty(std::move(label), std::move(fileName), kPropertyFile),
          m_strFilter(std::move(filter)) {}
    std::unique_ptr<CProperty> Clone() const override;

    std::string m_strFilter;
};

struct ComboChoice {
    std::string text;
    int value;

    friend bool operator==(const ComboChoice&, const ComboChoice&) = default;
};

// A choice from a fixed list of texts with their values.
class CComboProperty : public CProperty {
public:
    CComboProperty(std::string label, int value, std::vector<ComboChoice> choices)
        : CProperty(std::move(label), kPropertyCombo), m_nValue(value),
          m_choices(std::move(choices)) {}
    std::unique_ptr<CProperty> Clone() const override;
    // The text of the first choice with the value; empty when none has it.
    std::string GetText() const override;
    double GetNumber() const override { return m_nValue; }
    // Same type and the same choices in the same order.
    bool IsCompatible(const CProperty& other) const override;
    bool HasSameValue(const CProperty& other) const override;
    // The value of the first choice with exactly this text; false (value
    // untouched) when there is none.
    bool FindValue(const std::string& text, int& value) const;

    int m_nValue;
    std::vector<ComboChoice> m_choices;
};

// An owning list of properties in display order.
using CPropertyList = std::vector<std::unique_ptr<CProperty>>;

// Appends a clone of `property`; the caller keeps its object.
void AddPropertyClone(CPropertyList& list, const CProperty& property);
// Replaces the target's properties by clones of the source's (nothing when
// both are the same list).
void CopyProperties(CPropertyList& target, const CPropertyList& source);
// The first property with exactly this label, null when none has it.
CProperty* FindProperty(const CPropertyList& list, const std::string& label);
// The property at a zero-based index, null when out of range.
CProperty* GetPropertyAt(const CPropertyList& list, long long index);
// Keeps the target's properties that `other` has with the same label (its
// first one) and compatible, marking those whose values differ as mixed;
// drops the others. Linear in the lengths of both lists.
void MergeProperties(CPropertyList& target, const CPropertyList& other);

#endif
