// Moving through a table under filters and orders, seek, and the end of table.
#include "platform/tables/session.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace orl::tables {
namespace {

// Fills a small table whose month equals the record number, so a list of months shows which rows
// were visited and in what order.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        Schema schema;
        schema.fields = {{"name", FieldType::Text, 12}, {"mo", FieldType::Number, 2}, {"done", FieldType::Logical, 1}};
        schema.tags = {{"name", "name"}};
        Session::create(dir.file("pages.dbf"), schema);
        pages = &session.open("pages");
        // Record order: 1 Wall, 2 ann, 3 Ann, 4 Anna, 5 Bob (deleted), 6 Ann
        for (auto [name, month] : std::vector<std::pair<const char*, int>>{
                 {"Wall", 1}, {"ann", 2}, {"Ann", 3}, {"Anna", 4}, {"Bob", 5}, {"Ann", 6}})
            pages->appendValues({{"name", name}, {"mo", month}});
        // The mark goes on the current row, so the move has to come first.
        pages->go(5);
        pages->markDeleted();
    }

    std::vector<int> visitedMonths()
    {
        std::vector<int> months;
        // Starts with first() every time, so the result does not depend on where a test left the
        // table.
        for (pages->first(); !pages->eof(); pages->next())
            months.push_back(pages->integer("mo"));
        return months;
    }

    test::TempDir dir;
    // Declared after the directory, so it is destroyed first and the table is closed before its
    // files are removed.
    Session session{{dir.path()}};
    Table* pages = nullptr;
};

TEST_F(Navigation, RecordOrderSkipsDeletedRows)
{
    EXPECT_EQ(visitedMonths(), (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->recCount(), 6);
    // A deleted record cannot be reached by its number either.
    EXPECT_FALSE(pages->go(5));
}

TEST_F(Navigation, TagOrdersByStoredTextCaseSensitive)
{
    // Tag names are matched without regard to case.
    pages->setOrder("NAME");
    // "Ann" < "Ann" (recno tie) < "Anna" < "Wall" < "ann": byte order, upper case first.
    EXPECT_EQ(visitedMonths(), (std::vector<int>{3, 6, 4, 1, 2}));
    pages->last();
    EXPECT_EQ(pages->integer("mo"), 2);
    // Two steps back in tag order from "ann": over "Wall" to "Anna", record 4.
    pages->previous(2);
    EXPECT_EQ(pages->integer("mo"), 4);
}

TEST_F(Navigation, FilterAndOrderTogether)
{
    pages->setOrder("name");
    pages->setFilter([](const Table& t) { return t.integer("mo") % 2 == 0; });
    EXPECT_EQ(visitedMonths(), (std::vector<int>{6, 4, 2}));
    EXPECT_EQ(pages->count(), 3);
}

TEST_F(Navigation, SeekFindsFirstVisibleKeyByPrefix)
{
    pages->setOrder("name");
    EXPECT_TRUE(pages->seek("Ann"));
    // Records 3 and 6 hold the same key; the lower number comes first.
    EXPECT_EQ(pages->recno(), 3);
    // Blanks at the end of the key do not count.
    EXPECT_TRUE(pages->seek("Anna  "));
    EXPECT_EQ(pages->recno(), 4);
    EXPECT_FALSE(pages->seek("Bob"));  // only a deleted row holds it
    EXPECT_TRUE(pages->eof());
    // A key longer than the stored "Anna" does not match it.
    EXPECT_FALSE(pages->seek("Annabel"));
}
}  // namespace
}  // namespace orl::tables
