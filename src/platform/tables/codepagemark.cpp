/*
 * Names the .cpg path beside a table and turns a mark's text into a codec, trying UTF-8, then
 * Latin-1, then a numbered code page.
 */
#include "platform/tables/codepagemark.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace orl::tables {

QString codePageMarkPathFor(const QString& tablePath)
{
    const QFileInfo info(tablePath);
    // Just the last suffix is replaced: "a.b.dbf" gives "a.b.cpg".
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".cpg");
}

bool carriesCodePageMark(const QString& tablePath)
{
    return QFileInfo(tablePath).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0;
}

std::optional<TextCodec> codecOfMark(const QByteArray& mark)
{
    const QString text = QString::fromLatin1(mark).trimmed().toUpper();
    if (text == QLatin1String("UTF-8") || text == QLatin1String("UTF8"))
        return TextCodec::markedUtf8();
    // Latin-1 needs its own pattern: "88591" has five digits and "ISO-8859-1" a prefix the page
    // pattern below does not accept.
    static const QRegularExpression latin1(QStringLiteral("^(?:ISO[-_ ]?8859[-_]1|ISO88591|88591|LATIN[-_ ]?1)$"));
    if (latin1.match(text).hasMatch())
        return TextCodec::forCodePage(kLatin1CodePage);
    static const QRegularExpression page(QStringLiteral("^(?:ANSI|OEM|CP|WINDOWS|DOS)?[ -]?(\\d{3,4})$"));
    const QRegularExpressionMatch m = page.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int number = m.captured(1).toInt();
    // A well-formed number still gives nullopt when no high-half table exists for it.
    if (!highHalfOfCodePage(number))
        return std::nullopt;
    return TextCodec::forCodePage(number);
}

}  // namespace orl::tables
