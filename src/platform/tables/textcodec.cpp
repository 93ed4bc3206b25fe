/*
 * Converts between stored bytes and QString, either through a single-byte code page or as UTF-8.
 * The choice is made when the codec is created: highHalf_ points at the page's table for bytes
 * from 0x80 up, and a null pointer means UTF-8. Decoding reads that table directly, while holds()
 * and encode() share a reverse table built from it.
 */
#include "platform/tables/textcodec.h"

#include <QHash>
#include <QStringDecoder>
#include <map>

namespace orl::tables {

namespace {

int codePageOfDriver(std::uint8_t driver)
{
    switch (driver) {
    case 0x01: return 437;
    case 0x02: return 850;
    case 0x03: case 0x57: case 0x58: case 0x59: return 1252;
    case 0x64: return 852;
    case 0x65: return 866;
    case 0xC8: return 1250;
    case 0xC9: return 1251;
    case 0xCA: return 1254;
    case 0xCB: return 1253;
    case 0xCC: return 1257;
    // 0 stands for no known page and ends up as UTF-8 in forCodePage().
    default: return 0;
    }
}

// Each byte gives exactly one character; byte 0x85, for example, is entry 5 of the table.
QString decodeSingleByte(const std::array<char16_t, 128>& high, const char* data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = byte < 0x80 ? QChar(byte) : QChar(high[byte - 0x80]);
    }
    return text;
}

// Built on first use of a page and then kept. Adding other pages to a std::map does not move its
// entries, so returned references stay valid.
const QHash<char16_t, char>& reverseTable(int codePage, const std::array<char16_t, 128>& high)
{
    static std::map<int, QHash<char16_t, char>> tables;
    auto [it, added] = tables.try_emplace(codePage);
    if (added) {
        // Entries of 0xFFFD are left out, so holds() does not accept the replacement character as
        // one the page can store.
        for (int i = 0; i < 128; ++i)
            if (high[i] != 0xFFFD)
                it->second.insert(high[i], static_cast<char>(0x80 + i));
    }
    return it->second;
}

}  // namespace

TextCodec TextCodec::forLanguageDriver(std::uint8_t driver)
{
    return forCodePage(codePageOfDriver(driver));
}

TextCodec TextCodec::markedUtf8()
{
    TextCodec codec;
    codec.strictUtf8_ = true;
    return codec;
}

TextCodec TextCodec::forCodePage(int codePage)
{
    TextCodec codec;
    codec.highHalf_ = highHalfOfCodePage(codePage);
    // A page without a table is recorded as 0, so codePage() agrees with the UTF-8 actually used.
    codec.codePage_ = codec.highHalf_ ? codePage : 0;
    return codec;
}

QString TextCodec::decode(const char* data, qsizetype size, bool* undecodable) const
{
    if (highHalf_)
        return decodeSingleByte(*highHalf_, data, size);
    // Pure ASCII reads the same either way, so the UTF-8 decoder is skipped.
    bool ascii = true;
    for (qsizetype i = 0; i < size && ascii; ++i)
        ascii = static_cast<unsigned char>(data[i]) < 0x80;
    if (ascii)
        return QString::fromLatin1(data, size);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArrayView(data, size));
    if (!utf8.hasError())
        return text;
    if (strictUtf8_) {
        if (undecodable)
            *undecodable = true;
        return text;  // each bad byte is a replacement character
    }
    // The whole text is read again, not just the bad bytes: 0xE9 0x21 is not valid UTF-8 and
    // becomes é followed by an exclamation mark.
    return decodeSingleByte(*highHalfOfCodePage(1252), data, size);
}

bool TextCodec::holds(const QString& text) const
{
    if (!highHalf_)
        return true;
    const auto& reverse = reverseTable(codePage_, *highHalf_);
    for (QChar c : text)
        if (c.unicode() >= 0x80 && !reverse.contains(c.unicode()))
            return false;
    return true;
}

QByteArray TextCodec::encode(const QString& text) const
{
    if (!highHalf_)
        return text.toUtf8();
    const auto& reverse = reverseTable(codePage_, *highHalf_);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            bytes.append(static_cast<char>(c.unicode()));
        else
            bytes.append(reverse.value(c.unicode(), '?'));
    }
    return bytes;
}

QByteArray TextCodec::encodeCut(const QString& text, qsizetype maxBytes) const
{
    QByteArray bytes = encode(text);
    if (bytes.size() <= maxBytes)
        return bytes;
    // Cutting 6E C3 A9 to 2 bytes finds the continuation byte A9 at index 2 and steps back to the
    // lead byte C3 at index 1, so only 6E remains.
    qsizetype cut = maxBytes;
    // Step back over UTF-8 continuation bytes so no character is split.
    if (!highHalf_)
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
    bytes.truncate(cut);
    return bytes;
}

}  // namespace orl::tables
