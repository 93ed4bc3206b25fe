#pragma once
// Small text helpers shared by the engine.

#include <QString>
#include <QStringView>

namespace orl::tables {

// Leading and trailing blanks removed (only blanks: a tab is content).
QString trimBlanks(const QString& text);
QString trimTrailingBlanks(const QString& text);

}  // namespace orl::tables
