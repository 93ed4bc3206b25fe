// A separate process for the tests that need one: it churns a table
// (appends, deletes, packs) until it is killed, or holds a table open.
//   table_writer churn <table.dbf> <first id>
//   table_writer hold <table.dbf> shared|exclusive      (until stdin closes)
//   table_writer append <table.dbf> <first id> <rows>   (after a line on stdin)
//   table_writer packsoon <table.dbf> <milliseconds>     (exclusive, then packs)
#include "platform/tables/session.h"
#include "writer/rows.h"

#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

using namespace orl::tables;

namespace {

void say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

int churn(const QString& path, int id)
{
    Session session({QFileInfo(path).path()});
    Table& table = session.open(path);
    for (;; ++id) {
        table.appendValues({{"id", id}, {"name", writer::nameOf(id)}, {"note", writer::memoOf(id)}});
        say("appended " + std::to_string(id));
        if (id % 20 == 0) {
            table.setFilter([](const Table& t) { return t.integer("id") % 3 == 0; });
            table.deleteAll();
            table.clearFilter();
            say("packing");
            table.pack();
            say("packed");
        }
    }
}

int hold(const QString& path, bool exclusive)
{
    Session session({QFileInfo(path).path()});
    session.open(path, {}, exclusive ? OpenMode::Exclusive : OpenMode::Shared);
    say("ready");
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

int append(const QString& path, int id, int rows)
{
    Session session({QFileInfo(path).path()});
    Table& table = session.open(path);
    say("ready");
    std::string go;
    std::getline(std::cin, go);
    for (const int last = id + rows; id < last; ++id)
        table.appendValues({{"id", id}, {"name", writer::nameOf(id)}, {"note", writer::memoOf(id)}});
    say("done");
    return 0;
}

int packSoon(const QString& path, int milliseconds)
{
    Session session({QFileInfo(path).path()});
    Table& table = session.open(path, {}, OpenMode::Exclusive);
    say("ready");
    QThread::msleep(milliseconds);
    table.pack();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const std::string mode = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    try {
        if (mode == "churn")
            return churn(path, std::stoi(argv[3]));
        if (mode == "append" && argc >= 5)
            return append(path, std::stoi(argv[3]), std::stoi(argv[4]));
        if (mode == "packsoon")
            return packSoon(path, std::stoi(argv[3]));
        if (mode == "hold")
            return hold(path, std::string(argv[3]) == "exclusive");
    } catch (const TableError& error) {
        say(std::string("error ") + error.what());
        return 1;
    }
    return 2;
}
