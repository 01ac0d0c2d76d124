/*
 * Renames a font by rewriting its name table in a copy of the file. renamed() finds the table
 * through the directory, reads its records with the family and PostScript texts swapped, then
 * appends a rebuilt table and redirects the directory entry to it. Nothing before the appended
 * part moves, so the offsets of the other tables stay valid. Each block is checked against the
 * size before it is read, and a failed check gives an empty result.
 */
#include "theme/fontfamilyname.h"

#include <QtEndian>

#include <cstdint>
#include <vector>

namespace FontFamilyName {

namespace {

// Name ids of the records that carry the family.
constexpr quint16 kFamily = 1;
constexpr quint16 kFullName = 4;
constexpr quint16 kPostScriptName = 6;
constexpr quint16 kTypographicFamily = 16;
constexpr quint16 kWwsFamily = 21;

constexpr int kOffsetTableSize = 12;
constexpr int kTableRecordSize = 16;
constexpr int kNameHeaderSize = 6;
constexpr int kNameRecordSize = 12;

// Does no bounds check: the caller must already know that the bytes from `at` lie inside `data`.
// The same holds for u32 and put32.
quint16 u16(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(data.constData()) + at);
}
quint32 u32(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData()) + at);
}
void put32(QByteArray& data, qsizetype at, quint32 value) {
    qToBigEndian(value, reinterpret_cast<uchar*>(data.data()) + at);
}
void append16(QByteArray& data, quint16 value) {
    data.append(char(value >> 8));
    data.append(char(value & 0xFF));
}

struct NameRecord {
    quint16 platform, encoding, language, nameId;
    QByteArray text;
};

// The text of a name record in the record's own encoding: UTF-16BE for the
// Unicode and Windows platforms, single bytes (ASCII, a subset of Mac Roman) for the Mac one.
QByteArray encoded(quint16 platform, const QString& text) {
    // The byte length depends on the platform: "Inter" takes 5 bytes in a Mac record and 10 in the
    // others.
    if (platform == 1)
        return text.toLatin1();
    QByteArray out;
    for (const QChar c : text)
        append16(out, c.unicode());
    return out;
}

// An empty text passes, so renamed() tests for that separately.
bool plainAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

} // namespace

QByteArray renamed(const QByteArray& font, const QString& family) {
    if (family.isEmpty() || !plainAscii(family) || font.size() < kOffsetTableSize)
        return {};
    const quint32 version = u32(font, 0);
    if (version != 0x00010000 && version != 0x4F54544F) // TrueType outlines, 'OTTO'
        return {};
    const quint16 tables = u16(font, 4);
    // The whole directory must be present before the loop reads it: 10 tables need 12 + 10 * 16 =
    // 172 bytes.
    if (font.size() < kOffsetTableSize + qsizetype(tables) * kTableRecordSize)
        return {};
    qsizetype nameRecordAt = -1;
    for (quint16 i = 0; i < tables; ++i) {
        const qsizetype at = kOffsetTableSize + qsizetype(i) * kTableRecordSize;
        if (u32(font, at) == 0x6E616D65) // 'name'
            nameRecordAt = at;
    }
    if (nameRecordAt < 0)
        return {};
    // A directory record holds tag, checksum, offset and length, four bytes each; offset and
    // length are the two fields rewritten at the end.
    const qsizetype nameAt = u32(font, nameRecordAt + 8);
    const qsizetype nameLength = u32(font, nameRecordAt + 12);
    if (nameAt < 0 || nameLength < kNameHeaderSize || nameAt + nameLength > font.size())
        return {};
    const QByteArray table = font.mid(nameAt, nameLength);
    const quint16 count = u16(table, 2);
    const qsizetype storage = u16(table, 4);
    // From here on, reading the fixed fields of the records stays inside the table; their texts
    // are checked one by one below.
    if (kNameHeaderSize + qsizetype(count) * kNameRecordSize > table.size())
        return {};

    QString postScript = family;
    // PostScript names may not contain spaces: "Material Icons" becomes "MaterialIcons".
    postScript.remove(QLatin1Char(' '));
    std::vector<NameRecord> records;
    records.reserve(count);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype at = kNameHeaderSize + qsizetype(i) * kNameRecordSize;
        NameRecord r{u16(table, at), u16(table, at + 2), u16(table, at + 4), u16(table, at + 6), {}};
        const qsizetype length = u16(table, at + 8);
        const qsizetype offset = storage + u16(table, at + 10);
        // One record pointing outside the table rejects the whole font, even if its text would be
        // replaced anyway.
        if (offset + length > table.size())
            return {};
        switch (r.nameId) {
        case kFamily:
        case kFullName:
        case kTypographicFamily:
        case kWwsFamily:
            r.text = encoded(r.platform, family);
            break;
        case kPostScriptName:
            r.text = encoded(r.platform, postScript);
            break;
        default:
            r.text = table.mid(offset, length);
        }
        records.push_back(std::move(r));
    }

    // A new name table (format 0) goes at the end, four-byte aligned, and the
    // table directory points at it; the old one stays behind unused. Readers
    // do not check table checksums.
    QByteArray name;
    append16(name, 0);
    append16(name, count);
    // Where the texts start, counted from the table's start: with 2 records, 6 + 2 * 12 = 30.
    append16(name, quint16(kNameHeaderSize + count * kNameRecordSize));
    QByteArray strings;
    for (const NameRecord& r : records) {
        // Text lengths and offsets are 16-bit fields; keeping the running total within 65535 makes
        // both fit.
        if (strings.size() + r.text.size() > 0xFFFF)
            return {};
        append16(name, r.platform);
        append16(name, r.encoding);
        append16(name, r.language);
        append16(name, r.nameId);
        append16(name, quint16(r.text.size()));
        append16(name, quint16(strings.size()));
        strings.append(r.text);
    }
    name.append(strings);

    QByteArray out = font;
    // Tables start on a four-byte boundary: a 1001-byte font is padded to 1004 before newAt is
    // taken.
    while (out.size() % 4)
        out.append('\0');
    const qsizetype newAt = out.size();
    out.append(name);
    while (out.size() % 4)
        out.append('\0');
    put32(out, nameRecordAt + 8, quint32(newAt));
    // The length leaves out the padding added after the table.
    put32(out, nameRecordAt + 12, quint32(name.size()));
    return out;
}

} // namespace FontFamilyName
