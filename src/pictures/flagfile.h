#pragma once
// The flag table `flagfile` that a picture dialog opens among its opener's
// tables and whose `formran` it sets on the first row at Save. Several
// dialogs may share one opener's tables: each closes the table only if it
// opened it, and Save opens it again if another dialog has closed it since.

#include <QString>

namespace orl::tables {
class Session;
}

namespace orl::pictures {

class FlagFile {
public:
    static constexpr const char* kAlias = "flagfile";

    explicit FlagFile(tables::Session& tables) : tables_(tables) {}

    // Nothing reads the flag, so a missing or damaged table is passed over.
    void open();
    void setFormran();
    void close();

private:
    bool ensureOpen();

    tables::Session& tables_;
    bool opened_ = false;
};

}  // namespace orl::pictures
