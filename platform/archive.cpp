/*
 * Reads and writes a little-endian binary archive of strings, counts, bytes and graphs of
 * Serializable objects. When storing, each class and object gets an index from one shared counter
 * the first time it is written. A pointer-keyed open-addressing table finds that index again, and
 * any later write of the same pointer emits only the index. Loading gives out indices in the same
 * order and resolves back-references through a table of created objects that leaves out runs of
 * skipped indices. Classes are looked up by name in a registry, and both tables pass to the
 * thread's next archive.
 */
#include "platform/archive.h"

#include "platform/win1252.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

namespace riz {

namespace {

// Longest class name accepted when reading.
constexpr std::size_t kMaxClassName = 64;

// A function-local static, so ClassRegistration objects in other translation units can register
// during static initialization in any order; std::less<> lets FromName search with a string_view
// without building a std::string.
std::map<std::string, const ClassInfo*, std::less<>>& Registry() {
    static std::map<std::string, const ClassInfo*, std::less<>> registry;
    return registry;
}

} // namespace

const ClassInfo Serializable::classInfo{"Serializable", 0xFFFF, nullptr, nullptr};

// The walk starts at this class itself, so a class counts as derived from itself.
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

struct Archive::SpareTables {
    std::vector<StoredSlot> stored;
    std::uint32_t generation = 0;
    std::vector<LoadedEntry> loaded;
};

Archive::SpareTables& Archive::ThreadSpareTables() {
    thread_local SpareTables spare;
    return spare;
}

namespace {

// Largest table kept for the next archive (a file of about a million objects).
constexpr std::size_t kMaxSpareTableBytes = 16u * 1024u * 1024u;

} // namespace

Archive::Archive(bool loading) : loading_(loading) {
    SpareTables& spare = ThreadSpareTables();
    if (loading_) {
        loaded_ = std::move(spare.loaded);
        loaded_.clear();
        // The first entry is a placeholder with no object, so a reference that resolves to it
        // throws in ReferenceAt.
        loaded_.push_back({nullptr, nullptr});
        return;
    }
    stored_ = std::move(spare.stored);
    // A new generation frees every slot; after a wrap-around the slots are
    // cleared once.
    generation_ = ++spare.generation;
    // Empty slots carry generation 0, as this fill and GrowStored make them, so 0 is never used as
    // a live generation.
    if (generation_ == 0) {
        std::fill(stored_.begin(), stored_.end(), StoredSlot{nullptr, 0, 0});
        generation_ = spare.generation = 1;
    }
}

Archive::~Archive() {
    SpareTables& spare = ThreadSpareTables();
    // A table is kept for the thread only when it is larger than the one already kept and within
    // kMaxSpareTableBytes; otherwise it is freed with the archive.
    if (stored_.capacity() > spare.stored.capacity() &&
        stored_.capacity() * sizeof(StoredSlot) <= kMaxSpareTableBytes)
        spare.stored = std::move(stored_);
    if (loaded_.capacity() > spare.loaded.capacity() &&
        loaded_.capacity() * sizeof(LoadedEntry) <= kMaxSpareTableBytes)
        spare.loaded = std::move(loaded_);
}

Archive Archive::ForLoading(std::span<const std::uint8_t> data) {
    Archive ar(true);
    ar.inBegin_ = ar.inAt_ = data.data();
    ar.inEnd_ = data.data() + data.size();
    return ar;
}

Archive Archive::ForStoring(std::vector<std::uint8_t> buffer) {
    Archive ar(false);
    // Its old bytes are written over, never read: the buffer keeps its size
    // and grows into its capacity only when a longer file needs it.
    ar.out_ = std::move(buffer);
    ar.outAt_ = ar.out_.data();
    ar.outEnd_ = ar.out_.data() + ar.out_.size();
    return ar;
}

std::vector<std::uint8_t> Archive::TakeBytes() {
    out_.resize(StoredSize());
    outAt_ = outEnd_ = nullptr;
    return std::move(out_);
}

// Rebases the write pointers, since resize may move the bytes. Example: 5000 bytes used, a 10-byte
// write, and size and capacity 6000 give 12000; an empty buffer gets 4096.
void Archive::GrowOutput(std::size_t size) {
    CheckStoring();
    const std::size_t used = StoredSize();
    out_.resize(std::max({out_.capacity(), out_.size() * 2, used + size, std::size_t{4096}}));
    outAt_ = out_.data() + used;
    outEnd_ = out_.data() + out_.size();
}

Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;

void Archive::CheckLoading() const {
    if (!loading_)
        throw ArchiveError(ArchiveError::Cause::WriteOnly, "read from a storing archive");
}

void Archive::ThrowLoading() {
    throw ArchiveError(ArchiveError::Cause::ReadOnly, "write to a loading archive");
}

void Archive::ThrowShort(std::size_t size) const {
    CheckLoading();
    throw ArchiveError(ArchiveError::Cause::EndOfFile,
                       "archive ends at byte " + std::to_string(inEnd_ - inBegin_) + ", needed " +
                           std::to_string(size) + " more at " + std::to_string(inAt_ - inBegin_));
}

// Lengths below 0xFF take one byte. 0xFF escapes to 16 bits, where 0xFFFE and 0xFFFF are kept for
// the UTF-16 marker and the 32-bit escape. Example: 300 is 0xFF followed by 300 in 16 bits; 70000
// is 0xFF, 0xFFFF, then 32 bits.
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

// Ors `Word`-sized pieces of the text into `seen` while that many bytes are
// left.
template <class Word> void OrWords(const char*& at, std::size_t& left, std::uint64_t& seen) {
    for (; left >= sizeof(Word); at += sizeof(Word), left -= sizeof(Word)) {
        Word word;
        std::memcpy(&word, at, sizeof(Word));
        seen |= word;
    }
}

// Eight bytes at a time, the rest in at most three reads: names are short,
// and a file holds thousands of them.
bool IsAscii(std::string_view text) {
    const char* at = text.data();
    std::size_t left = text.size();
    std::uint64_t seen = 0;
    // Example: 13 bytes are read as one 8-byte, one 4-byte and one 1-byte word.
    OrWords<std::uint64_t>(at, left, seen);
    OrWords<std::uint32_t>(at, left, seen);
    OrWords<std::uint16_t>(at, left, seen);
    OrWords<std::uint8_t>(at, left, seen);
    // Narrower words fill the low bytes of `seen`, so this mask catches a set top bit in any byte.
    return (seen & 0x8080808080808080ull) == 0;
}

} // namespace

// Uses the WriteStringLength format, with the short case written in one Extend; example: "abc"
// becomes 03 'a' 'b' 'c'.
void Archive::WriteCodePageString(std::string_view bytes) {
    if (bytes.size() < 0xFF) {
        // The usual short text: its length byte and its bytes in one room.
        std::uint8_t* at = Extend(1 + bytes.size());
        *at = static_cast<std::uint8_t>(bytes.size());
        std::memcpy(at + 1, bytes.data(), bytes.size());
        return;
    }
    WriteStringLength(bytes.size());
    Write(bytes.data(), bytes.size());
}

Archive& Archive::operator<<(const std::string& s) {
    CheckStoring();
    // ASCII is the same in both encodings.
    if (IsAscii(s)) {
        WriteCodePageString(s);
        return *this;
    }
    // Text with a character the code page lacks falls through to UTF-16: the byte 0xFF, the 16-bit
    // marker 0xFFFE, then the unit count in the usual length format, then the units.
    if (auto bytes = win1252::FromUtf8(s)) {
        WriteCodePageString(*bytes);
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
        // Steps back so ReadStringLength reads the 0xFF again; Need(3) keeps the peek within the
        // input.
        inAt_ -= 1;
        // Peek for the UTF-16 marker 0xFF 0xFFFE.
        Need(3);
        if (inAt_[1] == 0xFE && inAt_[2] == 0xFF) {
            inAt_ += 3;
            wide = true;
        }
        length = ReadStringLength();
    }
    const std::uint64_t unit = wide ? 2 : 1;
    // Dividing the remaining bytes avoids overflowing a 64-bit length. Example: 1000 UTF-16 units
    // with 1500 bytes left throws, since 1500 / 2 is 750.
    if (length > Remaining() / unit)
        throw ArchiveError(ArchiveError::Cause::EndOfFile, "string of " + std::to_string(length) +
                                                               " characters exceeds the archive");
    if (wide) {
        std::u16string units(static_cast<std::size_t>(length), u'\0');
        for (auto& u : units)
            u = static_cast<char16_t>(GetLE<std::uint16_t>());
        s = win1252::Utf16ToUtf8(units);
    } else {
        // Reads the bytes in place; text with any top bit set is converted from the code page to
        // UTF-8.
        const std::string_view bytes(reinterpret_cast<const char*>(inAt_),
                                     static_cast<std::size_t>(length));
        if (IsAscii(bytes)) {
            // Appending to the emptied string skips the overlap checks of
            // assign; a short text stays in the string's own buffer.
            s.clear();
            s.append(bytes);
        } else
            s = win1252::ToUtf8(bytes);
        inAt_ += static_cast<std::size_t>(length);
    }
    return *this;
}

// Every listed item is usually an object of its own: the index table makes
// room for them at once instead of growing in steps.
void Archive::WriteCount(std::uint32_t count) {
    CheckStoring();
    // Reserves index-table room for `count` more entries before the items are written. Counts
    // below 0xFFFF take 16 bits; larger ones take 0xFFFF and then 32 bits.
    ReserveStored(storedUsed_ + count);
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
    // A minBytesPerItem of 0 skips this check. Example: a count of 1000 at 4 bytes each, with 2000
    // bytes left, throws.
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
    std::uint8_t* at = Extend(size);
    if (size > 0)
        std::memcpy(at, data, size);
}

void Archive::GrowStored(std::size_t count) {
    // Every size this produces is a power of two, which the masks rely on, and holds at least
    // twice `count` slots. Example: an empty table with count 1500 goes 1024, 2048, 4096.
    std::size_t slots = std::max<std::size_t>(2 * stored_.size(), 1024);
    while (slots < 2 * count)
        slots *= 2;
    std::vector<StoredSlot> old(slots, StoredSlot{nullptr, 0, 0});
    old.swap(stored_);
    const std::size_t mask = stored_.size() - 1;
    for (const StoredSlot& slot : old) {
        if (slot.generation != generation_)
            continue;
        std::size_t i = SlotOf(slot.key, mask);
        while (stored_[i].generation == generation_)
            i = (i + 1) & mask;
        stored_[i] = slot;
    }
}

// Probes linearly from the key's slot, and a slot of another generation counts as free. The
// returned reference points into stored_, so it stays valid only until the table grows.
inline std::uint32_t& Archive::StoredIndex(const void* key, bool& isNew) {
    const std::size_t mask = stored_.size() - 1;
    std::size_t i = SlotOf(key, mask);
    while (stored_[i].generation == generation_) {
        if (stored_[i].key == key) {
            isNew = false;
            return stored_[i].index;
        }
        i = (i + 1) & mask;
    }
    stored_[i] = {key, 0, generation_};
    ++storedUsed_;
    isNew = true;
    return stored_[i].index;
}

std::size_t Archive::Read(void* data, std::size_t size) {
    CheckLoading();
    // Copies what is there, which may be fewer than `size` bytes, and returns that count;
    // ReadExact uses Need to throw instead.
    std::size_t n = std::min(size, Remaining());
    if (n > 0)
        std::memcpy(data, inAt_, n);
    inAt_ += n;
    return n;
}

void Archive::ReadExact(void* data, std::size_t size) {
    Need(size);
    Read(data, size);
}

// Classes share the object counter. A new class writes kNewClassTag, its schema, a 16-bit name
// length and the name. A known class, or the same class as the last call with no lookup, writes
// its index under kClassTag, or in the big form once it reaches kBigObjectTag.
void Archive::WriteOtherClass(const ClassInfo* info) {
    if (info != lastClass_) {
        ReserveStored(storedUsed_ + 1);
        bool isNew;
        std::uint32_t& index = StoredIndex(info, isNew);
        if (isNew)
            index = storedCount_++;
        lastClass_ = info;
        lastClassIndex_ = index;
        if (isNew) {
            PutLE(kNewClassTag);
            PutLE(info->schema);
            std::size_t length = std::strlen(info->name);
            PutLE(static_cast<std::uint16_t>(length));
            Write(info->name, length);
            return;
        }
    }
    if (lastClassIndex_ < kBigObjectTag) {
        PutLE(static_cast<std::uint16_t>(kClassTag | lastClassIndex_));
    } else {
        PutLE(kBigObjectTag);
        PutLE(kBigClassTag | lastClassIndex_);
    }
}

void Archive::WriteAnyObject(const Serializable* object) {
    CheckStoring();
    // A null object writes kNullTag; an object already stored writes only its index as a
    // back-reference.
    if (!object) {
        PutLE(kNullTag);
        return;
    }
    // Room for the object and its class, so that `index` stays in place;
    // a new object gets its index after its class's.
    ReserveStored(storedUsed_ + 2);
    bool isNew;
    std::uint32_t& index = StoredIndex(object, isNew);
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
    // The index is set before Serialize, so a nested write that reaches this object again writes a
    // reference instead of recursing.
    index = storedCount_++;
    // Serialize does not change the object when storing.
    const_cast<Serializable*>(object)->Serialize(*this);
}

// The class is recorded at nextIndex_ with a loaded entry that has no object, so a reference to
// that index throws.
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
    SetLastClassRead({nextIndex_, info, schema});
    loadedClasses_.push_back(lastClassRead_);
    AddLoadedEntry({info, nullptr});
    return info;
}

const Archive::LoadedClass& Archive::ClassAt(std::uint32_t index) {
    // `!lastClassRead_.info` catches an empty cache whose index happens to match; unknown indices
    // throw BadIndex.
    if (index != lastClassRead_.index || !lastClassRead_.info) {
        // Class records are few: a file names each class once.
        const auto found =
            std::find_if(loadedClasses_.begin(), loadedClasses_.end(),
                         [index](const LoadedClass& record) { return record.index == index; });
        if (found == loadedClasses_.end())
            throw ArchiveError(ArchiveError::Cause::BadIndex,
                               "class index " + std::to_string(index) + " not in the archive");
        SetLastClassRead(*found);
    }
    return lastClassRead_;
}

const ClassInfo* Archive::ReadAnyTagClass(const ClassInfo* expected, Serializable*& reference) {
    // kNewClassTag starts a class record. A tag with the kClassTag bit is an object of a known
    // class, and any other tag except kBigObjectTag is an object index. kBigObjectTag is followed
    // by 32 bits that name a class when kBigClassTag is set, and an object otherwise.
    // Back-references fill `reference` and return null.
    const std::uint16_t tag = GetLE<std::uint16_t>();
    const ClassInfo* info;
    if (tag == kNewClassTag) {
        info = ReadNewClass();
    } else {
        std::uint32_t classIndex;
        if ((tag & kClassTag) != 0) {
            // Most objects: one of a class read before.
            classIndex = tag & ~kClassTag;
        } else if (tag != kBigObjectTag) {
            reference = ReferenceAt(tag, expected);
            return nullptr;
        } else {
            const std::uint32_t bigTag = GetLE<std::uint32_t>();
            if ((bigTag & kBigClassTag) == 0) {
                reference = ReferenceAt(bigTag, expected);
                return nullptr;
            }
            classIndex = bigTag & ~kBigClassTag;
        }
        const LoadedClass& record = ClassAt(classIndex);
        info = record.info;
        objectSchema_ = record.schema;
    }
    if (expected && info != expected && !info->IsDerivedFrom(expected))
        throw ArchiveError(ArchiveError::Cause::BadClass,
                           std::string(info->name) + " is not a " + expected->name);
    return info;
}

// Closes the open run at skippedEnd_ and opens a new one at nextIndex_, recording how many indices
// without a loaded_ entry come before it.
void Archive::StartSkippedRun() {
    if (!skipped_.empty())
        skipped_.back().end = skippedEnd_;
    skipped_.push_back(
        {nextIndex_, nextIndex_, nextIndex_ - static_cast<std::uint32_t>(loaded_.size())});
}

const Archive::LoadedEntry* Archive::EntryAt(std::uint32_t index) const {
    if (index >= nextIndex_)
        return nullptr;
    // The last run of skipped indices that starts at or before `index`.
    auto run = std::upper_bound(
        skipped_.begin(), skipped_.end(), index,
        [](std::uint32_t wanted, const SkippedRun& each) { return wanted < each.first; });
    // Example: indices 0 to 4 loaded, 5 to 7 skipped (a run from 5 with 0 skipped before it and
    // end 8), and 8 onward loaded. Index 9 maps to loaded_[9 - 3], and index 6 gives null.
    std::uint32_t skippedBelow = 0;
    if (run != skipped_.begin()) {
        --run;
        const std::uint32_t end = run + 1 == skipped_.end() ? skippedEnd_ : run->end;
        if (index < end)
            return nullptr;
        skippedBelow = run->skippedBefore + (end - run->first);
    }
    return &loaded_[index - skippedBelow];
}

Serializable* Archive::ReferenceAt(std::uint32_t index, const ClassInfo* expected) const {
    if (index == kNullTag)
        return nullptr;
    // Skipped indices and entries with no object, such as class records and the placeholder, throw
    // BadIndex.
    const LoadedEntry* found = EntryAt(index);
    if (!found || !found->object)
        throw ArchiveError(ArchiveError::Cause::BadIndex,
                           "object index " + std::to_string(index) + " not in the archive");
    const LoadedEntry& entry = *found;
    if (expected && entry.classInfo != expected && !entry.classInfo->IsDerivedFrom(expected))
        throw ArchiveError(ArchiveError::Cause::BadClass,
                           std::string("reference is not a ") + expected->name);
    return entry.object;
}

void Archive::ThrowOwnedTwice() {
    throw ArchiveError(ArchiveError::Cause::BadIndex, "object stored twice as owned");
}

void Archive::ThrowStoredInPlace(const ClassInfo* info) {
    throw ArchiveError(ArchiveError::Cause::BadIndex,
                       std::string("a ") + info->name +
                           " stored in full where a reference is expected");
}

Serializable* Archive::ReadObjectReference(const ClassInfo* expected) {
    Serializable* reference = nullptr;
    const ClassInfo* info = ReadTagClass(expected, reference);
    if (!info)
        return reference;
    // A full object found where a reference is expected is created, read and kept in unowned_. The
    // pointer returned stays owned by the archive until TakeUnownedObjects.
    std::unique_ptr<Serializable> created = NewLoadedObject<true>(info);
    created->Serialize(*this);
    unowned_.push_back(std::move(created));
    return unowned_.back().get();
}

std::vector<std::unique_ptr<Serializable>> Archive::TakeUnownedObjects() {
    return std::move(unowned_);
}

// Returns the schema of the class just read and resets it to -1, so a second call for the same
// object gives -1.
int Archive::GetObjectSchema() {
    int schema = objectSchema_;
    objectSchema_ = -1;
    return schema;
}

} // namespace riz
