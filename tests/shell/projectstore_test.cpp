/*
 * Checks what deleting a project removes and what it must leave alone, and how the project
 * registry lists names and kinds. Tests plant rows in the project tables and empty files in the
 * PDF and picture folders, call the store, then look at what is left. Rows are matched by exact
 * letter case but files in any case, and a name must match whole in both.
 */
#include "shell/projectstore.h"
#include "storefixture.h"

#include <QDir>

namespace orl::shell::test {
namespace {

class ProjectStoreTest : public StoreTest {
protected:
    // Works on the fixture's session and paths, so the test sees the same open tables and folders
    // as the store does.
    ProjectStore store{session, paths};

    // One row of the name in every project table.
    void addRowsEverywhere(const QString& name)
    {
        // Only the key field is filled, which is all that deletion by name looks at here.
        for (const KeyedTable& t : projectTables())
            session.open(t.table).appendValues({{t.key, name}});
    }

    static QStringList filesIn(const QString& folder)
    {
        QStringList files = QDir(folder).entryList(QDir::Files);
        // A fixed order lets the lists be compared directly. By character code capitals come
        // first, so "Anna.card.pdf" stands before "acover.pdf".
        files.sort(Qt::CaseSensitive);
        return files;
    }
    QStringList pdfFiles() const { return filesIn(paths.pdfDir()); }
    QStringList pictureFiles() const { return filesIn(paths.projectImagesDir()); }
};

TEST_F(ProjectStoreTest, DeletingAnnLeavesAnnaInEveryTable)
{
    addRowsEverywhere("Ann");
    addRowsEverywhere("Anna");
    // Stored padded and with a leading blank, the row is still Ann's; another
    // letter case is another name for the rows.
    session.open("cdata").appendValues({{"calname", " Ann"}});
    // Survives the deletion of "Ann", as the count of one below shows.
    session.open("cwallimages").appendValues({{"wl_calname", "ann"}});

    store.deleteproject("Ann");

    for (const KeyedTable& t : projectTables()) {
        EXPECT_EQ(countOf(t.table, t.key, "Ann"), 0) << t.table;
        EXPECT_EQ(countOf(t.table, t.key, "Anna"), 1) << t.table;
    }
    EXPECT_EQ(countOf("cwallimages", "wl_calname", "ann"), 1);
    // The rows are only marked: they stay in the files until maintenance packs.
    EXPECT_EQ(session.open("cdata").recCount(), 3);
}

TEST_F(ProjectStoreTest, DeletionIgnoresTheCallersFilterAndKeepsItsPosition)
{
    addRowsEverywhere("Ann");
    addRowsEverywhere("Anna");
    tables::Table& wall = session.open("cwallimages");
    // Hides Ann's row from this table. The deletion must reach it all the same and then restore
    // the caller's view.
    wall.setFilter([](const tables::Table& t) { return t.trimmed("wl_calname") == "Anna"; });
    const int annaRow = wall.recno();
    session.select("cwallimages");
    // Closed on purpose: a table that was not open before the call must not be open after it.
    session.close("ucaldata");

    store.deleteproject("Ann");

    EXPECT_EQ(countOf("cwallimages", "wl_calname", "Ann"), 0);
    EXPECT_EQ(wall.recno(), annaRow);
    EXPECT_EQ(wall.trimmed("wl_calname"), "Anna");
    ASSERT_NE(session.current(), nullptr);
    EXPECT_EQ(session.current()->alias(), wall.alias());
    EXPECT_FALSE(session.isOpen("ucaldata"));
}

TEST_F(ProjectStoreTest, FilesGoByTheNamePartOnly)
{
    // The name may be the first or second part between dots, in any letter case, so five of these
    // eight go. "acover.pdf" has no project name in it, and "Anna" is another name.
    for (const char* f : {"acover.Ann.pdf", "bjanimage.ANN.pdf", "Ann.card.pdf", "ann.pg01.pdf",
                          "Ann.pdf", "acover.pdf", "Anna.card.pdf", "acover.Anna.pdf"})
        touch(pdf(f));
    // In pictures the name is the part before the underscore. "Ann.jpg" has none and therefore
    // stays.
    for (const char* f : {"Ann_01Image01.jpg", "ANN_AnnualImage01.jpg", "Anna_01Image01.jpg",
                          "Ann.jpg"})
        touch(picture(f));

    store.deleteproject("Ann");

    EXPECT_EQ(pdfFiles(), QStringList({"Anna.card.pdf", "acover.Anna.pdf", "acover.pdf"}));
    EXPECT_EQ(pictureFiles(), QStringList({"Ann.jpg", "Anna_01Image01.jpg"}));
}

TEST_F(ProjectStoreTest, NamesWithBlanksLoseTheirFilesToo)
{
    for (const char* f : {"acover.My Cal.Pdf", "My Cal.card.Pdf", "My Cal.pg05.PDF",
                          "poster.my cal.Pdf", "My Calendar.card.pdf"})
        touch(pdf(f));
    for (const char* f : {"My Cal_01Image01.jpg", "my cal_CardImage01.JPG", "My Calendar_01.jpg"})
        touch(picture(f));

    // Blanks around the name are dropped, the one inside it is kept. "My Calendar" begins with the
    // same letters and must survive.
    store.deleteproject("  My Cal ");

    EXPECT_EQ(pdfFiles(), QStringList({"My Calendar.card.pdf"}));
    EXPECT_EQ(pictureFiles(), QStringList({"My Calendar_01.jpg"}));
}

TEST_F(ProjectStoreTest, BlankNameDeletesNothing)
{
    addRowsEverywhere("");
    touch(pdf("acover..pdf"));  // its name part is empty
    touch(picture("_x.jpg"));
    // Trimmed, this name is blank and would match the rows and files planted above, so the store
    // has to stop before searching.
    store.deleteproject("   ");
    EXPECT_EQ(liveRows("cdata"), 1);
    EXPECT_EQ(pdfFiles().size(), 1);
    EXPECT_EQ(pictureFiles().size(), 1);
}

TEST_F(ProjectStoreTest, RegistryListsByCharacterCodeAndForgetsDeletedProjects)
{
    for (const char* name : {"apple", "Zoo", "Ann", "Anna"})
        store.appendToRegistry(name);
    store.writeKind("Zoo", "Poster");
    store.writeKind("Anna ", "Wall Calendar");
    // Not registered, so nothing is written: the list below still has four entries.
    store.writeKind("Nobody", "Photo Card");

    std::vector<RegistryEntry> list = store.registry();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Ann");
    EXPECT_EQ(list[1].name, "Anna");
    EXPECT_EQ(list[2].name, "Zoo");
    EXPECT_EQ(list[3].name, "apple");
    EXPECT_EQ(list[0].kind, "");
    EXPECT_EQ(list[1].kind, "Wall Calendar");
    EXPECT_EQ(list[2].kind, "Poster");

    EXPECT_EQ(store.kindOf("Zoo"), "Poster");
    // An empty kind means registered without a kind, while no value means not registered at all.
    // Callers must keep the two apart.
    EXPECT_EQ(store.kindOf("Ann"), "");
    EXPECT_FALSE(store.kindOf("Nobody").has_value());
    EXPECT_FALSE(store.kindOf("An").has_value());

    store.deleteproject("Ann");
    list = store.registry();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "Anna");
    EXPECT_FALSE(store.kindOf("Ann").has_value());
}

}  // namespace
}  // namespace orl::shell::test
