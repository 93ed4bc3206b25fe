/*
 * Checks how remote file names are built and which ones are accepted, using tables of inputs and
 * expected answers. The two tests share no state. Both loop with EXPECT checks, so a failing row
 * is reported and the later rows still run.
 */
#include "platform/ftp/remotename.h"

#include <gtest/gtest.h>

namespace orl::ftp {
namespace {

struct NameCase {
    const char* order;
    const char* project;
    const char* prefix;
    const char* part;
    const char* version;
    const char* expected;
};

TEST(OrderRemoteName, IsPlainConcatenationOfTrimmedParts)
{
    // Outer blanks go but inner ones stay, as in "My Cal" and "10 01". An empty order number still
    // leaves its dot, which gives ".Summer.pg01_907.pdf".
    const NameCase cases[] = {
        {"100100", "Family", "A", "acover", "907", "100100.Family.Aacover_907.pdf"},
        {"100100", "Family", "l", "bjanimage", "907", "100100.Family.lbjanimage_907.pdf"},
        {"  100100 ", "  My Cal ", "", "annual", " 907  ", "100100.My Cal.annual_907.pdf"},
        {"", "Summer", "", "pg01", "907", ".Summer.pg01_907.pdf"},
        {"10 01", "Summer", "", "card", "907", "10 01.Summer.card_907.pdf"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(orderRemoteName(c.order, c.project, c.prefix, c.part, c.version), QString(c.expected))
            << c.order << "|" << c.project;
}

TEST(IsSafeRemoteName, RefusesWhatCouldChangeTheCommandOrFolder)
{
    // The null character is joined on as a QChar because a plain C string literal would end there
    // and test only "a".
    const std::pair<QString, bool> cases[] = {
        {"100100.Family.Aacover_907.pdf", true},
        {"100100.My Cal.card_907.pdf", true},
        {QString::fromUtf8("1.Été en fête.poster_907.pdf"), true},
        {"", false},
        {".", false},
        {"..", false},
        {"a.pdf\r\nDELE other.pdf", false},
        {"a\nb.pdf", false},
        {"a\tb.pdf", false},
        {QString("a") + QChar(0) + "b.pdf", false},
        {"../up.pdf", false},
        {"sub/a.pdf", false},
        {"sub\\a.pdf", false},
        {QString("a") + QChar(0x2028) + "b.pdf", false},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(isSafeRemoteName(name), safe) << name.toStdString();
}

}  // namespace
}  // namespace orl::ftp
