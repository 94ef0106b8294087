// Small archive forms shared by the regatta data classes: 32-bit BOOLs and
// owned object lists (count, then each object).
#pragma once

#include "platform/archive.h"
#include "platform/errors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A flag stored as a 32-bit value; any value other than 0 reads as set.
inline void SerializeBool(riz::Archive& ar, bool& value) {
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(value ? 1 : 0);
    } else {
        std::int32_t v;
        ar >> v;
        value = v != 0;
    }
}

// Whether objects stored later refer back to a list's entries (the sailors,
// which race entries name) or none does (races, groups, race entries); the
// archive need not remember entries that nothing refers to.
enum class ListEntries { Referenced, Unreferenced };

// The count, then each object with its class record or reference. Reading
// refuses null entries and more than `maxCount` of them, and replaces the
// list only when every object was read. Throws riz::ArchiveError. The kind
// of entries is fixed when compiling, so that each loop holds one way of
// reading them.
template <ListEntries entries, class T>
void SerializeOwnedList(riz::Archive& ar, std::vector<std::unique_ptr<T>>& list,
                        std::uint32_t maxCount = UINT32_MAX) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(list.size()));
        for (const auto& item : list) {
            if constexpr (entries == ListEntries::Referenced)
                ar.WriteObject(item.get());
            else
                ar.WriteUnreferencedObject(item.get());
        }
        return;
    }
    // Each object takes at least its two-byte tag.
    const std::uint32_t count = ar.ReadCount(2);
    if (count > maxCount)
        throw riz::ArchiveError(riz::ArchiveError::Cause::Generic,
                                "too many entries: " + std::to_string(count) + " " +
                                    T::classInfo.name);
    std::vector<std::unique_ptr<T>> read;
    read.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<T> item;
        if constexpr (entries == ListEntries::Referenced)
            item = ar.ReadOwned<T>();
        else
            item = ar.ReadUnreferencedOwned<T>();
        if (!item)
            throw riz::ArchiveError(riz::ArchiveError::Cause::BadClass,
                                    std::string("empty entry where a ") + T::classInfo.name +
                                        " is expected");
        read.push_back(std::move(item));
    }
    list = std::move(read);
}
