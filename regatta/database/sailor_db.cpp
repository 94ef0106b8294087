#include "regatta/database/sailor_db.h"

#include "platform/win1252.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Most names are plain ASCII, which is the same in both encodings.
std::string ToUtf8(std::string_view bytes) {
    return IsAscii(bytes) ? std::string(bytes) : riz::win1252::ToUtf8(bytes);
}

// Reads the file's little-endian fields; every read is checked against the
// bytes that remain, and a failed read leaves the cursor where it was.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool ReadInt(std::int32_t& value) {
        if (Remaining() < 4)
            return false;
        const std::uint8_t* p = m_bytes.data() + m_pos;
        value = static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                          std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        m_pos += 4;
        return true;
    }

    // A length-prefixed text, cut at its first zero byte.
    bool ReadText(std::string& text) {
        std::int32_t length = 0;
        if (!ReadInt(length) || length < 0 || static_cast<std::size_t>(length) > Remaining())
            return false;
        const auto* begin = reinterpret_cast<const char*>(m_bytes.data() + m_pos);
        m_pos += static_cast<std::size_t>(length);
        const std::string_view bytes(begin, static_cast<std::size_t>(length));
        text = ToUtf8(bytes.substr(0, bytes.find('\0')));
        return true;
    }

    bool Skip(std::uint64_t count) {
        if (count > Remaining())
            return false;
        m_pos += static_cast<std::size_t>(count);
        return true;
    }

    std::size_t Remaining() const { return m_bytes.size() - m_pos; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

bool ReadRecord(ByteReader& in, CSailorDB& record) {
    std::int32_t junior = 0, ranking1 = 0, ranking2 = 0, channels = 0;
    if (!in.ReadText(record.m_strName) || !in.ReadText(record.m_strVorname) ||
        !in.ReadText(record.m_strSailNo) || !in.ReadText(record.m_strClub) || !in.ReadInt(junior) ||
        !in.ReadInt(ranking1) || !in.ReadInt(ranking2) || !in.ReadInt(record.m_nBand) ||
        !in.ReadInt(channels))
        return false;
    record.m_bJunior = junior != 0;
    record.m_bRanking1 = ranking1 != 0;
    record.m_bRanking2 = ranking2 != 0;
    // A negative count holds no channels, as the old reader's loop did.
    const std::int32_t kept = std::clamp<std::int32_t>(channels, 0, CSailorDB::kChannelSlots);
    for (std::int32_t i = 0; i < kept; ++i)
        if (!in.ReadInt(record.m_nChannels[static_cast<std::size_t>(i)]))
            return false;
    return channels <= kept || in.Skip(std::uint64_t(channels - kept) * 4);
}

// Writes the file's fields into a buffer sized beforehand for all of them.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t capacity) : m_bytes(capacity, '\0') {}

    void WriteInt(std::int32_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        char* p = m_bytes.data() + m_pos;
        p[0] = static_cast<char>(v);
        p[1] = static_cast<char>(v >> 8);
        p[2] = static_cast<char>(v >> 16);
        p[3] = static_cast<char>(v >> 24);
        m_pos += 4;
    }

    void WriteText(std::string_view utf8) {
        if (IsAscii(utf8)) {
            WriteBytes(utf8);
            return;
        }
        WriteBytes(riz::win1252::FromUtf8Replacing(utf8));
    }

    // Length and bytes.
    void WriteBytes(std::string_view bytes) {
        WriteInt(static_cast<std::int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_pos));
        m_pos += bytes.size();
    }

    std::string Take() {
        m_bytes.resize(m_pos);
        return std::move(m_bytes);
    }

private:
    std::string m_bytes;
    std::size_t m_pos = 0;
};

} // namespace

CSailorDB* CSailorDBList::AddUnique(std::unique_ptr<CSailorDB> record) {
    if (FindByName(record->m_strName, record->m_strVorname) >= 0)
        return nullptr;
    m_records.push_back(std::move(record));
    return m_records.back().get();
}

void CSailorDBList::Remove(int index) {
    if (index >= 0 && index < GetCount())
        m_records.erase(m_records.begin() + index);
}

int CSailorDBList::FindByName(std::string_view name, std::string_view vorname) const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetAt(i)->m_strName == name && GetAt(i)->m_strVorname == vorname)
            return i;
    return -1;
}

int CSailorDBList::IndexOf(const CSailorDB* record) const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetAt(i) == record)
            return i;
    return -1;
}

bool CSailorDBList::Read(std::span<const std::uint8_t> bytes) {
    DeleteAll();
    ByteReader in(bytes);
    std::int32_t version = 0, count = 0;
    if (!in.ReadInt(version) || !in.ReadInt(count))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<CSailorDB>();
        if (!ReadRecord(in, *record))
            return false;
        m_records.push_back(std::move(record));
    }
    return true;
}

std::string CSailorDBList::Write() const {
    // Enough for every record: a text never has more bytes than its UTF-8.
    std::size_t size = 8;
    for (const auto& record : m_records)
        size += (9 + CSailorDB::kChannelSlots) * 4 + record->m_strName.size() +
                record->m_strVorname.size() + record->m_strSailNo.size() + record->m_strClub.size();
    ByteWriter out(size);
    out.WriteInt(kFileVersion);
    out.WriteInt(GetCount());
    for (const auto& record : m_records) {
        out.WriteText(record->m_strName);
        out.WriteText(record->m_strVorname);
        out.WriteText(record->m_strSailNo);
        out.WriteText(record->m_strClub);
        out.WriteInt(record->m_bJunior);
        out.WriteInt(record->m_bRanking1);
        out.WriteInt(record->m_bRanking2);
        out.WriteInt(record->m_nBand);
        out.WriteInt(CSailorDB::kChannelSlots);
        for (std::int32_t channel : record->m_nChannels)
            out.WriteInt(channel);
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
