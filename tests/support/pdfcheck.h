#pragma once
// Every PDF file a test makes is checked with qpdf as it is finished; a
// file qpdf finds fault with fails the test that wrote it.

namespace orl::test {

void checkEveryFinishedPdf();

}  // namespace orl::test
