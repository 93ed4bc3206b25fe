#pragma once
// The tests a new project's name must pass before any row is written.
//
// Besides an empty name and a duplicate, a name is refused when it could not
// stand safely in the project's file names: the PDF files are found by the
// text between dots and the pictures by the text before "_", so a dot, an
// underscore or a part word would let one project's deletion reach another's
// files, and the characters a file name cannot hold would lose them.

#include <QString>
#include <optional>

namespace orl::tables {
class Session;
}

namespace orl::shell {

inline const QString kProjectNameTitle = "Project Name";
inline const QString kTypeAName = "Please type a name for your project";
inline const QString kNameInUse =
    "A project with this name already exists - please rename your project";

// The longest name, in bytes of its stored (UTF-8) text: the name fields and
// the tick lists keep 30.
constexpr int kMaxProjectNameLength = 30;

// Why the name cannot be a project name, or nothing when it can. Empty and
// blank-led names give kTypeAName.
std::optional<QString> nameRefusal(const QString& name);

// True when a project of any kind already carries the name, compared trimmed
// and without regard to letter case; rows marked deleted do not count.
bool nameInUse(tables::Session& tables, const QString& name);

// The words that name the parts of PDF files ("acover", "pg01", ...).
bool isPdfPartWord(const QString& word);

}  // namespace orl::shell
