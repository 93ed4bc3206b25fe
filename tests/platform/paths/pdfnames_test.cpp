/*
 * Pins the words and letters that PDF file names are built from, as literal strings. The rotation
 * letters are checked for whole years, the other name parts by one or two samples.
 */
#include "platform/paths/pdfnames.h"

#include <gtest/gtest.h>

namespace orl::paths {
namespace {

TEST(RotationLetter, StartMonthGetsBAndTheOthersFollowOverTheYearEnd)
{
    const struct {
        int start;
        const char* janToDec;
    } cases[] = {
        {1, "bcdefghijklm"},
        {3, "lmbcdefghijk"},
        {12, "cdefghijklmb"},
        {7, "hijklmbcdefg"},
    };
    // With start month 3, March gets b and December k; January is ten months after March, so it
    // gets l, and February m.
    for (const auto& c : cases) {
        QString letters;
        for (int month = 1; month <= 12; ++month)
            letters += rotationLetter(month, c.start);
        EXPECT_EQ(letters, QString(c.janToDec)) << "start month " << c.start;
    }
}

TEST(PartWords, FollowTheFixedMonthWords)
{
    // The leading letter puts the parts in order: a for the front cover, b to m for the months, n
    // for the back cover. Calendar and project names are trimmed.
    const std::pair<QString, const char*> cases[] = {
        {wallCoverPart(), "acover"},
        {wallPhotoPart(1), "bjanimage"},
        {wallDatesPart(12), "mdeczdates"},
        {wallBackCoverPart(), "nbackcover"},
        {cdMonthCardPart(9), "jseptembercd"},
        {cdMonthCardRemotePart(9), "jsepcd"},
        {cdMonthCardPart(5), "fmaycd"},
        {cdBackTextPart(3), "dmarcdtxt"},
        {bookPageKind(5), "pg05"},
        {bookPageKind(20), "pg20"},
        {calendarFileName("acover", "  My Cal "), "acover.My Cal.pdf"},
        {projectFileName(" My Cal", bookPageKind(10)), "My Cal.pg10.pdf"},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, QString(expected));
}

}  // namespace
}  // namespace orl::paths
