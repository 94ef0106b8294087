/*
 * Tests riz::Archive byte for byte and round trip: each test writes through Store into a fresh
 * storing archive, compares the bytes with a hand-built list, then loads them with
 * Archive::ForLoading and reads the items back in the order they were written. Strings, counts and
 * plain values check their length prefixes and little-endian layout; the three Serializable
 * classes check how class records, class references, back-references, null and unreferenced
 * objects share one running index per archive. Refused input goes through CauseOf, which turns a
 * thrown ArchiveError into its cause so each case compares one enum value.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using riz::Archive;
using riz::ArchiveError;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A stored object with a value and an optional reference to another one.
class TestItem : public riz::Serializable {
    RIZ_DECLARE_SERIAL(TestItem)
public:
    std::int32_t value = 0;
    TestItem* ref = nullptr;
    // Starts at -2 so a test can tell an object whose loading branch ran, which copies
    // GetObjectSchema here, from one where it never did.
    int schemaSeen = -2;
    // Storing and loading touch the same fields in the same order, value first and then the
    // reference, which the archive writes as a full object, a back-reference or null depending on
    // what it has seen.
    void Serialize(Archive& ar) override {
        if (ar.IsStoring()) {
            ar << value;
            ar.WriteObject(ref);
        } else {
            schemaSeen = ar.GetObjectSchema();
            ar >> value;
            // ReadReference takes a back-reference to an object read earlier and also an object
            // stored in full, which the archive then keeps until TakeUnownedObjects.
            ref = ar.ReadReference<TestItem>();
        }
    }
};
// The 3 is the schema each new class record carries; it shows as 03 00 after the FF FF marker in
// the object tests and comes back through GetObjectSchema.
RIZ_IMPLEMENT_SERIAL(TestItem, riz::Serializable, 3)

// A stored class that is not a TestItem.
class OtherThing : public riz::Serializable {
    RIZ_DECLARE_SERIAL(OtherThing)
public:
    void Serialize(Archive&) override {}
};
// Schema 1 and a 10-byte name give this class record the bytes FF FF 01 00 0A 00 seen in
// EachArchiveIndexesItsOwnObjects.
RIZ_IMPLEMENT_SERIAL(OtherThing, riz::Serializable, 1)

// A final class, as a race entry is: the archive writes and reads it
// without a virtual call.
class FinalEntry final : public riz::Serializable {
    RIZ_DECLARE_SERIAL(FinalEntry)
public:
    std::int32_t value = 0;
    void Serialize(Archive& ar) override {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
};
RIZ_IMPLEMENT_SERIAL(FinalEntry, riz::Serializable, 2)

Bytes Store(const std::function<void(Archive&)>& write) {
    // Each call has its own storing archive, so class and object indices start again at 1;
    // TakeBytes hands out what was written.
    Archive ar = Archive::ForStoring();
    write(ar);
    return ar.TakeBytes();
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Class names go into the file as their raw bytes after a 16-bit length, with nothing after them.
Bytes Ascii(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Exceptions of other types pass through. When nothing is thrown the test fails here and Generic
// comes back, which no caller expects, so the caller's own check fails too.
ArchiveError::Cause CauseOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ArchiveError& e) {
        return e.GetCause();
    }
    ADD_FAILURE() << "no ArchiveError thrown";
    return ArchiveError::Cause::Generic;
}

} // namespace

// Lengths up to 0xFE take one byte; 0xFF escapes to a 16-bit length, so 255 is FF FF 00; the
// 16-bit values 0xFFFE and 0xFFFF are kept as markers (FF FE starts the UTF-16 form below), so
// 0xFFFE escapes again to 32 bits and takes seven bytes.
TEST(ArchiveStrings, LengthPrefixesAndCodePage) {
    struct Case {
        std::string text;
        Bytes prefix;
    } cases[] = {
        {"", {0x00}},
        {std::string(0xFE, 'a'), {0xFE}},
        {std::string(0xFF, 'a'), {0xFF, 0xFF, 0x00}},
        {std::string(0xFFFD, 'a'), {0xFF, 0xFD, 0xFF}},
        {std::string(0xFFFE, 'a'), {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        Bytes bytes = Store([&](Archive& ar) { ar << c.text; });
        // Each 'a' is one byte in the file, so the size is the prefix plus the length.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.text.size()) << c.text.size();
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix);
        Archive in = Archive::ForLoading(bytes);
        std::string back;
        in >> back;
        EXPECT_EQ(back, c.text);
        // Nothing left over shows the reader took exactly the prefix and the text.
        EXPECT_EQ(in.Remaining(), 0u);
    }
    // UTF-8 inside, Windows-1252 in the file.
    EXPECT_EQ(Store([](Archive& ar) { ar << std::string("Müller €"); }),
              (Bytes{0x08, 'M', 0xFC, 'l', 'l', 'e', 'r', ' ', 0x80}));
}

TEST(ArchiveStrings, TextOutsideTheCodePageUsesUtf16Form) {
    const std::string text = "Łódź"; // Ł and ź are not in Windows-1252
    // Ł and ź force the whole string into UTF-16: the marker FF FE FF, a one-byte count of 4 code
    // units, then each unit low byte first, so Ł is 41 01 and ó is F3 00.
    Bytes bytes = Store([&](Archive& ar) { ar << text; });
    EXPECT_EQ(bytes,
              (Bytes{0xFF, 0xFE, 0xFF, 0x04, 0x41, 0x01, 0xF3, 0x00, 0x64, 0x00, 0x7A, 0x01}));
    Archive in = Archive::ForLoading(bytes);
    std::string back;
    in >> back;
    EXPECT_EQ(back, text);
    // A long UTF-16 string nests an ordinary 16-bit length prefix.
    Bytes longForm = {0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01};
    // 0x100 units need more than the one-byte count, so the count byte FF escapes to the 16-bit 00
    // 01; each Ł comes back as two UTF-8 bytes, hence the 0x200.
    for (int i = 0; i < 0x100; ++i)
        longForm.insert(longForm.end(), {0x41, 0x01});
    Archive in2 = Archive::ForLoading(longForm);
    in2 >> back;
    EXPECT_EQ(back.size(), 0x100u * 2);
}

TEST(ArchiveCounts, SixteenAndThirtyTwoBit) {
    // Counts start at 16 bits: 0xFFFE fits as FE FF, while 0xFFFF becomes the FF FF escape plus a
    // 32-bit value.
    EXPECT_EQ(Store([](Archive& ar) { ar.WriteCount(0xFFFE); }), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(Store([](Archive& ar) { ar.WriteCount(0xFFFF); }),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    // A count of 0x10000 behind the escape; the padding gives the input as many bytes as the count
    // claims, since a count beyond the input is refused.
    Bytes big = {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00};
    big.resize(big.size() + 0x10000);
    Archive in = Archive::ForLoading(big);
    EXPECT_EQ(in.ReadCount(), 0x10000u);
}

TEST(ArchiveValues, LittleEndianIntegersAndFloats) {
    Bytes bytes = Store([](Archive& ar) {
        ar << std::uint8_t{0x12} << std::int16_t{-2} << std::uint32_t{0x01020304}
           << std::int32_t{-1} << 1.5;
    });
    // Each integer is little-endian at its own width: -2 as int16 is FE FF, 0x01020304 is 04 03 02
    // 01, and the double 1.5 is its eight IEEE 754 bytes, low first.
    EXPECT_EQ(bytes, (Bytes{0x12, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0,
                            0, 0, 0, 0, 0xF8, 0x3F}));
    Archive in = Archive::ForLoading(bytes);
    std::uint8_t a;
    std::int16_t b;
    std::uint32_t c;
    std::int32_t d;
    double e;
    in >> a >> b >> c >> d >> e;
    EXPECT_EQ(a, 0x12);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 0x01020304u);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(e, 1.5);
}

TEST(ArchiveValues, RecordsOfSeveralValuesMatchSingleValues) {
    const Bytes single = Store([](Archive& ar) {
        ar << std::uint8_t{0xAB} << std::int8_t{-3} << std::int32_t{-2} << std::uint16_t{0x0102};
    });
    const Bytes record = Store([](Archive& ar) {
        ar.WriteValues(std::uint8_t{0xAB}, std::int8_t{-3}, std::int32_t{-2},
                       std::uint16_t{0x0102});
    });
    // A record written in one call must equal the chained operators byte for byte, so a file
    // written either way reads back either way.
    EXPECT_EQ(record, single);

    Archive in = Archive::ForLoading(record);
    std::uint8_t a;
    std::int8_t b;
    std::int32_t c;
    std::uint16_t d;
    in.ReadValues(a, b, c, d);
    EXPECT_EQ(a, 0xAB);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(c, -2);
    EXPECT_EQ(d, 0x0102);
    EXPECT_EQ(in.Remaining(), 0u);

    // A record cut anywhere reads nothing past the end.
    for (std::size_t cut = 0; cut < record.size(); ++cut) {
        Bytes part(record.begin(), record.begin() + static_cast<long>(cut));
        Archive short_ = Archive::ForLoading(part);
        EXPECT_EQ(CauseOf([&] { short_.ReadValues(a, b, c, d); }), ArchiveError::Cause::EndOfFile)
            << cut;
    }
}

// A buffer handed from one storing archive to the next holds exactly the
// last file's bytes, whether that is shorter or longer than the one before.
TEST(ArchiveBuffers, KeptBufferHoldsOnlyTheNewBytes) {
    // One helper gives both the long file of 5000 characters and the short one of 3.
    const auto text = [](std::size_t length) {
        return [length](Archive& ar) { ar << std::string(length, 'x'); };
    };
    const Bytes longer = Store(text(5000));
    const Bytes shorter = Store(text(3));
    std::vector<std::uint8_t> buffer;
    // Long, short, long: the short file after the long one shows no bytes of the previous use
    // remain, and the long one after it shows the reused buffer grows again.
    for (const auto& [write, expected] :
         {std::pair{text(5000), longer}, {text(3), shorter}, {text(5000), longer}}) {
        // ForStoring takes the previous round's vector as its buffer, and TakeBytes gives it back
        // for the next round.
        Archive ar = Archive::ForStoring(std::move(buffer));
        write(ar);
        // Bytes shows the written data before TakeBytes and must already match it.
        EXPECT_EQ(Bytes(ar.Bytes().begin(), ar.Bytes().end()), expected);
        buffer = ar.TakeBytes();
        EXPECT_EQ(buffer, expected);
    }
}

// One counter numbers classes and objects together; a class reference is 0x8000 plus the class
// index, a back-reference is the plain object index and 00 00 is null.
TEST(ArchiveObjects, NewClassClassReferenceBackReferenceAndNull) {
    TestItem first, second;
    first.value = 7;
    second.value = 8;
    second.ref = &first;
    Bytes bytes = Store([&](Archive& ar) {
        ar.WriteObject(&first);  // new class (index 1), object 2
        ar.WriteObject(&second); // class reference, object 3 referring to object 2
        ar.WriteObject(nullptr);
    });
    // A new class record is FF FF, the 16-bit schema, the 16-bit name length and the name,
    // followed directly by the object's own fields.
    Bytes expected = Concat({
        {0xFF, 0xFF, 0x03, 0x00, 0x08, 0x00},
        Ascii("TestItem"),
        {0x07, 0, 0, 0, 0x00, 0x00}, // value 7, null reference
        {0x01, 0x80},                // class index 1
        {0x08, 0, 0, 0, 0x02, 0x00}, // value 8, back-reference to object 2
        {0x00, 0x00},                // null object
    });
    EXPECT_EQ(bytes, expected);

    Archive in = Archive::ForLoading(bytes);
    auto a = in.ReadOwned<TestItem>();
    auto b = in.ReadOwned<TestItem>();
    // The reads follow the write order; the third meets the 00 00 tag and gives null.
    auto c = in.ReadOwned<TestItem>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(a->schemaSeen, 3);
    // The second object came with a class reference and still sees schema 3, so the reference
    // carries the schema of its class record.
    EXPECT_EQ(b->schemaSeen, 3);
    // The back-reference resolves to the very object read first.
    EXPECT_EQ(b->ref, a.get());
    EXPECT_EQ(c, nullptr);
}

// Every archive numbers its classes and objects afresh, also one that
// follows another on the same thread (and takes over its memory) or runs
// while another is open; classes written in turn keep their own indices.
TEST(ArchiveObjects, EachArchiveIndexesItsOwnObjects) {
    TestItem first, second;
    OtherThing other;
    second.ref = &first;
    const auto writeAll = [&](Archive& ar) {
        ar.WriteObject(&first);  // class 1, object 2
        ar.WriteObject(&other);  // class 3, object 4
        ar.WriteObject(&second); // class 1 again, object 5 referring to 2
        ar.WriteObject(&other);  // object 4 again
    };
    // OtherThing takes index 3 because TestItem's class and first object hold 1 and 2.
    const Bytes once = Store(writeAll);
    const Bytes expected = Concat({
        {0xFF, 0xFF, 0x03, 0x00, 0x08, 0x00},
        Ascii("TestItem"),
        {0, 0, 0, 0, 0x00, 0x00},
        {0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00},
        Ascii("OtherThing"),
        {0x01, 0x80},
        {0, 0, 0, 0, 0x02, 0x00},
        {0x04, 0x00},
    });
    EXPECT_EQ(once, expected);
    EXPECT_EQ(Store(writeAll), expected);
    Bytes inner;
    const Bytes outer = Store([&](Archive& ar) {
        writeAll(ar);
        // The inner archive is opened while the outer one is still writing; both giving the same
        // bytes shows their counters are kept apart.
        inner = Store(writeAll);
    });
    EXPECT_EQ(inner, expected);
    EXPECT_EQ(outer, expected);
    // An archive after both, on the same thread, still starts at 1.
    EXPECT_EQ(Store(writeAll), expected);
}

// Objects that nothing refers to are written as WriteObject writes them and
// take their indices, so later objects are numbered the same.
TEST(ArchiveObjects, UnreferencedObjectsWriteTheSameBytes) {
    TestItem shared, entry1, entry2, late;
    entry1.ref = &shared;
    entry2.ref = &shared;
    late.ref = &late; // its own index shows in its record
    // Writes the same objects with the two entries either as plain objects or as unreferenced
    // ones.
    const auto writeAll = [&](bool unreferenced) {
        return Store([&](Archive& ar) {
            ar.WriteObject(&shared);
            for (TestItem* entry : {&entry1, &entry2}) {
                if (unreferenced)
                    ar.WriteUnreferencedObject(entry);
                else
                    ar.WriteObject(entry);
            }
            ar.WriteObject(&late);
            ar.WriteObject(&shared);
        });
    };
    // Equal bytes mean an unreferenced write still takes an index: late's record holds its own
    // index and shared's last back-reference follows, so a skipped index would change both.
    EXPECT_EQ(writeAll(true), writeAll(false));
    // A null unreferenced write gives 00 00 like WriteObject.
    EXPECT_EQ(Store([](Archive& ar) { ar.WriteUnreferencedObject(nullptr); }), (Bytes{0x00, 0x00}));

    // Not remembered: a second write stores the object in full again.
    TestItem plain;
    const Bytes twice = Store([&](Archive& ar) {
        ar.WriteUnreferencedObject(&plain);
        ar.WriteUnreferencedObject(&plain);
    });
    // The second write repeats the class reference and the fields and takes a new index.
    const Bytes expected = Concat({
        {0xFF, 0xFF, 0x03, 0x00, 0x08, 0x00},
        Ascii("TestItem"),
        {0, 0, 0, 0, 0x00, 0x00},
        {0x01, 0x80}, // not the reference 0x0002
        {0, 0, 0, 0, 0x00, 0x00},
    });
    EXPECT_EQ(twice, expected);
}

// Objects read as unreferenced take their indices without table entries:
// the classes and objects after them keep their tags, and a reference to
// one of them is refused.
TEST(ArchiveObjects, UnreferencedObjectsTakeIndicesButNoReferences) {
    TestItem shared, entry1, entry2, late;
    entry1.ref = &shared;
    entry2.ref = &shared;
    late.ref = &late;
    OtherThing other;
    FinalEntry final;
    final.value = 9;
    const Bytes bytes = Store([&](Archive& ar) {
        ar.WriteObject(&shared);             // class 1, object 2
        ar.WriteUnreferencedObject(&entry1); // 3
        ar.WriteUnreferencedObject(&entry2); // 4
        ar.WriteObject(&other);              // class 5, object 6
        ar.WriteUnreferencedObject(&entry1); // in full again: 7
        ar.WriteUnreferencedObject(&final);  // class 8, object 9
        ar.WriteObject(&late);               // object 10, naming itself
        ar.WriteObject(&shared);
        ar.WriteObject(&other);
        ar.WriteObject(&late);
    });
    struct Read {
        std::unique_ptr<TestItem> shared, entry1, entry2;
        std::unique_ptr<OtherThing> other;
        std::unique_ptr<TestItem> again;
        std::unique_ptr<FinalEntry> final;
        std::unique_ptr<TestItem> late;
    };
    // Reads in write order, unreferenced entries with ReadUnreferencedOwned; their refs still
    // resolve to shared, which has its table entry.
    const auto readObjects = [](Archive& in) {
        Read r;
        r.shared = in.ReadOwned<TestItem>();
        r.entry1 = in.ReadUnreferencedOwned<TestItem>();
        r.entry2 = in.ReadUnreferencedOwned<TestItem>();
        r.other = in.ReadOwned<OtherThing>();
        r.again = in.ReadUnreferencedOwned<TestItem>();
        r.final = in.ReadUnreferencedOwned<FinalEntry>();
        r.late = in.ReadOwned<TestItem>();
        return r;
    };
    Archive in = Archive::ForLoading(bytes);
    const Read r = readObjects(in);
    ASSERT_TRUE(r.entry1 && r.entry2 && r.other && r.again && r.final && r.late);
    EXPECT_EQ(r.entry2->ref, r.shared.get());
    EXPECT_EQ(r.again->ref, r.shared.get());
    EXPECT_EQ(r.final->value, 9);
    EXPECT_EQ(r.late->ref, r.late.get());
    // The three trailing back-references name 2, 6 and 10, which only resolve if the unreferenced
    // objects took the indices between them.
    EXPECT_EQ(in.ReadBackReference<TestItem>(), r.shared.get());
    EXPECT_EQ(in.ReadBackReference<OtherThing>(), r.other.get());
    EXPECT_EQ(in.ReadBackReference<TestItem>(), r.late.get());
    EXPECT_EQ(in.Remaining(), 0u);

    // The last reference turned into one naming an unreferenced object.
    for (const std::uint8_t index : {3, 4, 7, 9}) {
        Bytes toUnreferenced = bytes;
        // The last record is the back-reference to late, 0A 00, so its low byte is two from the
        // end.
        ASSERT_EQ(toUnreferenced[bytes.size() - 2], 10);
        toUnreferenced[bytes.size() - 2] = index;
        Archive bad = Archive::ForLoading(toUnreferenced);
        // The objects are read as before so the table matches; only the last reference differs.
        const Read kept = readObjects(bad);
        bad.ReadBackReference<TestItem>();
        bad.ReadBackReference<OtherThing>();
        // Indices 3, 4, 7 and 9 were taken but hold no table entry, so naming one is BadIndex.
        EXPECT_EQ(CauseOf([&] { bad.ReadBackReference<TestItem>(); }),
                  ArchiveError::Cause::BadIndex)
            << int(index);
    }
}

TEST(ArchiveObjects, FinalClassesTakeTheSameBytesAndChecks) {
    FinalEntry a, b;
    a.value = 5;
    b.value = 6;
    const Bytes throughBase = Store([&](Archive& ar) {
        // FinalEntry is final, so writing through a Serializable pointer and through the class
        // type must give the same bytes.
        ar.WriteUnreferencedObject(static_cast<const riz::Serializable*>(&a));
        ar.WriteUnreferencedObject(static_cast<const riz::Serializable*>(&b));
    });
    const Bytes direct = Store([&](Archive& ar) {
        ar.WriteUnreferencedObject(&a);
        ar.WriteUnreferencedObject(&b);
        ar.WriteUnreferencedObject(static_cast<const FinalEntry*>(nullptr));
    });
    // A null FinalEntry pointer writes 00 00 like any null.
    EXPECT_EQ(direct, Concat({throughBase, {0x00, 0x00}}));

    Archive in = Archive::ForLoading(direct);
    // Objects written as unreferenced read back with ReadOwned.
    auto readA = in.ReadOwned<FinalEntry>();
    auto readB = in.ReadOwned<FinalEntry>();
    ASSERT_TRUE(readA && readB);
    EXPECT_EQ(readA->value, 5);
    EXPECT_EQ(readB->value, 6);
    EXPECT_EQ(in.ReadOwned<FinalEntry>(), nullptr);

    // Owned twice, and an object of another class, are refused.
    const Bytes twice = Store([&](Archive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&a);
    });
    Archive inTwice = Archive::ForLoading(twice);
    auto first = inTwice.ReadOwned<FinalEntry>();
    // The second WriteObject(&a) is a back-reference; ReadOwned refuses it with BadIndex, as the
    // object already has its owner.
    EXPECT_EQ(CauseOf([&] { inTwice.ReadOwned<FinalEntry>(); }), ArchiveError::Cause::BadIndex);
    TestItem item;
    const Bytes otherClass = Store([&](Archive& ar) { ar.WriteObject(&item); });
    Archive wrongKind = Archive::ForLoading(otherClass);
    // A TestItem record read as FinalEntry gives BadClass.
    EXPECT_EQ(CauseOf([&] { wrongKind.ReadOwned<FinalEntry>(); }), ArchiveError::Cause::BadClass);
}

TEST(ArchiveObjects, BackReferencesOnlyToObjectsReadBefore) {
    TestItem first;
    OtherThing other;
    // The file holds first and other in full, then a back-reference to first, null and a
    // back-reference to other.
    const Bytes bytes = Store([&](Archive& ar) {
        ar.WriteObject(&first);
        ar.WriteObject(&other);
        ar.WriteObject(&first);
        ar.WriteObject(nullptr);
        ar.WriteObject(&other);
    });
    Archive in = Archive::ForLoading(bytes);
    auto owned = in.ReadOwned<TestItem>();
    auto otherOwned = in.ReadOwned<OtherThing>();
    EXPECT_EQ(in.ReadBackReference<TestItem>(), owned.get());
    EXPECT_EQ(in.ReadBackReference<TestItem>(), nullptr);
    // The third reference names other, an OtherThing read as TestItem, hence BadClass.
    EXPECT_EQ(CauseOf([&] { in.ReadBackReference<TestItem>(); }), ArchiveError::Cause::BadClass);

    // An object stored in full where a reference belongs.
    Archive inPlace = Archive::ForLoading(bytes);
    // The first record is a full object; ReadBackReference refuses it, unlike ReadReference.
    EXPECT_EQ(CauseOf([&] { inPlace.ReadBackReference<TestItem>(); }),
              ArchiveError::Cause::BadIndex);
}

// A back-reference with values, as a race entry names its sailor, takes the
// bytes and checks of its parts, whole or cut anywhere: naming an object read
// before, nothing, one of another class, one stored in full in its place and
// the index of an unreferenced object.
TEST(ArchiveObjects, ReferenceAndValuesRecordsMatchTheirParts) {
    TestItem first, unreferenced, fresh;
    OtherThing other;
    const auto objects = [&](Archive& ar) {
        ar.WriteObject(&first);                    // class 1, object 2
        ar.WriteObject(&other);                    // class 3, object 4
        ar.WriteUnreferencedObject(&unreferenced); // 5
    };
    // The prefix alone has the same bytes in every file, so its size is where the tested record
    // begins.
    const std::size_t recordAt = Store(objects).size();
    std::vector<Bytes> files;
    // The four targets are an object read before, null, one of another class and one never
    // written, which is written in full.
    for (const riz::Serializable* object :
         std::initializer_list<const riz::Serializable*>{&first, nullptr, &other, &fresh}) {
        files.push_back(Store([&](Archive& ar) {
            objects(ar);
            ar.WriteReferenceAndValues(object, std::int32_t{-7}, std::uint8_t{9});
        }));
        // The combined record must equal WriteObject followed by WriteValues.
        EXPECT_EQ(files.back(), Store([&](Archive& ar) {
                      objects(ar);
                      ar.WriteObject(object);
                      ar.WriteValues(std::int32_t{-7}, std::uint8_t{9});
                  }));
    }
    // The first file's record starts with the back-reference 02 00 to first; a low byte of 5 names
    // the unreferenced object and makes a fifth file.
    Bytes toUnreferenced = files[0];
    ASSERT_EQ(toUnreferenced[recordAt], 2);
    toUnreferenced[recordAt] = 5;
    files.push_back(toUnreferenced);

    struct Outcome {
        bool namesFirst = false;
        std::int32_t a = 0;
        std::uint8_t b = 0;
        std::optional<ArchiveError::Cause> refused;
        std::size_t remaining = 0;
        bool operator==(const Outcome&) const = default;
    };
    // The prefix reads sit outside the try, so cuts must not reach into the prefix; the outcome
    // keeps the cause and the bytes left.
    const auto read = [](const Bytes& file, bool asRecord) {
        Archive in = Archive::ForLoading(file);
        const auto owned = in.ReadOwned<TestItem>();
        const auto otherOwned = in.ReadOwned<OtherThing>();
        const auto skipped = in.ReadUnreferencedOwned<TestItem>();
        Outcome outcome;
        try {
            const TestItem* reference = nullptr;
            if (asRecord) {
                reference = in.ReadBackReferenceAndValues<TestItem>(outcome.a, outcome.b);
            } else {
                reference = in.ReadBackReference<TestItem>();
                in.ReadValues(outcome.a, outcome.b);
            }
            outcome.namesFirst = reference && reference == owned.get();
        } catch (const ArchiveError& e) {
            outcome.refused = e.GetCause();
        }
        outcome.remaining = in.Remaining();
        return outcome;
    };
    // One entry per file, in the order files was filled.
    const std::vector<std::optional<ArchiveError::Cause>> expected = {
        std::nullopt, std::nullopt, ArchiveError::Cause::BadClass, ArchiveError::Cause::BadIndex,
        ArchiveError::Cause::BadIndex};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Outcome whole = read(files[i], true);
        EXPECT_EQ(whole.refused, expected[i]) << i;
        EXPECT_EQ(whole.namesFirst, i == 0) << i;
        // For each cut from the record's start to the whole file the one-call and two-call reads
        // must agree in everything, including the cause and bytes left.
        for (std::size_t cut = recordAt; cut <= files[i].size(); ++cut) {
            const Bytes part(files[i].begin(), files[i].begin() + static_cast<long>(cut));
            EXPECT_EQ(read(part, true), read(part, false)) << i << " cut at " << cut;
        }
    }
    // The values come through both in the case naming first and in the null case.
    EXPECT_EQ(read(files[0], true).a, -7);
    EXPECT_EQ(read(files[1], true).b, 9);
}

// Objects of a class named again after another class take the schema of
// their own class record; a class tag naming an object is refused.
TEST(ArchiveObjects, ClassesReadInTurnKeepTheirSchemas) {
    TestItem first, second;
    OtherThing other;
    const Bytes bytes = Store([&](Archive& ar) {
        ar.WriteObject(&first);  // class 1 (schema 3), object 2
        ar.WriteObject(&other);  // class 3 (schema 1), object 4
        ar.WriteObject(&second); // class tag 1, object 5
    });
    Archive in = Archive::ForLoading(bytes);
    auto a = in.ReadOwned<TestItem>();
    auto o = in.ReadOwned<OtherThing>();
    // After the OtherThing the archive reports its schema 1; the next object, tagged with class 1,
    // must switch back to TestItem's 3.
    EXPECT_EQ(in.GetObjectSchema(), 1);
    auto b = in.ReadOwned<TestItem>();
    ASSERT_TRUE(a && o && b);
    EXPECT_EQ(a->schemaSeen, 3);
    EXPECT_EQ(b->schemaSeen, 3);

    // The same file with the last class tag turned into one naming object 2.
    Bytes classTagToObject = bytes;
    // The last record is the class tag 01 80 and TestItem's six bytes of fields (four of value,
    // two of a null ref), so the tag's low byte is eight from the end; 02 makes it 0x8002, a class
    // tag naming object 2.
    const std::size_t lastTag = bytes.size() - 8;
    ASSERT_EQ(classTagToObject[lastTag], 0x01);
    classTagToObject[lastTag] = 0x02;
    Archive bad = Archive::ForLoading(classTagToObject);
    auto kept = bad.ReadOwned<TestItem>();
    auto keptOther = bad.ReadOwned<OtherThing>();
    EXPECT_EQ(CauseOf([&] { bad.ReadOwned<TestItem>(); }), ArchiveError::Cause::BadIndex);
}

TEST(ArchiveObjects, LargeIndicesUseThirtyTwoBitTags) {
    // 0x7FFF objects push later indices past the 16-bit tag range.
    std::vector<TestItem> items(0x8000);
    // Every item but the first refers back to items[0], object index 2.
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        items[i + 1].ref = &items[0];
    Bytes bytes = Store([&](Archive& ar) {
        for (auto& item : items)
            ar.WriteObject(&item);
        // Written again, the last item is a back-reference to 0x8001, beyond 0x7FFE, so it takes
        // 0x7FFF plus a 32-bit index.
        ar.WriteObject(&items.back()); // object index 0x8001
    });
    // Last: the back-reference 0x7FFF + 32-bit index.
    Bytes tail(bytes.end() - 6, bytes.end());
    // FF 7F is the escape, then 01 80 00 00 is 0x8001 low byte first.
    EXPECT_EQ(tail, (Bytes{0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00}));
    // From index 0x7FFF on a class reference is 0x7FFF + 0x80000000|1.
    Archive in = Archive::ForLoading(bytes);
    std::vector<std::unique_ptr<TestItem>> loaded;
    for (std::size_t i = 0; i < items.size(); ++i)
        loaded.push_back(in.ReadOwned<TestItem>());
    EXPECT_EQ(loaded.back()->ref, loaded.front().get());
    // ReadReference resolves the 32-bit tag to the last object read.
    EXPECT_EQ(in.ReadReference<TestItem>(), loaded.back().get());

    // A class first seen past index 0x7FFE is referenced with 0x7FFF + 0x80000000|index.
    OtherThing late1, late2;
    Bytes bigClassRef = Store([&](Archive& ar) {
        for (auto& item : items)
            ar.WriteObject(&item); // class 1, objects 2..0x8001
        ar.WriteObject(&late1);    // class 0x8002, object 0x8003
        ar.WriteObject(&late2);    // class reference, object 0x8004
    });
    Bytes classTag(bigClassRef.end() - 6, bigClassRef.end());
    // The class reference to 0x8002 becomes 0x7FFF and 0x80008002, the top bit marking a class as
    // 0x8000 does in 16 bits.
    EXPECT_EQ(classTag, (Bytes{0xFF, 0x7F, 0x02, 0x80, 0x00, 0x80}));
    Archive in2 = Archive::ForLoading(bigClassRef);
    std::vector<std::unique_ptr<TestItem>> kept; // references point into these
    for (std::size_t i = 0; i < items.size(); ++i)
        kept.push_back(in2.ReadOwned<TestItem>());
    // ReadOwnedObject takes the class info instead of a type and must accept both the new class
    // record and the 32-bit class reference.
    auto first = in2.ReadOwnedObject(&OtherThing::classInfo);
    EXPECT_NE(first, nullptr);
    auto last = in2.ReadOwnedObject(&OtherThing::classInfo);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->IsKindOf(&OtherThing::classInfo));
}

TEST(ArchiveObjects, OwnershipAndKindChecks) {
    TestItem item;
    Bytes twice = Store([&](Archive& ar) {
        ar.WriteObject(&item);
        ar.WriteObject(&item);
    });
    Archive in = Archive::ForLoading(twice);
    auto owned = in.ReadOwned<TestItem>();
    // The second write is a back-reference, which ReadOwned refuses with BadIndex.
    EXPECT_EQ(CauseOf([&] { in.ReadOwned<TestItem>(); }), ArchiveError::Cause::BadIndex);

    // A reference to an object stored in full is kept alive by the archive.
    Archive refs = Archive::ForLoading(twice);
    // ReadReference accepts the full record and the later reference to it, giving the same
    // pointer; with no owner the archive holds the object until TakeUnownedObjects hands it over,
    // once.
    TestItem* ref = refs.ReadReference<TestItem>();
    EXPECT_EQ(refs.ReadReference<TestItem>(), ref);
    auto adopted = refs.TakeUnownedObjects();
    ASSERT_EQ(adopted.size(), 1u);
    EXPECT_EQ(adopted[0].get(), ref);

    OtherThing other;
    Bytes otherBytes = Store([&](Archive& ar) { ar.WriteObject(&other); });
    Archive wrongKind = Archive::ForLoading(otherBytes);
    // An OtherThing record read as TestItem gives BadClass.
    EXPECT_EQ(CauseOf([&] { wrongKind.ReadOwned<TestItem>(); }), ArchiveError::Cause::BadClass);
}

TEST(ArchiveErrors, BadInput) {
    struct Case {
        const char* what;
        Bytes bytes;
        ArchiveError::Cause cause;
    } cases[] = {
        {"unknown class", Concat({{0xFF, 0xFF, 1, 0, 4, 0}, Ascii("Nope")}),
         ArchiveError::Cause::BadClass},
        {"abstract class", Concat({{0xFF, 0xFF, 1, 0, 12, 0}, Ascii("Serializable")}),
         ArchiveError::Cause::BadClass},
        {"class name too long", {0xFF, 0xFF, 1, 0, 0xFF, 0xFF}, ArchiveError::Cause::BadClass},
        {"reference before any object", {0x05, 0x00}, ArchiveError::Cause::BadIndex},
        {"class reference to nothing", {0x01, 0x80}, ArchiveError::Cause::BadIndex},
        {"big reference to nothing",
         {0xFF, 0x7F, 0x00, 0x00, 0x00, 0x10},
         ArchiveError::Cause::BadIndex},
        {"reference to a class entry",
         Concat({{0xFF, 0xFF, 3, 0, 8, 0}, Ascii("TestItem"), {7, 0, 0, 0, 0x01, 0x00}}),
         ArchiveError::Cause::BadIndex},
    };
    // Each input is read as one TestItem: "abstract class" names Serializable itself, "class name
    // too long" claims 0xFFFF name bytes with none behind, and "reference to a class entry" has
    // the object's ref name index 1, the class record.
    for (const auto& c : cases) {
        Archive in = Archive::ForLoading(c.bytes);
        EXPECT_EQ(CauseOf([&] { in.ReadOwned<TestItem>(); }), c.cause) << c.what;
    }
}

TEST(ArchiveErrors, LengthsBeyondTheInputThrowWithoutAllocating) {
    const Bytes cases[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, // 2 GiB string
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
         0xFF},                                                 // 64-bit string length
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, // 2 G UTF-16 units
    };
    // Each string prefix claims far more than the input holds and must end in EndOfFile rather
    // than an attempt to build a string of that length.
    for (const auto& bytes : cases) {
        Archive in = Archive::ForLoading(bytes);
        std::string s;
        EXPECT_EQ(CauseOf([&] { in >> s; }), ArchiveError::Cause::EndOfFile);
    }
    // A count escaped to 32 bits, 0x7FFFFFFF, with only two bytes behind it, is refused the same
    // way.
    Bytes count = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0};
    Archive in = Archive::ForLoading(count);
    EXPECT_EQ(CauseOf([&] { in.ReadCount(); }), ArchiveError::Cause::EndOfFile);
}

TEST(ArchiveErrors, EveryTruncationThrowsEndOfFile) {
    TestItem a, b;
    a.value = 1;
    b.ref = &a;
    // The file mixes both string forms, a count, a full object, a back-reference inside an object
    // and a double, so cuts land inside each kind.
    Bytes bytes = Store([&](Archive& ar) {
        ar << std::string("Regatta") << std::string("Łódź");
        ar.WriteCount(2);
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar << 2.5;
    });
    // Every prefix shorter than the whole file must end in EndOfFile, never another cause and
    // never a full read.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        Bytes part(bytes.begin(), bytes.begin() + cut);
        Archive in = Archive::ForLoading(part);
        auto readAll = [&] {
            std::string s1, s2;
            double d;
            in >> s1 >> s2;
            in.ReadCount();
            auto x = in.ReadOwned<TestItem>();
            auto y = in.ReadOwned<TestItem>();
            in >> d;
        };
        EXPECT_EQ(CauseOf(readAll), ArchiveError::Cause::EndOfFile) << "cut at " << cut;
    }
}

TEST(ArchiveErrors, WrongDirection) {
    Archive out = Archive::ForStoring();
    std::int32_t v;
    // Reading from a storing archive gives WriteOnly, and writing into a loading one gives
    // ReadOnly.
    EXPECT_EQ(CauseOf([&] { out >> v; }), ArchiveError::Cause::WriteOnly);
    Bytes none;
    Archive in = Archive::ForLoading(none);
    EXPECT_EQ(CauseOf([&] { in << v; }), ArchiveError::Cause::ReadOnly);
}
