/*
 * Turns a layout table into a Layout and back, and lets callers edit one through a copy. objectOf
 * and rowOf translate between a table row and a LayoutObject, while the page row is told apart by
 * its kind and supplies page size and bleed. Both ways of writing fill a copy in a scratch folder
 * beside the target, close it, and only then move it over the real files. Table errors caught here
 * are thrown on as LayoutError.
 */
#include "platform/report/layoutfile.h"

#include "platform/report/layoutcolumns.h"
#include "platform/paths/paths.h"
#include "platform/tables/fileio.h"
#include "platform/tables/memofile.h"
#include "platform/tables/session.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace orl::report {

namespace {

using tables::Field;
using tables::FieldType;


// Field order here is the column order of files made by writeLayout. A column added here also
// needs a line in rowOf to be stored and one in objectOf to be read, the latter behind hasField
// because existing files lack it.
tables::Schema makeSchema()
{
    auto number = [](const QString& name, int width, int decimals = 0) {
        return Field{name, FieldType::Number, width, decimals};
    };
    tables::Schema s;
    s.name = QStringLiteral("layout");
    s.fields = {
        number(col::objtype, 2),
        number(col::objcode, 3),
        // A memo: a list joined from many fields needs more than a text field holds.
        Field{col::expr, FieldType::Memo, 10, 0},
        Field{col::comment, FieldType::Memo, 10, 0},
        number(col::hpos, 8),   // units; up to 9999 inches, negative allowed
        number(col::vpos, 8),
        number(col::width, 8),
        number(col::height, 8),
        Field{col::fontface, FieldType::Text, 40, 0},
        number(col::fontsize, 6, 2),
        number(col::fontstyle, 1),
        number(col::penred, 3),
        number(col::pengreen, 3),
        number(col::penblue, 3),
        number(col::fillred, 3),
        number(col::fillgreen, 3),
        number(col::fillblue, 3),
        number(col::pensize, 5, 2),
        number(col::offset, 1),
        number(col::halign, 1),
        Field{col::wordwrap, FieldType::Logical, 1, 0},
        number(col::picscale, 1),
        number(col::curvature, 2),
        Field{col::filled, FieldType::Logical, 1, 0},
        number(col::valign, 1),
        number(col::minsize, 5, 2),
        number(col::sizescale, 5, 2),
        Field{col::fitgroup, FieldType::Text, 20, 0},
        Field{col::showif, FieldType::Text, 80, 0},
        Field{col::hug, FieldType::Logical, 1, 0},
        number(col::bleed, 8),  // on the page row
    };
    return s;
}

// Limits a stored colour part to what QColor accepts, so 300 becomes 255 and -5 becomes 0.
int channel(const tables::Table& t, const QString& field)
{
    return std::clamp(t.integer(field), 0, 255);
}

// Choices stored as numbers are clamped before the cast to their enum, so a halign of 7 reads as
// 2, Centre. Kind, font style and offset stay plain numbers as stored, which lets a kind without
// an ObjectKind name pass through.
LayoutObject objectOf(const tables::Table& t)
{
    LayoutObject o;
    o.row = t.recno();
    o.kind = t.integer(col::objtype);
    o.code = t.integer(col::objcode);
    o.expr = t.text(col::expr).trimmed();
    o.comment = t.text(col::comment);
    o.geometry = QRect(t.integer(col::hpos), t.integer(col::vpos), t.integer(col::width), t.integer(col::height));
    o.fontFace = t.trimmed(col::fontface);
    o.fontSize = t.number(col::fontsize);
    o.fontStyle = t.integer(col::fontstyle);
    o.pen = QColor(channel(t, col::penred), channel(t, col::pengreen), channel(t, col::penblue));
    o.fill = QColor(channel(t, col::fillred), channel(t, col::fillgreen), channel(t, col::fillblue));
    o.penSize = t.number(col::pensize);
    o.offset = t.integer(col::offset);
    o.alignment = Alignment(std::clamp(t.integer(col::halign), 0, 2));
    o.wordWrap = t.logical(col::wordwrap);
    o.scaling = PictureScaling(std::clamp(t.integer(col::picscale), 0, 2));
    o.curvature = t.integer(col::curvature);
    o.filled = t.logical(col::filled);
    // Files written before these columns existed print as they always did.
    if (t.hasField(col::valign))
        o.verticalAlignment = VerticalAlignment(std::clamp(t.integer(col::valign), 0, 2));
    if (t.hasField(col::minsize))
        o.minFontSize = t.number(col::minsize);
    if (t.hasField(col::sizescale))
        o.sizeScale = t.number(col::sizescale);
    if (t.hasField(col::fitgroup))
        o.fitGroup = t.trimmed(col::fitgroup);
    if (t.hasField(col::showif))
        o.showIf = t.trimmed(col::showif);
    if (t.hasField(col::hug))
        o.hugsText = t.logical(col::hug);
    return o;
}

// The counterpart of objectOf. The record number is left out because appending decides it, and
// bleed is left out because only the page row has one, which writeLayout adds.
QVariantMap rowOf(const LayoutObject& o)
{
    return {
        {col::objtype, o.kind},
        {col::objcode, o.code},
        {col::expr, o.expr},
        {col::comment, o.comment},
        {col::hpos, o.geometry.x()},
        {col::vpos, o.geometry.y()},
        {col::width, o.geometry.width()},
        {col::height, o.geometry.height()},
        {col::fontface, o.fontFace},
        {col::fontsize, o.fontSize},
        {col::fontstyle, o.fontStyle},
        {col::penred, o.pen.red()},
        {col::pengreen, o.pen.green()},
        {col::penblue, o.pen.blue()},
        {col::fillred, o.fill.red()},
        {col::fillgreen, o.fill.green()},
        {col::fillblue, o.fill.blue()},
        {col::pensize, o.penSize},
        {col::offset, o.offset},
        {col::halign, int(o.alignment)},
        {col::wordwrap, o.wordWrap},
        {col::picscale, int(o.scaling)},
        {col::curvature, o.curvature},
        {col::filled, o.filled},
        {col::valign, int(o.verticalAlignment)},
        {col::minsize, o.minFontSize},
        {col::sizescale, o.sizeScale},
        {col::fitgroup, o.fitGroup},
        {col::showif, o.showIf},
        {col::hug, o.hugsText},
    };
}

// The table file and its memo file, which move together.
std::vector<QString> filesOf(const QString& layoutPath)
{
    return {tables::MemoFile::pathFor(layoutPath), layoutPath};
}

// A private folder beside `path`, so renames out of it stay on one disk.
std::unique_ptr<QTemporaryDir> scratchBeside(const QString& path)
{
    const QFileInfo info(path);
    // For walldates1.lay the template is .walldates1.lay.XXXXXX, whose X's QTemporaryDir replaces
    // with random characters. The folder is deleted with the returned object, so the caller must
    // hold that until its files have been moved.
    auto dir = std::make_unique<QTemporaryDir>(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                               + QStringLiteral(".XXXXXX"));
    if (!dir->isValid())
        throw LayoutError(QStringLiteral("Cannot write the layout file %1: its folder is not writable")
                              .arg(QDir::toNativeSeparators(path)).toStdString());
    return dir;
}

// Moves the scratch copies over the real files (memo first, table last),
// through the table engine's journalled renames.
void moveInto(const QString& scratchLayout, const QString& target)
{
    std::vector<std::pair<QString, QString>> renames;
    const auto from = filesOf(scratchLayout);
    const auto to = filesOf(target);
    // Both lists come from filesOf, so the same index is the memo file in each and then the table.
    // A memo file that the scratch folder lacks is not renamed.
    for (size_t i = 0; i < from.size(); ++i) {
        if (QFileInfo::exists(from[i]))
            renames.emplace_back(from[i], to[i]);
    }
    tables::io::replaceFiles(renames, target);
}

}  // namespace

const tables::Schema& layoutSchema()
{
    static const tables::Schema schema = makeSchema();
    return schema;
}

QString layoutFilePath(const QString& folder, const QString& name)
{
    const QString fileName = name + QLatin1String(kLayoutExtension);
    // An existing WallDates1.LAY is returned with its own spelling; when nothing matches, the
    // result is walldates1.lay in lower case, even if asked for as WallDates1.
    const QString found = paths::findEntryIgnoringCase(folder, fileName);
    return folder + u'/' + (found.isEmpty() ? fileName.toLower() : found);
}

Layout readLayout(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw LayoutError(QStringLiteral("The layout file %1 is missing")
                              .arg(QDir::toNativeSeparators(path)).toStdString());
    Layout layout;
    layout.name = info.completeBaseName();
    bool hasPage = false;
    try {
        tables::Session session({info.absolutePath()});
        tables::Table& table = session.open(info.absoluteFilePath(), QStringLiteral("layout"));
        // These six are the least a layout must have to know an object's kind, content and place;
        // the check comes before any row is read.
        for (const char* needed : {"objtype", "expr", "hpos", "vpos", "width", "height"}) {
            if (!table.hasField(QLatin1String(needed)))
                throw LayoutError(QStringLiteral("The layout file %1 has no column %2")
                                      .arg(QDir::toNativeSeparators(path), QLatin1String(needed)).toStdString());
        }
        table.forEach([&](tables::Table& row) {
            LayoutObject object = objectOf(row);
            if (object.kind == int(ObjectKind::Page)) {
                // The first page row decides size and bleed. Further ones are passed over, yet
                // never land among the objects.
                if (!hasPage) {
                    layout.pageSize = object.geometry.size();
                    if (row.hasField(col::bleed))
                        layout.bleed = std::max(0, row.integer(col::bleed));
                }
                hasPage = true;
            } else {
                layout.objects.push_back(std::move(object));
            }
        });
    } catch (const tables::TableError& e) {
        throw LayoutError(e.what());
    }
    // isEmpty also holds for a width or height of 0 or less, so a page row with such a size counts
    // as none.
    if (!hasPage || layout.pageSize.isEmpty())
        throw LayoutError(QStringLiteral("The layout file %1 has no page size row")
                              .arg(QDir::toNativeSeparators(path)).toStdString());
    return layout;
}

void writeLayout(const QString& path, const Layout& layout)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    auto scratch = scratchBeside(target);
    const QString copy = scratch->path() + u'/' + QFileInfo(target).fileName();
    try {
        {
            // The inner block ends the session before moveInto runs, so the copy is no longer open
            // when it is renamed.
            tables::Session::create(copy, layoutSchema());
            tables::Session session({scratch->path()});
            tables::Table& table = session.open(copy, QStringLiteral("layout"));
            LayoutObject page;
            page.kind = int(ObjectKind::Page);
            page.geometry = QRect(QPoint(0, 0), layout.pageSize);
            QVariantMap pageRow = rowOf(page);
            pageRow.insert(col::bleed, layout.bleed);
            // The page row goes first, so the first object becomes record 2, the number toLayout
            // in layoutsource.cpp gives it.
            table.appendValues(pageRow);
            for (const LayoutObject& object : layout.objects)
                table.appendValues(rowOf(object));
        }
        moveInto(copy, target);
    } catch (const tables::TableError& e) {
        throw LayoutError(e.what());
    }
}

// What a rewrite holds between construction and commit(). The session is only referenced and must
// outlive the rewrite; the scratch folder goes when the state does, and an uncommitted copy with
// it.
struct LayoutRewrite::State {
    tables::Session& session;
    QString target;
    QString alias;
    std::unique_ptr<QTemporaryDir> scratch;
    QString copy;
    bool open = false;
};

LayoutRewrite::LayoutRewrite(tables::Session& session, const QString& path, const QString& alias)
    : d(std::make_unique<State>(State{session, QFileInfo(path).absoluteFilePath(), alias, nullptr, {}}))
{
    if (!QFileInfo(d->target).isFile())
        throw LayoutError(QStringLiteral("The layout file %1 is missing")
                              .arg(QDir::toNativeSeparators(path)).toStdString());
    d->scratch = scratchBeside(d->target);
    d->copy = d->scratch->path() + u'/' + QFileInfo(d->target).fileName();
    const auto from = filesOf(d->target);
    const auto to = filesOf(d->copy);
    for (size_t i = 0; i < from.size(); ++i) {
        if (QFileInfo::exists(from[i]) && !QFile::copy(from[i], to[i]))
            throw LayoutError(QStringLiteral("Cannot copy the layout file %1 for rewriting")
                                  .arg(QDir::toNativeSeparators(from[i])).toStdString());
    }
    try {
        d->session.open(d->copy, alias);
    } catch (const tables::TableError& e) {
        throw LayoutError(e.what());
    }
    // Set last, once there is something to close. If the constructor throws earlier, the
    // destructor does not run, but the state already built is destroyed and takes the scratch
    // folder along.
    d->open = true;
}

// Closes an uncommitted copy. The body runs before the state is destroyed, so the files are closed
// by the time their folder is deleted.
LayoutRewrite::~LayoutRewrite()
{
    if (d->open)
        d->session.close(d->alias);
}

tables::Table& LayoutRewrite::table() { return d->session.table(d->alias); }

// The copy is closed before it is moved, and open is cleared before the move can throw, so the
// destructor does not close the alias a second time. A second commit() does nothing.
void LayoutRewrite::commit()
{
    if (!d->open)
        return;
    d->session.close(d->alias);
    d->open = false;
    try {
        moveInto(d->copy, d->target);
    } catch (const tables::TableError& e) {
        throw LayoutError(e.what());
    }
}

}  // namespace orl::report
