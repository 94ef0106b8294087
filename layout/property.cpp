/*
 * Implements the editor-only property classes and the helpers for owning lists of them. Clone
 * always copies the exact class through CloneOf, so lists only ever hold their own copies.
 * MergeProperties reduces a list to the properties that a second list has too, marking those whose
 * values differ as mixed. A whole selection narrows to its shared properties when each element's
 * list is merged into the first.
 */
#include "layout/property.h"

#if RIZ_LAYOUT_EDITOR

#include "platform/numbers.h"

#include <cmath>
#include <string_view>
#include <unordered_map>

namespace {

// Unchecked downcast: the caller must pass a property of class Property or one derived from it,
// which IsCompatible's type check is there to ensure before HasSameValue is called.
template <class Property> const Property& SameClass(const CProperty& other) {
    return static_cast<const Property&>(other);
}

// Copy-constructs the static type, so each class overrides Clone to pass itself as its own type;
// the flags and the label are copied with the value.
template <class Property> std::unique_ptr<CProperty> CloneOf(const Property& property) {
    return std::make_unique<Property>(property);
}

} // namespace

std::unique_ptr<CProperty> CNumericProperty::Clone() const {
    return CloneOf(*this);
}

std::string CNumericProperty::GetText() const {
    // Trailing zeros are stripped only when the text has a point, so a text without one keeps its
    // zeros. Examples: 12.50 gives "12.5", and 12.00 gives "12." and then "12".
    std::string text = riz::FormatFixed(m_dValue, 2);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

bool CNumericProperty::HasSameValue(const CProperty& other) const {
    // Absolute tolerance, so 0.1 + 0.2 and 0.3 count as equal.
    return std::fabs(m_dValue - SameClass<CNumericProperty>(other).m_dValue) < 1e-9;
}

std::unique_ptr<CProperty> CIntegerProperty::Clone() const {
    return CloneOf(*this);
}

std::string CIntegerProperty::GetText() const {
    return riz::FormatInt(m_nValue);
}

bool CIntegerProperty::HasSameValue(const CProperty& other) const {
    return m_nValue == SameClass<CIntegerProperty>(other).m_nValue;
}

std::unique_ptr<CProperty> CColorProperty::Clone() const {
    return CloneOf(*this);
}

std::string CColorProperty::GetText() const {
    // For example red 255, green 128 and blue 0 give "255; 128; 0".
    return riz::FormatInt(riz::RedOf(m_value)) + "; " + riz::FormatInt(riz::GreenOf(m_value)) +
           "; " + riz::FormatInt(riz::BlueOf(m_value));
}

bool CColorProperty::HasSameValue(const CProperty& other) const {
    return m_value == SameClass<CColorProperty>(other).m_value;
}

std::unique_ptr<CProperty> CStringProperty::Clone() const {
    return CloneOf(*this);
}

bool CStringProperty::HasSameValue(const CProperty& other) const {
    return m_strText == SameClass<CStringProperty>(other).m_strText;
}

std::unique_ptr<CProperty> CSuggestProperty::Clone() const {
    return CloneOf(*this);
}

std::unique_ptr<CProperty> CFontProperty::Clone() const {
    return CloneOf(*this);
}

std::unique_ptr<CProperty> CFileProperty::Clone() const {
    return CloneOf(*this);
}

std::unique_ptr<CProperty> CComboProperty::Clone() const {
    return CloneOf(*this);
}

std::string CComboProperty::GetText() const {
    // The first choice with the value wins when values repeat.
    for (const ComboChoice& choice : m_choices)
        if (choice.value == m_nValue)
            return choice.text;
    return {};
}

bool CComboProperty::IsCompatible(const CProperty& other) const {
    // The defaulted == compares each choice's text and value in order, so two lists with the same
    // choices in a different order do not merge.
    return CProperty::IsCompatible(other) &&
           m_choices == SameClass<CComboProperty>(other).m_choices;
}

bool CComboProperty::HasSameValue(const CProperty& other) const {
    return m_nValue == SameClass<CComboProperty>(other).m_nValue;
}

bool CComboProperty::FindValue(const std::string& text, int& value) const {
    for (const ComboChoice& choice : m_choices)
        if (choice.text == text) {
            value = choice.value;
            return true;
        }
    return false;
}

void AddPropertyClone(CPropertyList& list, const CProperty& property) {
    list.push_back(property.Clone());
}

void CopyProperties(CPropertyList& target, const CPropertyList& source) {
    // Without this guard, clearing the target would also empty the source before any copy was
    // made.
    if (&target == &source)
        return;
    target.clear();
    for (const auto& property : source)
        AddPropertyClone(target, *property);
}

CProperty* FindProperty(const CPropertyList& list, const std::string& label) {
    for (const auto& property : list)
        if (property->m_strLabel == label)
            return property.get();
    return nullptr;
}

CProperty* GetPropertyAt(const CPropertyList& list, long long index) {
    // The sign is checked first, so the unsigned cast cannot turn a negative index into a huge
    // valid-looking one.
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void MergeProperties(CPropertyList& target, const CPropertyList& other) {
    // The first property of each label, as a search from the head finds it.
    std::unordered_map<std::string_view, const CProperty*> byLabel;
    // The string_view keys point into the labels of `other`, so `other` must not change while the
    // map is in use.
    byLabel.reserve(other.size());
    for (const auto& property : other)
        byLabel.emplace(property->m_strLabel, property.get());

    // Builds a new list instead of erasing in place. Unmatched entries stay in `target` and are
    // destroyed when it is replaced.
    CPropertyList kept;
    kept.reserve(target.size());
    for (auto& property : target) {
        auto match = byLabel.find(property->m_strLabel);
        if (match == byLabel.end() || !property->IsCompatible(*match->second))
            continue;
        // The mixed flag is only ever set here, never cleared. A property that is already mixed
        // stays mixed. For example, a width of 10 against 12 becomes mixed, and a label missing
        // from `other` is dropped.
        if (!property->HasSameValue(*match->second))
            property->m_bMixed = true;
        kept.push_back(std::move(property));
    }
    target = std::move(kept);
}

#endif
