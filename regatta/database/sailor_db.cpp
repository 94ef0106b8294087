#include "regatta/database/sailor_db.h"

#include "platform/win1252.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The file's numbers are little-endian whatever the machine.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// `count` numbers of the file at `bytes`.
void LoadInts(std::int32_t* values, const std::uint8_t* bytes, std::size_t count) {
    if constexpr (kLittleEndian) {
        std::memcpy(values, bytes, count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* p = bytes + 4 * i;
            values[i] =
                static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                          std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        }
    }
}

// `count` numbers stored at `bytes` as the file holds them.
void StoreInts(char* bytes, const std::int32_t* values, std::size_t count) {
    if constexpr (kLittleEndian) {
        std::memcpy(bytes, values, count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const auto v = static_cast<std::uint32_t>(values[i]);
            char* p = bytes + 4 * i;
            p[0] = static_cast<char>(v);
            p[1] = static_cast<char>(v >> 8);
            p[2] = static_cast<char>(v >> 16);
            p[3] = static_cast<char>(v >> 24);
        }
    }
}

// Reads the file's fields; every read is checked against the bytes that
// remain.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes)
        : m_pos(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    bool ReadInt(std::int32_t& value) { return ReadInts(&value, 1); }

    bool ReadInts(std::int32_t* values, std::size_t count) {
        if (Remaining() / 4 < count)
            return false;
        LoadInts(values, m_pos, count);
        m_pos += count * 4;
        return true;
    }

    // A length-prefixed text, cut at its first zero byte.
    bool ReadText(std::string& text) {
        std::int32_t length = 0;
        if (!ReadInt(length) || length < 0 || static_cast<std::size_t>(length) > Remaining())
            return false;
        const auto* bytes = reinterpret_cast<const char*>(m_pos);
        const auto* zero = static_cast<const char*>(std::memchr(bytes, '\0', std::size_t(length)));
        riz::win1252::ToUtf8(
            std::string_view(bytes, zero ? std::size_t(zero - bytes) : std::size_t(length)), text);
        m_pos += length;
        return true;
    }

    bool Skip(std::uint64_t count) {
        if (count > Remaining())
            return false;
        m_pos += count;
        return true;
    }

    std::size_t Remaining() const { return static_cast<std::size_t>(m_end - m_pos); }

private:
    const std::uint8_t* m_pos;
    const std::uint8_t* m_end;
};

// The numbers of a record after its texts: youth, both ranking flags, band
// and the channel count.
constexpr std::size_t kRecordNumbers = 5;
// A record without texts or channels: four lengths and its numbers.
constexpr std::size_t kSmallestRecordBytes = (4 + kRecordNumbers) * 4;

bool ReadRecord(ByteReader& in, CSailorDB& record) {
    std::array<std::int32_t, kRecordNumbers> numbers{};
    if (!in.ReadText(record.m_strName) || !in.ReadText(record.m_strVorname) ||
        !in.ReadText(record.m_strSailNo) || !in.ReadText(record.m_strClub) ||
        !in.ReadInts(numbers.data(), numbers.size()))
        return false;
    record.m_bJunior = numbers[0] != 0;
    record.m_bRanking1 = numbers[1] != 0;
    record.m_bRanking2 = numbers[2] != 0;
    record.m_nBand = numbers[3];
    // A negative count holds no channels, as the old reader's loop did.
    const std::int32_t channels = numbers[4];
    const std::int32_t kept = std::clamp<std::int32_t>(channels, 0, CSailorDB::kChannelSlots);
    // The usual full set is one block of known size.
    const bool read = kept == CSailorDB::kChannelSlots
                          ? in.ReadInts(record.m_nChannels.data(), CSailorDB::kChannelSlots)
                          : in.ReadInts(record.m_nChannels.data(), static_cast<std::size_t>(kept));
    return read && (channels <= kept || in.Skip(std::uint64_t(channels - kept) * 4));
}

// Writes the file's fields into a buffer sized beforehand for all of them.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t capacity) : m_bytes(capacity, '\0'), m_out(m_bytes.data()) {}

    void WriteInt(std::int32_t value) { WriteInts(&value, 1); }

    void WriteInts(const std::int32_t* values, std::size_t count) {
        StoreInts(m_out, values, count);
        m_out += count * 4;
    }

    // Length and Windows-1252 bytes; the length is known once the bytes are.
    void WriteText(std::string_view utf8) {
        char* const text = m_out + 4;
        char* const end = riz::win1252::FromUtf8ReplacingAt(text, utf8);
        WriteInt(static_cast<std::int32_t>(end - text));
        m_out = end;
    }

    std::string Take() {
        m_bytes.resize(static_cast<std::size_t>(m_out - m_bytes.data()));
        return std::move(m_bytes);
    }

private:
    std::string m_bytes;
    char* m_out;
};

// Records per storage block: the first block is small, so that a short or
// damaged file allocates little, and blocks stay below the size the
// allocator hands to the system one by one.
constexpr std::size_t kFirstBlockRecords = 4;
constexpr std::size_t kLargestBlockRecords = 256;

} // namespace

CSailorDB* CSailorDBList::NewRecord() {
    if (!m_freeSlots.empty()) {
        CSailorDB* record = m_freeSlots.back();
        m_freeSlots.pop_back();
        return record;
    }
    if (m_blocks.empty() || m_blocks.back().size() == m_blocks.back().capacity()) {
        const std::size_t last = m_blocks.empty() ? 0 : m_blocks.back().capacity();
        std::vector<CSailorDB> block;
        block.reserve(std::clamp(last * 2, kFirstBlockRecords, kLargestBlockRecords));
        m_blocks.push_back(std::move(block));
    }
    // Within the capacity: the block's records stay where they are.
    return &m_blocks.back().emplace_back();
}

void CSailorDBList::Recycle(CSailorDB* record) {
    *record = CSailorDB{};
    m_freeSlots.push_back(record);
}

CSailorDB* CSailorDBList::AddUnique(std::unique_ptr<CSailorDB> record) {
    if (FindByName(record->m_strName, record->m_strVorname) >= 0)
        return nullptr;
    m_records.reserve(m_records.size() + 1);
    CSailorDB* listed = NewRecord();
    *listed = std::move(*record);
    m_records.push_back(listed);
    return listed;
}

void CSailorDBList::Remove(int index) {
    if (index < 0 || index >= GetCount())
        return;
    CSailorDB* record = GetAt(index);
    m_records.erase(m_records.begin() + index);
    Recycle(record);
}

void CSailorDBList::DeleteAll() {
    m_records.clear();
    m_freeSlots.clear();
    m_blocks.clear();
}

int CSailorDBList::FindByName(std::string_view name, std::string_view vorname) const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetAt(i)->m_strName == name && GetAt(i)->m_strVorname == vorname)
            return i;
    return -1;
}

int CSailorDBList::IndexOf(const CSailorDB* record) const {
    const auto it = std::find(m_records.begin(), m_records.end(), record);
    return it == m_records.end() ? -1 : static_cast<int>(it - m_records.begin());
}

bool CSailorDBList::Read(std::span<const std::uint8_t> bytes) {
    DeleteAll();
    ByteReader in(bytes);
    std::int32_t version = 0, count = 0;
    if (!in.ReadInt(version) || !in.ReadInt(count))
        return false;
    if (count > 0)
        m_records.reserve(
            std::min(static_cast<std::size_t>(count), in.Remaining() / kSmallestRecordBytes));
    for (std::int32_t i = 0; i < count; ++i) {
        CSailorDB* record = NewRecord();
        if (!ReadRecord(in, *record)) {
            Recycle(record);
            return false;
        }
        m_records.push_back(record);
    }
    return true;
}

std::string CSailorDBList::Write() const {
    // Enough for every record: a text never has more bytes than its UTF-8.
    constexpr std::size_t kNumbersBytes = (4 + kRecordNumbers + CSailorDB::kChannelSlots) * 4;
    std::size_t size = 8;
    for (const CSailorDB* record : m_records)
        size += kNumbersBytes + record->m_strName.size() + record->m_strVorname.size() +
                record->m_strSailNo.size() + record->m_strClub.size();
    ByteWriter out(size);
    out.WriteInt(kFileVersion);
    out.WriteInt(GetCount());
    for (const CSailorDB* record : m_records) {
        out.WriteText(record->m_strName);
        out.WriteText(record->m_strVorname);
        out.WriteText(record->m_strSailNo);
        out.WriteText(record->m_strClub);
        const std::array<std::int32_t, kRecordNumbers> numbers = {
            record->m_bJunior, record->m_bRanking1, record->m_bRanking2, record->m_nBand,
            CSailorDB::kChannelSlots};
        out.WriteInts(numbers.data(), numbers.size());
        out.WriteInts(record->m_nChannels.data(), record->m_nChannels.size());
    }
    return out.Take();
}

bool CSailorDBList::AllTextsFit() const {
    return std::all_of(m_records.begin(), m_records.end(), [](const auto& record) {
        for (const std::string* text :
             {&record->m_strName, &record->m_strVorname, &record->m_strSailNo, &record->m_strClub})
            if (!riz::win1252::FromUtf8(*text))
                return false;
        return true;
    });
}
