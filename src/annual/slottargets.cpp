/*
 * Builds a slot's picture path from the trimmed project name and the numbers given, without
 * looking at the disk.
 */
#include "slottargets.h"

namespace orl::annual {

QString annualSlotTarget(const QString& project, int slot)
{
    return QString("ProjectImages\\%1_AnnualImage0%2.jpg").arg(project.trimmed()).arg(slot);
}

QString cdcaseSlotTarget(const QString& project, int month, int slot)
{
    return QString("ProjectImages\\%1_%2.CdImage0%3.jpg").arg(project.trimmed()).arg(month).arg(slot);
}

}  // namespace orl::annual
