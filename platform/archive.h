// The persistent object format of the Windows programs' files: little-endian
// integers, length-prefixed strings, counts and class-tagged objects with
// back-references. One Archive either loads from bytes in memory or stores
// into a growing buffer; files are read and written whole around it.
#pragma once

#include "platform/errors.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace riz {

class Archive;
class Serializable;

// Run-time class record: the name stored in files, the schema written with it,
// the factory used when reading and the base class for kind checks.
struct ClassInfo {
    const char* name;
    std::uint16_t schema;
    Serializable* (*create)(); // null for abstract classes
    const ClassInfo* base;

    bool IsDerivedFrom(const ClassInfo* other) const;
    // The registered class of that name, or null.
    static const ClassInfo* FromName(std::string_view name);
};

// Registers a class record by name at start-up (used by RIZ_IMPLEMENT_SERIAL).
struct ClassRegistration {
    explicit ClassRegistration(const ClassInfo& info);
};

// Base of every object that is stored through an archive.
class Serializable {
public:
    virtual ~Serializable() = default;
    virtual const ClassInfo* GetClassInfo() const = 0;
    virtual void Serialize(Archive& ar) = 0;
    bool IsKindOf(const ClassInfo* info) const { return GetClassInfo()->IsDerivedFrom(info); }

    static const ClassInfo classInfo;
};

// In the class body of a stored class.
#define RIZ_DECLARE_SERIAL(Class)                                                                  \
public:                                                                                            \
    static const ::riz::ClassInfo classInfo;                                                       \
    const ::riz::ClassInfo* GetClassInfo() const override {                                        \
        return &classInfo;                                                                         \
    }                                                                                              \
    static ::riz::Serializable* CreateObject();

// In the source file; the class name is stored in files, so never rename it.
#define RIZ_IMPLEMENT_SERIAL(Class, Base, Schema)                                                  \
    ::riz::Serializable* Class::CreateObject() {                                                   \
        return new Class;                                                                          \
    }                                                                                              \
    const ::riz::ClassInfo Class::classInfo{#Class, Schema, &Class::CreateObject,                  \
                                            &Base::classInfo};                                     \
    static const ::riz::ClassRegistration riz_registration_##Class{Class::classInfo};

// For an abstract base that is never stored by itself.
#define RIZ_DECLARE_ABSTRACT(Class)                                                                \
public:                                                                                            \
    static const ::riz::ClassInfo classInfo;

#define RIZ_IMPLEMENT_ABSTRACT(Class, Base)                                                        \
    const ::riz::ClassInfo Class::classInfo{#Class, 0xFFFF, nullptr, &Base::classInfo};

class Archive {
public:
    // Loads from `data`, which must outlive the archive.
    static Archive ForLoading(std::span<const std::uint8_t> data);
    // Stores into `buffer`, emptied first; a buffer taken from an earlier
    // archive keeps its memory, so storing again allocates and fills nothing
    // new.
    static Archive ForStoring(std::vector<std::uint8_t> buffer = {});

    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    bool IsLoading() const { return loading_; }
    bool IsStoring() const { return !loading_; }

    // Fixed-width little-endian values.
    Archive& operator<<(std::uint8_t v) { return PutLE(v), *this; }
    Archive& operator<<(std::int8_t v) { return PutLE(v), *this; }
    Archive& operator<<(std::uint16_t v) { return PutLE(v), *this; }
    Archive& operator<<(std::int16_t v) { return PutLE(v), *this; }
    Archive& operator<<(std::uint32_t v) { return PutLE(v), *this; }
    Archive& operator<<(std::int32_t v) { return PutLE(v), *this; }
    Archive& operator<<(std::uint64_t v) { return PutLE(v), *this; }
    Archive& operator<<(std::int64_t v) { return PutLE(v), *this; }
    Archive& operator<<(float v) { return PutLE(std::bit_cast<std::uint32_t>(v)), *this; }
    Archive& operator<<(double v) { return PutLE(std::bit_cast<std::uint64_t>(v)), *this; }
    Archive& operator>>(std::uint8_t& v) { return v = GetLE<std::uint8_t>(), *this; }
    Archive& operator>>(std::int8_t& v) { return v = GetLE<std::int8_t>(), *this; }
    Archive& operator>>(std::uint16_t& v) { return v = GetLE<std::uint16_t>(), *this; }
    Archive& operator>>(std::int16_t& v) { return v = GetLE<std::int16_t>(), *this; }
    Archive& operator>>(std::uint32_t& v) { return v = GetLE<std::uint32_t>(), *this; }
    Archive& operator>>(std::int32_t& v) { return v = GetLE<std::int32_t>(), *this; }
    Archive& operator>>(std::uint64_t& v) { return v = GetLE<std::uint64_t>(), *this; }
    Archive& operator>>(std::int64_t& v) { return v = GetLE<std::int64_t>(), *this; }
    Archive& operator>>(float& v) {
        return v = std::bit_cast<float>(GetLE<std::uint32_t>()), *this;
    }
    Archive& operator>>(double& v) {
        return v = std::bit_cast<double>(GetLE<std::uint64_t>()), *this;
    }

    // Several fixed-width values in a row, as a record of an object holds
    // them, with one check of the room they need.
    template <class... T> void WriteValues(const T&... values) {
        std::uint8_t* at = Extend((sizeof(T) + ...));
        (PutAt(at, values), ...);
    }
    template <class... T> void ReadValues(T&... values) {
        constexpr std::size_t size = (sizeof(T) + ...);
        Need(size);
        const std::uint8_t* at = inAt_;
        inAt_ += size;
        (TakeAt(at, values), ...);
    }
    // A run of fixed-width values of one type, with one check of the room.
    template <class T> void WriteArray(std::span<const T> values) {
        std::uint8_t* at = Extend(values.size_bytes());
        for (const T value : values)
            PutAt(at, value);
    }
    template <class T> void ReadArray(std::span<T> values) {
        Need(values.size_bytes());
        const std::uint8_t* at = inAt_;
        inAt_ += values.size_bytes();
        for (T& value : values)
            TakeAt(at, value);
    }

    // Strings are UTF-8 here and Windows-1252 in the file; text that does not
    // fit the code page is stored in the UTF-16 form, which is always read.
    Archive& operator<<(const std::string& s);
    Archive& operator>>(std::string& s);

    // Element counts of collections. ReadCount throws EndOfFile when the count
    // times `minBytesPerItem` exceeds what remains.
    void WriteCount(std::uint32_t count);
    std::uint32_t ReadCount(std::size_t minBytesPerItem = 1);

    // Raw bytes. Read returns how many arrived (short at the end);
    // ReadExact throws EndOfFile instead.
    void Write(const void* data, std::size_t size);
    std::size_t Read(void* data, std::size_t size);
    void ReadExact(void* data, std::size_t size);
    std::size_t Remaining() const { return static_cast<std::size_t>(inEnd_ - inAt_); }

    // Objects. The same object written twice is written once, then referenced.
    void WriteObject(const Serializable* object) {
        if (const std::uint16_t tag = ShortReferenceTag(object)) [[likely]] {
            PutLE(tag);
            return;
        }
        WriteAnyObject(object);
    }
    // WriteObject, then WriteValues; a reference to an object stored before
    // and the values take one check of the room, as a list's entries name
    // the sailors.
    template <class... T>
    void WriteReferenceAndValues(const Serializable* object, const T&... values) {
        constexpr std::size_t size = sizeof(std::uint16_t) + (sizeof(T) + ...);
        const std::uint16_t tag = ShortReferenceTag(object);
        if (tag != 0 && static_cast<std::size_t>(outEnd_ - outAt_) >= size) [[likely]] {
            std::uint8_t* at = outAt_;
            outAt_ += size;
            PutAt(at, tag);
            (PutAt(at, values), ...);
            return;
        }
        WriteReferenceThenValues(object, values...);
    }
    // The same bytes as WriteObject for an object that nothing else in the
    // archive refers to (an entry of an owning list that no object points
    // at): it takes its index but is not remembered, so writing it a second
    // time would store it in full again.
    template <class T> void WriteUnreferencedObject(const T* object) {
        if constexpr (std::is_final_v<T>) {
            // Its class is known: written without a virtual call.
            CheckStoring();
            if (!object) {
                PutLE(kNullTag);
                return;
            }
            WriteClass(&T::classInfo);
            ++storedCount_;
            const_cast<T*>(object)->T::Serialize(*this);
        } else {
            WriteUnreferencedObject(static_cast<const Serializable*>(object));
        }
    }
    void WriteUnreferencedObject(const Serializable* object) {
        CheckStoring();
        if (!object) {
            PutLE(kNullTag);
            return;
        }
        WriteClass(object->GetClassInfo());
        ++storedCount_;
        // Serialize does not change the object when storing.
        const_cast<Serializable*>(object)->Serialize(*this);
    }

    // Reads an object that the caller owns from now on (null for a null tag).
    // A reference to an object read before is refused, since that object has
    // its owner already. Throws BadClass when the class is unknown or not
    // derived from `expected`.
    std::unique_ptr<Serializable> ReadOwnedObject(const ClassInfo* expected) {
        return ReadNewOwned<true>(expected);
    }
    template <class T> [[gnu::always_inline]] std::unique_ptr<T> ReadOwned() {
        return ReadOwnedOf<T, true>();
    }
    // The same for an object stored with WriteUnreferencedObject: it takes
    // its index but no entry in the table of objects read, so a reference to
    // it later in the file is refused.
    template <class T> [[gnu::always_inline]] std::unique_ptr<T> ReadUnreferencedOwned() {
        return ReadOwnedOf<T, false>();
    }

    // Reads a reference to an object read before (null for a null tag), as
    // a list's entries refer back to objects of a list stored before them;
    // an object stored in full at this place is refused.
    Serializable* ReadBackReference(const ClassInfo* expected) {
        Serializable* reference = nullptr;
        if (const ClassInfo* info = ReadTagClass(expected, reference))
            ThrowStoredInPlace(info);
        return reference;
    }
    template <class T> T* ReadBackReference() {
        return static_cast<T*>(ReadBackReference(&T::classInfo));
    }
    // ReadBackReference<R>, then ReadValues, with one check of the room for
    // a short reference and the values.
    template <class R, class... T> R* ReadBackReferenceAndValues(T&... values) {
        constexpr std::size_t size = sizeof(std::uint16_t) + (sizeof(T) + ...);
        if (Remaining() >= size) [[likely]] {
            const std::uint8_t* at = inAt_;
            std::uint16_t tag;
            TakeAt(at, tag);
            if (Serializable* reference = ShortReference(tag, &R::classInfo)) [[likely]] {
                inAt_ += size;
                (TakeAt(at, values), ...);
                return static_cast<R*>(reference);
            }
        }
        return ReadBackReferenceThenValues<R>(values...);
    }

    // Reads a reference to an object owned elsewhere (null for a null tag).
    // An object stored in full at this place is kept alive by the archive
    // until TakeUnownedObjects.
    Serializable* ReadObjectReference(const ClassInfo* expected);
    template <class T> T* ReadReference() {
        return static_cast<T*>(ReadObjectReference(&T::classInfo));
    }
    std::vector<std::unique_ptr<Serializable>> TakeUnownedObjects();

    // Schema stored with the class of the object being read; -1 once asked.
    int GetObjectSchema();

    // The version of the whole file being read or written, for formats whose
    // objects change with it; 0 until the file's framing sets it.
    void SetFileVersion(int version) { fileVersion_ = version; }
    int FileVersion() const { return fileVersion_; }

    // The stored bytes (storing archives).
    std::span<const std::uint8_t> Bytes() const { return {out_.data(), StoredSize()}; }
    std::vector<std::uint8_t> TakeBytes();

private:
    static constexpr std::uint16_t kNullTag = 0;
    static constexpr std::uint16_t kNewClassTag = 0xFFFF;
    static constexpr std::uint16_t kClassTag = 0x8000;
    static constexpr std::uint16_t kBigObjectTag = 0x7FFF;
    static constexpr std::uint32_t kBigClassTag = 0x80000000;
    static constexpr std::uint32_t kNoShortTag = 0x10000;

    explicit Archive(bool loading);
    // An entry of the table of classes and objects read: a class record
    // has no object. An object entry keeps its class, so that a reference
    // is checked without touching an object its owner may have freed.
    // Small, since a large file has one per object.
    struct LoadedEntry {
        const ClassInfo* classInfo;
        Serializable* object;
    };
    // The schema stored with a class record, kept apart from the table.
    struct LoadedClass {
        std::uint32_t index = 0;
        const ClassInfo* info = nullptr;
        int schema = -1;
    };
    // A slot of the table of stored classes and objects, in use when it
    // carries this archive's generation.
    struct StoredSlot {
        const void* key;
        std::uint32_t index;
        std::uint32_t generation;
    };
    // The tables of the last archive that ended on this thread, taken over by
    // the next one: writing or reading a file again touches no fresh memory.
    struct SpareTables;
    static SpareTables& ThreadSpareTables();

    // The value functions are inline, so that a record of a few values is
    // written or read with a few moves; the checks throw out of line.
    // A storing archive has no bytes to read, so a read from it throws
    // here too.
    void Need(std::size_t size) const {
        if (size > Remaining()) [[unlikely]]
            ThrowShort(size);
    }
    void CheckStoring() const {
        if (loading_) [[unlikely]]
            ThrowLoading();
    }
    // Room for `size` more bytes at outAt_. A loading archive has no room,
    // so a write to it throws on the way through GrowOutput.
    std::uint8_t* Extend(std::size_t size) {
        if (static_cast<std::size_t>(outEnd_ - outAt_) < size) [[unlikely]]
            GrowOutput(size);
        std::uint8_t* at = outAt_;
        outAt_ += size;
        return at;
    }
    std::size_t StoredSize() const { return static_cast<std::size_t>(outAt_ - out_.data()); }
    template <class T> void PutLE(T v) {
        std::uint8_t* at = Extend(sizeof(T));
        PutAt(at, v);
    }
    // Puts `v` at `at` and moves `at` past it.
    template <class T> static void PutAt(std::uint8_t*& at, T v) {
        static_assert(std::is_integral_v<T>);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &v, sizeof(T));
        } else {
            const auto u = static_cast<std::make_unsigned_t<T>>(v);
            for (std::size_t i = 0; i < sizeof(T); ++i)
                at[i] = static_cast<std::uint8_t>(u >> (8 * i));
        }
        at += sizeof(T);
    }
    template <class T> T GetLE() {
        Need(sizeof(T));
        const std::uint8_t* at = inAt_;
        inAt_ += sizeof(T);
        T v;
        TakeAt(at, v);
        return v;
    }
    // Takes `v` from `at` and moves `at` past it.
    template <class T> static void TakeAt(const std::uint8_t*& at, T& v) {
        static_assert(std::is_integral_v<T>);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, at, sizeof(T));
        } else {
            using U = std::make_unsigned_t<T>;
            U u = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i)
                u |= static_cast<U>(static_cast<U>(at[i]) << (8 * i));
            v = static_cast<T>(u);
        }
        at += sizeof(T);
    }
    [[noreturn]] void ThrowShort(std::size_t size) const;
    [[noreturn]] static void ThrowLoading();
    void GrowOutput(std::size_t size);
    // Objects of one list lie at addresses of one stride, and objects that
    // are referred to are looked up in any order: the multiplicative hash
    // spreads every stride over the table.
    static std::size_t SlotOf(const void* key, std::size_t mask) {
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>(((address >> 4) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    // The short tag of an object stored before; 0 for any other, which the
    // general path writes. The table always has free slots, which end the
    // search.
    std::uint16_t ShortReferenceTag(const Serializable* object) const {
        if (!object || stored_.empty())
            return 0;
        const std::size_t mask = stored_.size() - 1;
        for (std::size_t i = SlotOf(object, mask);; i = (i + 1) & mask) {
            const StoredSlot& slot = stored_[i];
            if (slot.generation != generation_)
                return 0;
            if (slot.key == object)
                return slot.index < kBigObjectTag ? static_cast<std::uint16_t>(slot.index) : 0;
        }
    }
    void WriteAnyObject(const Serializable* object);
    // The general paths of WriteReferenceAndValues and
    // ReadBackReferenceAndValues, apart so that the usual one stays short.
    template <class... T>
    [[gnu::noinline]] void WriteReferenceThenValues(const Serializable* object, T... values) {
        WriteObject(object);
        WriteValues(values...);
    }
    template <class R, class... T> [[gnu::noinline]] R* ReadBackReferenceThenValues(T&... values) {
        R* reference = ReadBackReference<R>();
        ReadValues(values...);
        return reference;
    }
    // The index slot of `key`; `isNew` tells whether it was just added.
    // The table must have room for one more.
    std::uint32_t& StoredIndex(const void* key, bool& isNew);
    // Room for `count` keys in the table.
    void ReserveStored(std::size_t count) {
        if (2 * count > stored_.size()) [[unlikely]]
            GrowStored(count);
    }
    void GrowStored(std::size_t count);
    std::uint64_t ReadStringLength();
    void WriteStringLength(std::uint64_t length);
    // The length and the bytes of Windows-1252 text.
    void WriteCodePageString(std::string_view bytes);
    // Lists hold objects of one class: the class written last takes a short
    // tag without a lookup.
    void WriteClass(const ClassInfo* info) {
        if (info == lastClass_ && lastClassIndex_ < kBigObjectTag) [[likely]]
            PutLE(static_cast<std::uint16_t>(kClassTag | lastClassIndex_));
        else
            WriteOtherClass(info);
    }
    void WriteOtherClass(const ClassInfo* info);
    // Reads a tag: returns the class of a new object (its schema set), or
    // null with `reference` set to the object referred to (null for the
    // null tag). Checks that the class is `expected` or derived from it.
    // Inline for the usual tags: the class read last when it is `expected`,
    // a short reference to an object of that class before the first index
    // an unreferenced object took.
    const ClassInfo* ReadTagClass(const ClassInfo* expected, Serializable*& reference) {
        Need(sizeof(std::uint16_t));
        std::uint16_t tag;
        const std::uint8_t* at = inAt_;
        TakeAt(at, tag);
        if (tag == lastClassTag_ && lastClassRead_.info == expected) [[likely]] {
            inAt_ += sizeof(tag);
            objectSchema_ = lastClassRead_.schema;
            return expected;
        }
        if (Serializable* object = ShortReference(tag, expected)) {
            inAt_ += sizeof(tag);
            reference = object;
            return nullptr;
        }
        return ReadAnyTagClass(expected, reference);
    }
    // The object a short tag names when it is of class `expected` and has
    // its entry at its index; null for any other tag, which the general path
    // reads.
    Serializable* ShortReference(std::uint16_t tag, const ClassInfo* expected) const {
        if (tag < shortTagEnd_ && loaded_[tag].classInfo == expected)
            return loaded_[tag].object;
        return nullptr;
    }
    const ClassInfo* ReadAnyTagClass(const ClassInfo* expected, Serializable*& reference);
    Serializable* ReferenceAt(std::uint32_t index, const ClassInfo* expected) const;
    // The table entry of that index, null for an index not read yet or
    // taken by an unreferenced object.
    const LoadedEntry* EntryAt(std::uint32_t index) const;
    // Gives the next index to a class or object, with an entry.
    void AddLoadedEntry(const LoadedEntry& entry) {
        loaded_.push_back(entry);
        if (nextIndex_ == shortTagEnd_ && shortTagEnd_ < kBigObjectTag)
            ++shortTagEnd_;
        ++nextIndex_;
    }
    // Gives the next index to an object that nothing refers to, without an
    // entry: the unreferenced objects of a list take runs of indices.
    void SkipIndex() {
        if (nextIndex_ != skippedEnd_) [[unlikely]]
            StartSkippedRun();
        skippedEnd_ = ++nextIndex_;
    }
    void StartSkippedRun();
    // Enters a new object into the table of objects read, or only counts its
    // index when nothing may refer to it.
    template <bool Remembered> void EnterLoaded(const ClassInfo* info, Serializable* object) {
        if constexpr (Remembered)
            AddLoadedEntry({info, object});
        else
            SkipIndex();
    }
    // A new object of that class, entered into the table.
    template <bool Remembered>
    std::unique_ptr<Serializable> NewLoadedObject(const ClassInfo* info) {
        std::unique_ptr<Serializable> created(info->create());
        EnterLoaded<Remembered>(info, created.get());
        return created;
    }
    template <bool Remembered>
    std::unique_ptr<Serializable> ReadNewOwned(const ClassInfo* expected) {
        Serializable* reference = nullptr;
        const ClassInfo* info = ReadTagClass(expected, reference);
        if (!info) {
            if (reference)
                ThrowOwnedTwice();
            return nullptr;
        }
        std::unique_ptr<Serializable> created = NewLoadedObject<Remembered>(info);
        created->Serialize(*this);
        return created;
    }
    // Inline in the caller's loop, where a long list of small entries
    // notices a call and the pointer it returns through memory.
    template <class T, bool Remembered> [[gnu::always_inline]] std::unique_ptr<T> ReadOwnedOf() {
        if constexpr (std::is_final_v<T>) {
            // Only T itself can stand here: made and read without a virtual
            // call.
            Serializable* reference = nullptr;
            if (!ReadTagClass(&T::classInfo, reference)) {
                if (reference)
                    ThrowOwnedTwice();
                return nullptr;
            }
            auto created = std::make_unique<T>();
            EnterLoaded<Remembered>(&T::classInfo, created.get());
            created->T::Serialize(*this);
            return created;
        } else {
            return std::unique_ptr<T>(
                static_cast<T*>(ReadNewOwned<Remembered>(&T::classInfo).release()));
        }
    }
    [[noreturn]] static void ThrowOwnedTwice();
    [[noreturn]] static void ThrowStoredInPlace(const ClassInfo* info);
    const ClassInfo* ReadNewClass();
    // The class record at that index, which becomes the last class read.
    const LoadedClass& ClassAt(std::uint32_t index);
    void SetLastClassRead(const LoadedClass& record) {
        lastClassRead_ = record;
        lastClassTag_ = record.index < kBigObjectTag ? kClassTag | record.index : kNoShortTag;
    }
    void CheckLoading() const;

    bool loading_;
    // The bytes to read, the next one and their end (all null when storing).
    const std::uint8_t* inBegin_ = nullptr;
    const std::uint8_t* inAt_ = nullptr;
    const std::uint8_t* inEnd_ = nullptr;
    // The room to write in, grown in blocks; the bytes before outAt_ are
    // written, the rest is old or zero.
    std::vector<std::uint8_t> out_;
    // The next byte to write and the end of the room, in out_ (both null
    // without room); kept apart so that a value is stored with a compare.
    std::uint8_t* outAt_ = nullptr;
    std::uint8_t* outEnd_ = nullptr;

    // Loading: index 0 is the null object; classes and objects share the
    // rest. Objects that nothing refers to take indices without entries:
    // those indices lie in runs, each starting where `skipped_` says.
    std::vector<LoadedEntry> loaded_;
    struct SkippedRun {
        std::uint32_t first;
        std::uint32_t end; // of every run but the last, whose end is skippedEnd_
        std::uint32_t skippedBefore;
    };
    std::vector<SkippedRun> skipped_;
    // The index the next class or object read takes.
    std::uint32_t nextIndex_ = 1;
    std::uint32_t skippedEnd_ = 0;
    // Short tags below this one name the entry at their index: it stops
    // growing at the first skipped index and before the big-object tag.
    std::uint32_t shortTagEnd_ = 1;
    // Every class record read, and the one read last, which the objects of
    // a list name again and again.
    std::vector<LoadedClass> loadedClasses_;
    LoadedClass lastClassRead_;
    // Its short class tag, or one no tag equals.
    std::uint32_t lastClassTag_ = kNoShortTag;
    std::vector<std::unique_ptr<Serializable>> unowned_;
    // Storing: the index given to each class and object, in an open table
    // of a power of two slots, at most half of them used.
    std::vector<StoredSlot> stored_;
    std::uint32_t generation_ = 0;
    std::size_t storedUsed_ = 0;
    const ClassInfo* lastClass_ = nullptr;
    std::uint32_t lastClassIndex_ = 0;
    std::uint32_t storedCount_ = 1;
    int objectSchema_ = -1;
    int fileVersion_ = 0;
};

} // namespace riz
