#pragma once
// Layout files: a table of the table engine with its own extension, one row
// per layout object and one row (kind 1) that holds the page size. The
// styling routines open them through the table engine and write their
// columns; the report engine reads them for each run.

#include "platform/report/layout.h"
#include "platform/tables/schema.h"

#include <QString>
#include <memory>
#include <stdexcept>

namespace orl::tables {
class Session;
class Table;
}

namespace orl::report {

inline constexpr const char* kLayoutExtension = ".lay";

// A layout file that is missing, damaged or has no page row; the message
// names the file.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const tables::Schema& layoutSchema();

// `<folder>/<name>.lay`, the existing file found without regard to letter
// case; for a missing file the canonical lower-case name.
QString layoutFilePath(const QString& folder, const QString& name);

Layout readLayout(const QString& path);
// Writes a whole new file, atomically: either the old file or the new one
// is there afterwards, never a part.
void writeLayout(const QString& path, const Layout& layout);

// Rewriting an existing layout through the table engine, atomically: the
// rows are changed in a copy opened in the caller's set of tables under
// `alias`; commit() puts the copy in place of the file (and closes it), and
// without commit() the file stays as it was.
//
//     LayoutRewrite rewrite(session, layoutFilePath(sources, "walldates1"), "thereport");
//     commoncode(rewrite.table(), theme);
//     rewrite.commit();
class LayoutRewrite {
public:
    LayoutRewrite(tables::Session& session, const QString& path, const QString& alias);
    ~LayoutRewrite();
    LayoutRewrite(const LayoutRewrite&) = delete;
    LayoutRewrite& operator=(const LayoutRewrite&) = delete;

    tables::Table& table();
    void commit();

private:
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace orl::report
