#pragma once
// The start-month lists always show and store the English month names,
// whatever names the month-name settings hold: other screens read the stored
// name back as an English month.

#include "platform/tables/englishmonths.h"

namespace orl::shell {

using tables::englishMonthName;
using tables::englishMonthNames;

}  // namespace orl::shell
