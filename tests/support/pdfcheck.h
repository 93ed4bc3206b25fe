#pragma once
// Every PDF file a test makes is checked as it is finished, with qpdf, and
// with pdffonts for a subset tag on every embedded font; a file found at
// fault fails the test that wrote it.

namespace orl::test {

void checkEveryFinishedPdf();

}  // namespace orl::test
