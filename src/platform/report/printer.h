#pragma once
// Printing run pages: the print dialog first, then one sheet per page, each
// page on paper of its own size with no margins.

#include "platform/report/page.h"

#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace orl::report {

// Shows the print dialog for `printer`; false when the user cancels. Tests
// give one that sets the printer up as a user would.
using PrinterChooser = std::function<bool(QPrinter& printer)>;

// The system's print dialog.
PrinterChooser printDialogChooser(QWidget* parent = nullptr);

// Prints the pages (or the range the dialog chose); false when the printer
// could not be started.
bool printPages(const std::vector<Page>& pages, QPrinter& printer);

// The dialog, then the pages. False when cancelled or the printer failed.
bool printWithDialog(const std::vector<Page>& pages, const PrinterChooser& choose);

}  // namespace orl::report
