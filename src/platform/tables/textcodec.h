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
    // The codec a language-driver byte names; 0 and unknown bytes give UTF-8.
    static TextCodec forLanguageDriver(std::uint8_t driver);
    static TextCodec forCodePage(int codePage);  // 0 or an unknown page gives UTF-8

    int codePage() const { return codePage_; }  // 0 for UTF-8
    QString decode(const char* data, qsizetype size) const;
    QString decode(const QByteArray& bytes) const { return decode(bytes.constData(), bytes.size()); }
    // Characters the code page lacks become '?'.
    QByteArray encode(const QString& text) const;
    // Encoded and cut to at most maxBytes without splitting a character.
    QByteArray encodeCut(const QString& text, qsizetype maxBytes) const;

private:
    int codePage_ = 0;
    const std::array<char16_t, 128>* highHalf_ = nullptr;
};

// The table of a supported code page, or nullptr (codepagetables.cpp).
const std::array<char16_t, 128>* highHalfOfCodePage(int codePage);

}  // namespace orl::tables
