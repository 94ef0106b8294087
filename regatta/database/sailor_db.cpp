#include "regatta/database/sailor_db.h"

#include "platform/win1252.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The file's numbers are little-endian whatever the machine.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// Texts are scanned and copied eight bytes at a time, as words whose bytes
// stand in memory order.
constexpr std::uint64_t kHighBits = 0x8080808080808080;
constexpr std::uint64_t kLowBits = 0x0101010101010101;

std::uint64_t LoadWord(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The bits of a word's first `count` (0..8) bytes.
std::uint64_t FirstBytesMask(std::size_t count) {
    if (count >= 8)
        return ~std::uint64_t{0};
    if constexpr (kLittleEndian)
        return (std::uint64_t{1} << (8 * count)) - 1;
    else
        return ~(~std::uint64_t{0} >> (8 * count));
}

// The high bit of every zero byte of a word, and of no other.
std::uint64_t ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

// The index of the first byte whose high bit `marks` has (one must have it).
std::size_t FirstMarkedByte(std::uint64_t marks) {
    if constexpr (kLittleEndian)
        return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(marks)) / 8;
}

// `value`, `size` bytes wide, moved to stand at byte `at` of a word.
std::uint64_t PlaceAt(std::uint64_t value, std::size_t size, std::size_t at) {
    if constexpr (kLittleEndian)
        return value << (8 * at);
    else
        return value << (8 * (8 - size - at));
}

// The `count` (1..7) bytes at `bytes` as a word's first bytes, the others
// zero. Two overlapping loads instead of a call that copies `count` bytes.
std::uint64_t LoadShort(const char* bytes, std::size_t count) {
    if (count >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + count - 4, 4);
        return PlaceAt(first, 4, 0) | PlaceAt(last, 4, count - 4);
    }
    const auto byte = [&](std::size_t at) {
        return PlaceAt(static_cast<unsigned char>(bytes[at]), 1, at);
    };
    return byte(0) | byte(count / 2) | byte(count - 1);
}

// The `count` (1..8) bytes at `bytes` as a word whose further bytes are
// 0x01, neither zero nor high. Reads past `count` bytes only within
// `available`, so never past the file's end.
[[gnu::always_inline]] inline std::uint64_t LoadPart(const char* bytes, std::size_t count,
                                                     std::size_t available) {
    const std::uint64_t keep = FirstBytesMask(count);
    const std::uint64_t word = available >= 8 ? LoadWord(bytes) & keep : LoadShort(bytes, count);
    return word | (kLowBits & ~keep);
}

// `word` without its first `count` (1..8) bytes, zeros following.
std::uint64_t DropFirstBytes(std::uint64_t word, std::size_t count) {
    if constexpr (kLittleEndian)
        return word >> (8 * (count - 1)) >> 8;
    else
        return word << (8 * (count - 1)) << 8;
}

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

// The UTF-8 form of every Windows-1252 byte (at most three bytes), taken
// from the code page's own conversion once.
struct Utf8OfByte {
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<std::uint8_t, 256> length{};
};

const Utf8OfByte& Utf8OfBytes() {
    static const Utf8OfByte table = [] {
        Utf8OfByte built;
        for (int byte = 0; byte < 256; ++byte) {
            const std::string utf8 = riz::win1252::ToUtf8(std::string(1, static_cast<char>(byte)));
            std::copy(utf8.begin(), utf8.end(),
                      built.bytes[static_cast<std::size_t>(byte)].begin());
            built.length[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(utf8.size());
        }
        return built;
    }();
    return table;
}

// Texts up to this many bytes are converted on the stack.
constexpr std::size_t kShortText = 64;

// The UTF-8 form of a word's `count` bytes (those at `bytes`), written at
// `out` with room for eight bytes more; its further bytes have no high bit.
// Returns the end. The word is stored whole, so an ASCII run costs one store
// whatever its length; each other byte takes its form from the table.
char* WriteUtf8Word(char* out, std::uint64_t word, const char* bytes, std::size_t count,
                    const Utf8OfByte& table) {
    for (;;) {
        std::memcpy(out, &word, 8);
        const std::uint64_t high = word & kHighBits;
        if (!high)
            return out + count;
        const std::size_t ascii = FirstMarkedByte(high);
        const auto byte = static_cast<unsigned char>(bytes[ascii]);
        out += ascii;
        std::memcpy(out, table.bytes[byte].data(), 4);
        out += table.length[byte];
        word = DropFirstBytes(word, ascii + 1);
        bytes += ascii + 1;
        count -= ascii + 1;
    }
}

// A stored text as UTF-8, cut at its first zero byte; the file's bytes
// may be read up to `end`. A short text is taken a word at a time and the
// string made from the result, so that it is built where it is returned to.
std::string Utf8Of(std::string_view stored, const char* end, const Utf8OfByte& table) {
    const char* const bytes = stored.data();
    const std::size_t length = stored.size();
    if (length > kShortText) {
        const auto* zero = static_cast<const char*>(std::memchr(bytes, '\0', length));
        return riz::win1252::ToUtf8(
            std::string_view(bytes, zero ? static_cast<std::size_t>(zero - bytes) : length));
    }
    // Three bytes per byte, and room for the last word stored whole.
    char utf8[3 * kShortText + 8];
    char* out = utf8;
    for (std::size_t at = 0; at < length; at += 8) {
        std::size_t count = std::min<std::size_t>(8, length - at);
        std::uint64_t word =
            LoadPart(bytes + at, count, static_cast<std::size_t>(end - bytes) - at);
        const std::uint64_t zeros = ZeroBytes(word);
        if (zeros) {
            count = FirstMarkedByte(zeros);
            word &= FirstBytesMask(count);
        }
        out = WriteUtf8Word(out, word, bytes + at, count, table);
        if (zeros)
            break;
    }
    return std::string(utf8, out);
}

// A text's Windows-1252 bytes written at `out`, which has room for eight
// bytes more than the UTF-8 has; returns their end. ASCII runs are copied a
// word at a time and the two-byte forms of the Latin-1 letters
// (U+00A0..U+00FF, the same byte) converted here; any other character, or
// malformed UTF-8, sends the whole text the general way, which writes '?'
// for what does not fit.
char* WriteWin1252(char* out, std::string_view utf8) {
    const char* const in = utf8.data();
    const std::size_t size = utf8.size();
    char* next = out;
    std::size_t at = 0;
    while (at < size) {
        // The whole word is stored: its ASCII start lands where it belongs,
        // the rest is overwritten. The output never runs ahead of the input.
        const std::size_t count = std::min<std::size_t>(8, size - at);
        const std::uint64_t word = LoadPart(in + at, count, size - at);
        std::memcpy(next, &word, 8);
        if ((word & kHighBits) == 0) {
            at += count;
            next += count;
            continue;
        }
        const std::size_t ascii = FirstMarkedByte(word & kHighBits);
        at += ascii;
        next += ascii;
        const auto lead = static_cast<unsigned char>(in[at]);
        const auto follow = at + 1 < size ? static_cast<unsigned char>(in[at + 1]) : 0u;
        const unsigned code = (lead & 0x1Fu) << 6 | (follow & 0x3Fu);
        if ((lead != 0xC2 && lead != 0xC3) || (follow & 0xC0) != 0x80 || code < 0xA0) {
            const std::string bytes = riz::win1252::FromUtf8Replacing(utf8);
            return std::copy(bytes.begin(), bytes.end(), out);
        }
        *next++ = static_cast<char>(code);
        at += 2;
    }
    return next;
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

    // The stored bytes of a length-prefixed text.
    bool ReadText(std::string_view& text) {
        std::int32_t length = 0;
        if (!ReadInt(length) || length < 0 || static_cast<std::size_t>(length) > Remaining())
            return false;
        text = {reinterpret_cast<const char*>(m_pos), static_cast<std::size_t>(length)};
        m_pos += length;
        return true;
    }

    bool Skip(std::uint64_t count) {
        if (count > Remaining())
            return false;
        m_pos += count;
        return true;
    }

    const std::uint8_t* Position() const { return m_pos; }
    const std::uint8_t* End() const { return m_end; }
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

// A record as the file stores it, all of it within the file.
struct StoredRecord {
    std::array<std::string_view, 4> texts; // Name, Vorname, SailNo and Club
    std::array<std::int32_t, kRecordNumbers> numbers{};
    const std::uint8_t* channels = nullptr;
    std::size_t channelCount = 0; // up to the slots; further ones are skipped
};

bool ReadRecord(ByteReader& in, StoredRecord& stored) {
    for (std::string_view& text : stored.texts)
        if (!in.ReadText(text))
            return false;
    if (!in.ReadInts(stored.numbers.data(), stored.numbers.size()))
        return false;
    // A negative count holds no channels, as the old reader's loop did.
    const std::int32_t channels = std::max<std::int32_t>(stored.numbers[4], 0);
    stored.channels = in.Position();
    stored.channelCount =
        static_cast<std::size_t>(std::min<std::int32_t>(channels, CSailorDB::kChannelSlots));
    return in.Skip(std::uint64_t(channels) * 4);
}

// A stored record's values, converted when taken as a record: the record
// and its texts are then built in the list's slot, not moved there.
class RecordOfFile {
public:
    RecordOfFile(const StoredRecord& stored, const std::uint8_t* end, const Utf8OfByte& table)
        : m_stored(stored), m_end(reinterpret_cast<const char*>(end)), m_table(table) {}

    operator CSailorDB() const {
        const auto& numbers = m_stored.numbers;
        return CSailorDB{.m_strName = Text(0),
                         .m_strVorname = Text(1),
                         .m_strSailNo = Text(2),
                         .m_bJunior = numbers[0] != 0,
                         .m_bRanking1 = numbers[1] != 0,
                         .m_bRanking2 = numbers[2] != 0,
                         .m_strClub = Text(3),
                         .m_nBand = numbers[3],
                         .m_nChannels = Channels()};
    }

private:
    std::string Text(std::size_t index) const {
        return Utf8Of(m_stored.texts[index], m_end, m_table);
    }

    std::array<std::int32_t, CSailorDB::kChannelSlots> Channels() const {
        std::array<std::int32_t, CSailorDB::kChannelSlots> channels{};
        // The usual full set is one block of known size.
        if (m_stored.channelCount == channels.size())
            LoadInts(channels.data(), m_stored.channels, channels.size());
        else
            LoadInts(channels.data(), m_stored.channels, m_stored.channelCount);
        return channels;
    }

    const StoredRecord& m_stored;
    const char* m_end;
    const Utf8OfByte& m_table;
};

// Writes the file's fields into a buffer sized beforehand for all of them.
class ByteWriter {
public:
    // Eight bytes more, for the last text's whole word.
    explicit ByteWriter(std::size_t capacity)
        : m_bytes(capacity + 8, '\0'), m_out(m_bytes.data()) {}

    void WriteInt(std::int32_t value) { WriteInts(&value, 1); }

    void WriteInts(const std::int32_t* values, std::size_t count) {
        StoreInts(m_out, values, count);
        m_out += count * 4;
    }

    // Length and Windows-1252 bytes; the length is known once the bytes are.
    void WriteText(std::string_view utf8) {
        char* const text = m_out + 4;
        char* const end = WriteWin1252(text, utf8);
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

template <class Values> CSailorDB* CSailorDBList::NewRecord(Values&& values) {
    if (!m_freeSlots.empty()) {
        CSailorDB* record = m_freeSlots.back();
        m_freeSlots.pop_back();
        *record = std::forward<Values>(values);
        return record;
    }
    if (m_blocks.empty() || m_blocks.back().size() == m_blocks.back().capacity()) {
        const std::size_t last = m_blocks.empty() ? 0 : m_blocks.back().capacity();
        std::vector<CSailorDB> block;
        block.reserve(std::clamp(last * 2, kFirstBlockRecords, kLargestBlockRecords));
        m_blocks.push_back(std::move(block));
    }
    // Within the capacity: the block's records stay where they are.
    return &m_blocks.back().emplace_back(std::forward<Values>(values));
}

void CSailorDBList::Recycle(CSailorDB* record) {
    *record = CSailorDB{};
    m_freeSlots.push_back(record);
}

CSailorDB* CSailorDBList::AddUnique(std::unique_ptr<CSailorDB> record) {
    if (FindByName(record->m_strName, record->m_strVorname) >= 0)
        return nullptr;
    m_records.reserve(m_records.size() + 1);
    CSailorDB* listed = NewRecord(std::move(*record));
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
    const Utf8OfByte& table = Utf8OfBytes();
    for (std::int32_t i = 0; i < count; ++i) {
        StoredRecord stored;
        if (!ReadRecord(in, stored))
            return false;
        m_records.push_back(NewRecord(RecordOfFile(stored, in.End(), table)));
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
