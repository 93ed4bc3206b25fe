/*
 * Converts the line breaks of captions between their stored form and the plain '\n' of a text box.
 */
#include "book/captiontext.h"

namespace orl::book {

namespace {

// A, B and C take seven places each, so D1 is place 22.
constexpr int kLayoutD1 = 22;

}  // namespace

LineBreak lineBreakOf(bool leftSide, int layoutNumber, int box)
{
    return leftSide && layoutNumber == kLayoutD1 && (box == 1 || box == 4) ? LineBreak::Cr : LineBreak::CrLf;
}

QString storedCaption(const QString& shown, LineBreak lineBreak)
{
    QString text = shown;
    // CR LF has to go first: replaced one by one, its two characters would give two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', lineBreak == LineBreak::Cr ? QStringLiteral("\r") : QStringLiteral("\r\n"));
    return text;
}

QString shownCaption(const QString& stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace orl::book
