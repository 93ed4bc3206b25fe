#include "dates/projectmonths.h"

#include "platform/tables/table.h"

namespace orl::dates {

ProjectMonths::ProjectMonths(tables::Table& cdata) : cdata_(cdata)
{
    for (cdata_.first(); !cdata_.eof(); cdata_.next())
        rows_.emplace(cdata_.integer(QStringLiteral("mo")), cdata_.recno());
}

bool ProjectMonths::write(int month, const QString& field, const QString& text)
{
    const auto row = rows_.find(month);
    if (row == rows_.end() || !cdata_.go(row->second)) {
        missing_.insert(month);
        return false;
    }
    const tables::Field* definition = cdata_.schema().field(field);
    if (!definition)
        return true;
    if (definition->type != tables::FieldType::Memo && text.toUtf8().size() > definition->width)
        ++cut_;
    // An unchanged text is not written again, so repeated imports leave the
    // memo file as it was.
    if (cdata_.text(field) != text)
        cdata_.replace(field, text);
    return true;
}

}  // namespace orl::dates
