#pragma once
// The code-page mark beside a table: <name>.cpg, one line naming the text
// encoding. A dBase header has no place for UTF-8, so other readers (GDAL
// among them) look for this file; we write "UTF-8" beside every table we
// create and honour the mark of a table that has one.

#include "platform/tables/textcodec.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace orl::tables {

inline constexpr char kUtf8Mark[] = "UTF-8";

QString codePageMarkPathFor(const QString& tablePath);
// Only .dbf files carry one: other readers never open our layout files.
bool carriesCodePageMark(const QString& tablePath);

// The codec a mark's text names ("UTF-8", "1252", "ANSI 1252", "CP850",
// "Windows-1252", "ISO-8859-1"); nullopt for an encoding this engine does not read.
std::optional<TextCodec> codecOfMark(const QByteArray& mark);

}  // namespace orl::tables
