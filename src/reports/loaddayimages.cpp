/*
 * Fills the picture values of one month's grid cells from the project's row in the day-picture
 * table. The table is scanned under a private alias, each stored path is checked against the disk
 * by the report engine's rule, and the results go into a DayPictures object, which answers the
 * layouts' requests by name.
 */
#include "reports/loaddayimages.h"

#include "platform/paths/paths.h"
#include "platform/report/reportengine.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"

#include <QRegularExpression>

namespace orl::reports {

namespace {

QString pictureField(int cell) { return QStringLiteral("di_img%1").arg(cell); }

// Opened under a name of its own, so the host's filter and row stay.
class PrivateDayPictures {
public:
    explicit PrivateDayPictures(tables::Session& session) : session_(session)
    {
        const tables::Table* host = session.find(QStringLiteral("cdayimages"));
        // The selection is noted before the second opening, so the destructor can put it back. An
        // alias is kept rather than a pointer, since that table may be closed in the meantime.
        const tables::Table* current = session.current();
        selected_ = current ? current->alias() : QString();
        table_ = &session.open(host ? host->path() : QStringLiteral("cdayimages"), kAlias);
    }
    ~PrivateDayPictures()
    {
        session_.close(kAlias);
        if (!selected_.isEmpty() && session_.isOpen(selected_))
            session_.select(selected_);
    }
    // A copy would close the shared alias a second time.
    PrivateDayPictures(const PrivateDayPictures&) = delete;
    PrivateDayPictures& operator=(const PrivateDayPictures&) = delete;

    tables::Table& table() { return *table_; }

private:
    static inline const QString kAlias = QStringLiteral("dayimages_load");
    tables::Session& session_;
    QString selected_;
    tables::Table* table_ = nullptr;
};

}  // namespace

QVariant DayPictures::screenValue(const QString& name, int index) const
{
    static const QRegularExpression pattern(QStringLiteral("^dimg(\\d{1,2})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = pattern.match(name.trimmed());
    if (index != -1 || !m.hasMatch())
        return {};
    // The pattern also lets through numbers such as 0 or 99, which the range test turns into an
    // invalid value. A cell without a picture gives a valid but blank one.
    const int cell = m.captured(1).toInt();
    return dimg.inRange(cell) ? QVariant(dimg.get(cell)) : QVariant();
}

void loaddayimages(tables::Session& session, const paths::Paths& paths, const QString& calname, int month,
                   DayPictures& pictures, MissingDayPictures missing)
{
    // Cleared before any return, so a month without a row never shows the pictures of the month
    // loaded before.
    pictures.dimg.fill(QString());
    if (calname.trimmed().isEmpty())
        return;
    // The report engine's rule for which file a stored path names.
    const report::ReportEngine files(paths);
    PrivateDayPictures scan(session);
    tables::Table& rows = scan.table();
    bool loaded = false;
    // The scan goes on after the first match, because duplicate rows are also cleared of missing
    // files in Erase mode.
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.integer(QStringLiteral("di_month")) != month
            || !tables::sameName(rows.text(QStringLiteral("di_calname")), calname))
            continue;
        for (int cell = 1; cell <= kDayPictureCells; ++cell) {
            const QString stored = rows.trimmed(pictureField(cell));
            // If di_img3 names a missing file, value 3 is blank in both modes, but only Erase
            // empties the column. A blank path does not count as missing and causes no write.
            const bool gone = !stored.isEmpty() && files.pictureFile(stored).isEmpty();
            if (gone && missing == MissingDayPictures::Erase)
                rows.replace(pictureField(cell), QString());
            if (!loaded)
                pictures.dimg.set(cell, gone ? QString() : stored);
        }
        // Set after the cell loop, so the first row supplies all its cells and later rows none.
        loaded = true;
    }
}

}  // namespace orl::reports
