/*
 * Supplies the poster's captions and row writing to the shared new-project dialog, asking for the
 * name box to be selected on focus and emptied after a duplicate.
 */
#include "shell/newposter.h"

#include "shell/newprojectrows.h"

namespace orl::shell {

newposter::newposter(const ui::Context& context, QWidget* parent)
    : NewProjectDialog(context,
                       {"newposter", "Create a New Photo Poster", "Poster Name:", true, true},
                       parent)
{
}

void newposter::writeRows(tables::Session& tables, const QString& name)
{
    writePosterRow(tables, name);
}

}  // namespace orl::shell
