// An upload screen runs on the order screen's tables: it adds the program
// record to them but leaves the order screen's current table current.
#include "order/uploadcard.h"
#include "screendriver.h"
#include "uploadfixture.h"

namespace orl::order::test {
namespace {

class UploadTablesTest : public UploadFixture {};

TEST_F(UploadTablesTest, TheOrderScreensCurrentTableStaysCurrent)
{
    const QString ordersTable = paths.dataDir() + "/cards.dbf";
    tables::Session::create(ordersTable, {"cards", {{"it_calname", tables::FieldType::Text, 30, 0}}, {}});
    startServer();
    writeOrderFile("Summer.card.Pdf");

    for (bool packratOpen : {true, false}) {
        SCOPED_TRACE(packratOpen ? "program record already open" : "program record not open");
        if (!packratOpen)
            callerTables->close("packrat");
        callerTables->open("cards");
        {
            uploadcard screen(context(), {"Summer", "100100"}, *callerTables);
            ASSERT_NE(callerTables->current(), nullptr);
            EXPECT_EQ(callerTables->current()->alias(), "cards") << "once the screen is open";
            const Drive d = drive(screen, services);
            EXPECT_TRUE(d.finished);
        }
        ASSERT_NE(callerTables->current(), nullptr);
        EXPECT_EQ(callerTables->current()->alias(), "cards") << "after the upload";
        EXPECT_EQ(callerTables->isOpen("packrat"), packratOpen) << "closed again only if the screen opened it";
    }
}

}  // namespace
}  // namespace orl::order::test
