#pragma once
// The texts a new project's rows hold where the user has written nothing
// yet. They are hints, not the user's text: a box shows them greyed until
// something is typed, and a field that holds one prints as blank.

#include <QString>

namespace orl::report::hint {

inline const QString title = QStringLiteral("Type Title Here");
inline const QString message = QStringLiteral("Type Message Here");
inline const QString caption = QStringLiteral("Type Caption Here");
// The wall, annual and CD-case caption boxes' hint.
inline const QString shortCaption = QStringLiteral("Caption");

// True when `text` (blanks around it aside) is one of the hints above.
bool isHint(const QString& text);
// `text`, or blank when it is a hint.
QString withoutHint(const QString& text);

}  // namespace orl::report::hint
