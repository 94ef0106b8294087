// Builds archive bytes by hand for the file-format tests, field by field, so
// that each fixture reads like the file layout it documents.
#pragma once

#include "platform/archive.h"
#include "regatta/data/file_version.h"
#include "regatta/data/regatta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace riz::test {

using Bytes = std::vector<std::uint8_t>;

class ArchiveBytes {
public:
    ArchiveBytes& I32(std::int32_t v) { return Le(static_cast<std::uint32_t>(v), 4); }
    ArchiveBytes& U16(std::uint16_t v) { return Le(v, 2); }
    ArchiveBytes& U8(std::uint8_t v) { return Le(v, 1); }
    // A short Windows-1252 string (ASCII here): one length byte, the bytes.
    ArchiveBytes& Str(const std::string& s) {
        U8(static_cast<std::uint8_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    // A count below 0xFFFF.
    ArchiveBytes& Count(std::uint16_t n) { return U16(n); }
    // A new class record: 0xFFFF, schema, name length, name.
    ArchiveBytes& NewClass(std::uint16_t schema, const std::string& name) {
        U16(0xFFFF).U16(schema).U16(static_cast<std::uint16_t>(name.size()));
        bytes_.insert(bytes_.end(), name.begin(), name.end());
        return *this;
    }
    // A later object of a class already recorded under archive index `index`.
    ArchiveBytes& ClassRef(std::uint16_t index) {
        return U16(static_cast<std::uint16_t>(0x8000 | index));
    }
    // A back-reference to the object with archive index `index`.
    ArchiveBytes& ObjectRef(std::uint16_t index) { return U16(index); }
    ArchiveBytes& Append(const Bytes& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }

    const Bytes& Get() const { return bytes_; }

private:
    ArchiveBytes& Le(std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bytes bytes_;
};

// Where two byte arrays first differ (their common length when one is a
// prefix of the other), or -1 when they are equal; makes failures readable.
inline long FirstDifference(const Bytes& a, const Bytes& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

inline Bytes StoreWith(const std::function<void(Archive&)>& write) {
    Archive ar = Archive::ForStoring();
    write(ar);
    return ar.TakeBytes();
}

// Reads `bytes` of file version `version` into `object` through its
// Serialize; the whole input must be used.
template <class Serializable>
void LoadWhole(Serializable& object, const Bytes& bytes, int version = kRegattaFileVersion) {
    Archive ar = Archive::ForLoading(bytes);
    ar.SetFileVersion(version);
    object.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
}

// Writes `object`, reads the bytes into `loaded` and expects `loaded` to
// write the same bytes again.
template <class Serializable> void ExpectRoundTrip(Serializable& object, Serializable& loaded) {
    const Bytes stored = StoreWith([&](Archive& ar) { object.Serialize(ar); });
    Archive ar = Archive::ForLoading(stored);
    loaded.Serialize(ar);
    EXPECT_EQ(StoreWith([&](Archive& out) { loaded.Serialize(out); }), stored);
}

// The same for a regatta, loaded with `settings`.
inline void ExpectRoundTrip(CRegatta& regatta, CRegatta& loaded, const RegattaSettings& settings) {
    const Bytes stored = StoreWith([&](Archive& ar) { regatta.Store(ar); });
    Archive ar = Archive::ForLoading(stored);
    loaded.Load(ar, settings);
    EXPECT_EQ(StoreWith([&](Archive& out) { loaded.Store(out); }), stored);
}

} // namespace riz::test
