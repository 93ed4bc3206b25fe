#pragma once
// The order files of one project in the PDF folder: every name a product's
// order can write (the names the upload screens send), the removal of an
// earlier order's files before a Send writes new ones, and the test of the
// order number that goes into every remote name.

#include "order/orderkinds.h"

#include <QString>
#include <QStringList>

namespace orl::order {

// A local order file name as the order writes it: "acover.Garden.Pdf".
QString orderFileName(const QString& localName);

// Every order file the product's order can hold for the project, in the
// order the upload sends them ("acover.Garden.Pdf", "bjanimage.Garden.Pdf",
// ... for a wall calendar; "Garden.pg01.Pdf" ... for a book).
QStringList orderFileSet(OrderKind kind, const QString& project);

// Deletes the files of `names` from `pdfFolder`, letter case ignored, so no
// file of an earlier Send is left to be sent, and the hidden work files a
// Send that was killed while writing one of them left. Returns the name of a file that
// could not be deleted, empty when all are gone.
QString removeOrderFiles(const QString& pdfFolder, const QStringList& names);

// Why an order number cannot be sent; empty when it can: it must hold at
// least one character, and only letters, digits and "-".
QString orderNumberRefusal(const QString& trimmedOrderNumber);

}  // namespace orl::order
