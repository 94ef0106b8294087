#include "platform/archive.h"

#include "platform/win1252.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

namespace riz {

namespace {

constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000;
// Longest class name accepted when reading.
constexpr std::size_t kMaxClassName = 64;

std::map<std::string, const ClassInfo*, std::less<>>& Registry() {
    static std::map<std::string, const ClassInfo*, std::less<>> registry;
    return registry;
}

} // namespace

const ClassInfo Serializable::classInfo{"Serializable", 0xFFFF, nullptr, nullptr};

bool ClassInfo::IsDerivedFrom(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == other)
            return true;
    return false;
}

const ClassInfo* ClassInfo::FromName(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

ClassRegistration::ClassRegistration(const ClassInfo& info) {
    Registry()[info.name] = &info;
}

Archive::Archive(bool loading) : loading_(loading) {
    if (loading_)
        loaded_.push_back({nullptr, nullptr, -1, nullptr});
}

Archive Archive::ForLoading(std::span<const std::uint8_t> data) {
    Archive ar(true);
    ar.data_ = data;
    return ar;
}

Archive Archive::ForStoring(std::vector<std::uint8_t> buffer) {
    Archive ar(false);
    buffer.clear();
    ar.out_ = std::move(buffer);
    return ar;
}

Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

void Archive::CheckLoading() const {
    if (!loading_)
        throw ArchiveError(ArchiveError::Cause::WriteOnly, "read from a storing archive");
}

void Archive::CheckStoring() const {
    if (loading_)
        throw ArchiveError(ArchiveError::Cause::ReadOnly, "write to a loading archive");
}

void Archive::Need(std::size_t size) const {
    CheckLoading();
    if (size > data_.size() - pos_)
        throw ArchiveError(ArchiveError::Cause::EndOfFile,
                           "archive ends at byte " + std::to_string(data_.size()) + ", needed " +
                               std::to_string(size) + " more at " + std::to_string(pos_));
}

template <class T> void Archive::PutLE(T v) {
    CheckStoring();
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(v);
    std::uint8_t bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<std::uint8_t>(u >> (8 * i));
    out_.insert(out_.end(), bytes, bytes + sizeof(T));
}

template <class T> T Archive::GetLE() {
    Need(sizeof(T));
    using U = std::make_unsigned_t<T>;
    const std::uint8_t* bytes = data_.data() + pos_;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    pos_ += sizeof(T);
    return static_cast<T>(u);
}

Archive& Archive::operator<<(std::uint8_t v) {
    return PutLE(v), *this;
}
Archive& Archive::operator<<(std::int8_t v) {
    return PutLE(v), *this;
}
Archive& Archive::operator<<(std::uint16_t v) {
    return PutLE(v), *this;
}
Archive& Archive::operator<<(std::int16_t v) {
    return PutLE(v), *this;
}
Archive& Archive::operator<<(std::uint32_t v) {
    return PutLE(v), *this;
}
Archive& Archive::operator<<(std::int32_t v) {
    return PutLE(v), *this;
}
Archive& Archive::operator<<(std::uint64_t v) {
    return PutLE(v), *this;
}
Archive& Archive::operator<<(std::int64_t v) {
    return PutLE(v), *this;
}
Archive& Archive::operator<<(float v) {
    return PutLE(std::bit_cast<std::uint32_t>(v)), *this;
}
Archive& Archive::operator<<(double v) {
    return PutLE(std::bit_cast<std::uint64_t>(v)), *this;
}
Archive& Archive::operator>>(std::uint8_t& v) {
    return v = GetLE<std::uint8_t>(), *this;
}
Archive& Archive::operator>>(std::int8_t& v) {
    return v = GetLE<std::int8_t>(), *this;
}
Archive& Archive::operator>>(std::uint16_t& v) {
    return v = GetLE<std::uint16_t>(), *this;
}
Archive& Archive::operator>>(std::int16_t& v) {
    return v = GetLE<std::int16_t>(), *this;
}
Archive& Archive::operator>>(std::uint32_t& v) {
    return v = GetLE<std::uint32_t>(), *this;
}
Archive& Archive::operator>>(std::int32_t& v) {
    return v = GetLE<std::int32_t>(), *this;
}
Archive& Archive::operator>>(std::uint64_t& v) {
    return v = GetLE<std::uint64_t>(), *this;
}
Archive& Archive::operator>>(std::int64_t& v) {
    return v = GetLE<std::int64_t>(), *this;
}
Archive& Archive::operator>>(float& v) {
    return v = std::bit_cast<float>(GetLE<std::uint32_t>()), *this;
}
Archive& Archive::operator>>(double& v) {
    return v = std::bit_cast<double>(GetLE<std::uint64_t>()), *this;
}

void Archive::WriteStringLength(std::uint64_t length) {
    if (length < 0xFF) {
        PutLE(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        PutLE<std::uint8_t>(0xFF);
        PutLE(static_cast<std::uint16_t>(length));
    } else {
        PutLE<std::uint8_t>(0xFF);
        PutLE<std::uint16_t>(0xFFFF);
        PutLE(static_cast<std::uint32_t>(length));
    }
}

// The length prefix without the UTF-16 marker; 0xFFFFFFFF announces 64 bits.
std::uint64_t Archive::ReadStringLength() {
    std::uint8_t b = GetLE<std::uint8_t>();
    if (b < 0xFF)
        return b;
    std::uint16_t w = GetLE<std::uint16_t>();
    if (w < 0xFFFE)
        return w;
    if (w == 0xFFFE)
        throw ArchiveError(ArchiveError::Cause::Generic, "nested UTF-16 string marker");
    std::uint32_t d = GetLE<std::uint32_t>();
    if (d < 0xFFFFFFFF)
        return d;
    return GetLE<std::uint64_t>();
}

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

Archive& Archive::operator<<(const std::string& s) {
    CheckStoring();
    // ASCII is the same in both encodings.
    if (IsAscii(s)) {
        WriteStringLength(s.size());
        Write(s.data(), s.size());
        return *this;
    }
    if (auto bytes = win1252::FromUtf8(s)) {
        WriteStringLength(bytes->size());
        Write(bytes->data(), bytes->size());
        return *this;
    }
    std::u16string units = win1252::Utf8ToUtf16(s);
    PutLE<std::uint8_t>(0xFF);
    PutLE<std::uint16_t>(0xFFFE);
    WriteStringLength(units.size());
    for (char16_t u : units)
        PutLE(static_cast<std::uint16_t>(u));
    return *this;
}

Archive& Archive::operator>>(std::string& s) {
    bool wide = false;
    std::uint64_t length;
    std::uint8_t b = GetLE<std::uint8_t>();
    if (b < 0xFF) {
        length = b;
    } else {
        pos_ -= 1;
        // Peek for the UTF-16 marker 0xFF 0xFFFE.
        Need(3);
        if (data_[pos_ + 1] == 0xFE && data_[pos_ + 2] == 0xFF) {
            pos_ += 3;
            wide = true;
        }
        length = ReadStringLength();
    }
    const std::uint64_t unit = wide ? 2 : 1;
    if (length > Remaining() / unit)
        throw ArchiveError(ArchiveError::Cause::EndOfFile, "string of " + std::to_string(length) +
                                                               " characters exceeds the archive");
    if (wide) {
        std::u16string units(static_cast<std::size_t>(length), u'\0');
        for (auto& u : units)
            u = static_cast<char16_t>(GetLE<std::uint16_t>());
        s = win1252::Utf16ToUtf8(units);
    } else {
        const std::string_view bytes(reinterpret_cast<const char*>(data_.data() + pos_),
                                     static_cast<std::size_t>(length));
        if (IsAscii(bytes))
            s.assign(bytes);
        else
            s = win1252::ToUtf8(bytes);
        pos_ += static_cast<std::size_t>(length);
    }
    return *this;
}

// Every listed item is usually an object of its own: the index map makes
// room for them at once instead of growing by rehashing.
void Archive::WriteCount(std::uint32_t count) {
    const std::size_t needed = stored_.size() + count;
    if (needed > stored_.bucket_count() * stored_.max_load_factor())
        stored_.reserve(std::max(needed, 2 * stored_.size()));
    if (count < 0xFFFF) {
        PutLE(static_cast<std::uint16_t>(count));
    } else {
        PutLE<std::uint16_t>(0xFFFF);
        PutLE(count);
    }
}

std::uint32_t Archive::ReadCount(std::size_t minBytesPerItem) {
    std::uint32_t count = GetLE<std::uint16_t>();
    if (count == 0xFFFF)
        count = GetLE<std::uint32_t>();
    if (minBytesPerItem > 0 && count > Remaining() / minBytesPerItem)
        throw ArchiveError(ArchiveError::Cause::EndOfFile,
                           "count " + std::to_string(count) + " exceeds the archive");
    // Room for the objects that usually follow; bounded by the bytes left,
    // since each takes at least a two-byte tag.
    const std::size_t expected = loaded_.size() + std::min<std::size_t>(count, Remaining() / 2);
    if (expected > loaded_.capacity())
        loaded_.reserve(std::max(expected, 2 * loaded_.size()));
    return count;
}

void Archive::Write(const void* data, std::size_t size) {
    CheckStoring();
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), bytes, bytes + size);
}

std::size_t Archive::Read(void* data, std::size_t size) {
    CheckLoading();
    std::size_t n = std::min(size, Remaining());
    if (n > 0)
        std::memcpy(data, data_.data() + pos_, n);
    pos_ += n;
    return n;
}

void Archive::ReadExact(void* data, std::size_t size) {
    Need(size);
    Read(data, size);
}

void Archive::WriteClass(const ClassInfo* info) {
    auto it = stored_.find(info);
    if (it != stored_.end()) {
        if (it->second < kBigObjectTag) {
            PutLE(static_cast<std::uint16_t>(kClassTag | it->second));
        } else {
            PutLE(kBigObjectTag);
            PutLE(kBigClassTag | it->second);
        }
        return;
    }
    PutLE(kNewClassTag);
    PutLE(info->schema);
    std::size_t length = std::strlen(info->name);
    PutLE(static_cast<std::uint16_t>(length));
    Write(info->name, length);
    stored_[info] = storedCount_++;
}

void Archive::WriteObject(const Serializable* object) {
    CheckStoring();
    if (!object) {
        PutLE(kNullTag);
        return;
    }
    // One lookup: a new object gets its index after its class's.
    auto [it, isNew] = stored_.try_emplace(object, 0);
    std::uint32_t& index = it->second; // stays valid when the map grows
    if (!isNew) {
        if (index < kBigObjectTag) {
            PutLE(static_cast<std::uint16_t>(index));
        } else {
            PutLE(kBigObjectTag);
            PutLE(index);
        }
        return;
    }
    WriteClass(object->GetClassInfo());
    index = storedCount_++;
    // Serialize does not change the object when storing.
    const_cast<Serializable*>(object)->Serialize(*this);
}

const ClassInfo* Archive::ReadNewClass() {
    std::uint16_t schema = GetLE<std::uint16_t>();
    std::uint16_t length = GetLE<std::uint16_t>();
    if (length > kMaxClassName)
        throw ArchiveError(ArchiveError::Cause::BadClass, "class name too long");
    std::string name(length, '\0');
    ReadExact(name.data(), length);
    const ClassInfo* info = ClassInfo::FromName(name);
    if (!info || !info->create)
        throw ArchiveError(ArchiveError::Cause::BadClass, "unknown class " + name);
    objectSchema_ = schema;
    loaded_.push_back({info, nullptr, schema, nullptr});
    return info;
}

const Archive::LoadedEntry& Archive::ClassAt(std::uint32_t index) const {
    if (index == 0 || index >= loaded_.size() || !loaded_[index].classInfo)
        throw ArchiveError(ArchiveError::Cause::BadIndex,
                           "class index " + std::to_string(index) + " not in the archive");
    return loaded_[index];
}

Serializable* Archive::ReadTag(const ClassInfo* expected, ObjectTag& kind,
                               std::unique_ptr<Serializable>& created) {
    std::uint16_t tag = GetLE<std::uint16_t>();
    std::uint32_t bigTag = 0;
    bool isClass;
    if (tag == kBigObjectTag) {
        bigTag = GetLE<std::uint32_t>();
        isClass = (bigTag & kBigClassTag) != 0;
    } else {
        isClass = (tag & kClassTag) != 0;
    }

    if (!isClass) {
        std::uint32_t index = tag == kBigObjectTag ? bigTag : tag;
        if (index == kNullTag) {
            kind = ObjectTag::Null;
            return nullptr;
        }
        if (index >= loaded_.size() || !loaded_[index].object)
            throw ArchiveError(ArchiveError::Cause::BadIndex,
                               "object index " + std::to_string(index) + " not in the archive");
        Serializable* object = loaded_[index].object;
        if (expected && !loaded_[index].objectClass->IsDerivedFrom(expected))
            throw ArchiveError(ArchiveError::Cause::BadClass,
                               std::string("reference is not a ") + expected->name);
        kind = ObjectTag::Reference;
        return object;
    }

    const ClassInfo* info;
    if (tag == kNewClassTag) {
        info = ReadNewClass();
    } else {
        const LoadedEntry& entry =
            ClassAt(tag == kBigObjectTag ? (bigTag & ~kBigClassTag) : (tag & ~kClassTag));
        info = entry.classInfo;
        objectSchema_ = entry.schema;
    }
    if (expected && !info->IsDerivedFrom(expected))
        throw ArchiveError(ArchiveError::Cause::BadClass,
                           std::string(info->name) + " is not a " + expected->name);
    created.reset(info->create());
    loaded_.push_back({nullptr, created.get(), -1, info});
    kind = ObjectTag::New;
    return created.get();
}

std::unique_ptr<Serializable> Archive::ReadOwnedObject(const ClassInfo* expected) {
    ObjectTag kind;
    std::unique_ptr<Serializable> created;
    ReadTag(expected, kind, created);
    if (kind == ObjectTag::Reference)
        throw ArchiveError(ArchiveError::Cause::BadIndex, "object stored twice as owned");
    if (created)
        created->Serialize(*this);
    return created;
}

Serializable* Archive::ReadObjectReference(const ClassInfo* expected) {
    ObjectTag kind;
    std::unique_ptr<Serializable> created;
    Serializable* object = ReadTag(expected, kind, created);
    if (created) {
        created->Serialize(*this);
        unowned_.push_back(std::move(created));
    }
    return object;
}

std::vector<std::unique_ptr<Serializable>> Archive::TakeUnownedObjects() {
    return std::move(unowned_);
}

int Archive::GetObjectSchema() {
    int schema = objectSchema_;
    objectSchema_ = -1;
    return schema;
}

} // namespace riz
