// The sailor database: sailors a club keeps across regattas, independent of
// any regatta document. A record is a plain value; the list owns its records
// and keeps them at stable addresses, so the dialog's rows can point at them.
// The file ("SailDB.DAT") is raw little-endian binary without archive framing:
// version, record count, then per record four length-prefixed Windows-1252
// texts, youth, both ranking flags, band, channel count and channels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CSailorDB {
public:
    static constexpr int kChannelSlots = 20;

    std::string m_strName; // family name
    std::string m_strVorname;
    std::string m_strSailNo;
    bool m_bJunior = false;
    bool m_bRanking1 = true;
    bool m_bRanking2 = true;
    std::string m_strClub;
    std::int32_t m_nBand = 0;                              // MHz; 2400 stands for 2.4 GHz; 0 none
    std::array<std::int32_t, kChannelSlots> m_nChannels{}; // 0 = empty slot

    bool operator==(const CSailorDB&) const = default;
};

class CSailorDBList {
public:
    static constexpr std::int32_t kFileVersion = 8211;

    // The list hands out its records' addresses: it moves, but a copy would
    // point into the original's storage.
    CSailorDBList() = default;
    CSailorDBList(const CSailorDBList&) = delete;
    CSailorDBList& operator=(const CSailorDBList&) = delete;
    CSailorDBList(CSailorDBList&&) = default;
    CSailorDBList& operator=(CSailorDBList&&) = default;

    // Appends the record's values unless one with the same Name and Vorname
    // (exact comparison) is listed; then the new one is dropped. Returns the
    // listed record, or null when it was dropped.
    CSailorDB* AddUnique(std::unique_ptr<CSailorDB> record);
    // Removes and deletes the record at `index`; an index outside the list
    // does nothing.
    void Remove(int index);
    void DeleteAll();
    // Index of the first record with exactly that Name and Vorname, or -1.
    int FindByName(std::string_view name, std::string_view vorname) const;
    // Index of that very record, or -1.
    int IndexOf(const CSailorDB* record) const;

    int GetCount() const { return static_cast<int>(m_records.size()); }
    CSailorDB* GetAt(int index) const { return m_records[static_cast<std::size_t>(index)]; }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

    // Replaces the records with those of the file's bytes, appended without
    // the duplicate test. False when the bytes end before what their counts
    // and lengths announce (or a length is negative): the records read
    // before the damage are kept. Nothing is allocated beyond the bytes'
    // size. A count below 1 is an empty database; channels beyond the 20
    // slots are skipped.
    bool Read(std::span<const std::uint8_t> bytes);
    // The file's bytes. A character that Windows-1252 lacks is written as
    // '?'; AllTextsFit tells beforehand whether that will happen.
    std::string Write() const;
    bool AllTextsFit() const;

private:
    // A record made from `values` at an address that stays valid until it
    // is removed: a slot that Remove gave back, else the next of the newest
    // block. Defined and used in the source file only.
    template <class Values> CSailorDB* NewRecord(Values&& values);
    // Gives a record's slot back for the next NewRecord.
    void Recycle(CSailorDB* record);

    std::vector<CSailorDB*> m_records; // list order
    // The records' storage: blocks whose capacity is reserved when they are
    // made and never exceeded, so a record does not move. They grow with the
    // records actually stored (from a few to a few hundred records), so a
    // large file is not one allocation per record and a count read from a
    // file allocates nothing by itself.
    std::vector<std::vector<CSailorDB>> m_blocks;
    std::vector<CSailorDB*> m_freeSlots; // removed records, back to the defaults
};
