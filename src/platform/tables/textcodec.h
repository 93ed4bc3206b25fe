#pragma once
// How a table file's text bytes map to characters: UTF-8 for our own files,
// or the single-byte code page an older file names in its language-driver byte.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace orl::tables {

class TextCodec {
public:
    // UTF-8; bytes that are no valid UTF-8 are read as Windows-1252, which is
    // what files from the earlier Windows edition hold.
    TextCodec() = default;
    // UTF-8 as a table's mark names it: bytes that are no valid UTF-8 are
    // damage, read with the replacement character in their place.
    static TextCodec markedUtf8();
    // The codec a language-driver byte names; 0 and unknown bytes give UTF-8.
    static TextCodec forLanguageDriver(std::uint8_t driver);
    static TextCodec forCodePage(int codePage);  // 0 or an unknown page gives UTF-8

    int codePage() const { return codePage_; }  // 0 for UTF-8
    // `undecodable`, when given, is set when the bytes are damaged.
    QString decode(const char* data, qsizetype size, bool* undecodable = nullptr) const;
    QString decode(const QByteArray& bytes, bool* undecodable = nullptr) const
    {
        return decode(bytes.constData(), bytes.size(), undecodable);
    }
    // Whether every character of the text has a byte in the code page.
    bool holds(const QString& text) const;
    // Characters the code page lacks become '?'; writers check holds() first.
    QByteArray encode(const QString& text) const;
    // Encoded and cut to at most maxBytes without splitting a character.
    QByteArray encodeCut(const QString& text, qsizetype maxBytes) const;

private:
    int codePage_ = 0;
    bool strictUtf8_ = false;
    const std::array<char16_t, 128>* highHalf_ = nullptr;
};

// ISO-8859-1, by its Windows number.
inline constexpr int kLatin1CodePage = 28591;

// The table of a supported code page, or nullptr (codepagetables.cpp).
const std::array<char16_t, 128>* highHalfOfCodePage(int codePage);

}  // namespace orl::tables
