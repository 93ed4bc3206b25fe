/*
 * Makes book projects and drives one book designer at a time. A test makes its project, calls
 * open, then types captions and reads stored fields back; captionBox and type use the screen that
 * open creates, so they can't come before it. Picture dialogs and page previews are gathered in
 * lists instead of being shown, and a test can run a dialog's saved callback itself.
 */
#include "bookfixture.h"

#include "book/pagearea.h"
#include "designer/layoutpage.h"
#include "platform/tables/table.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace orl::book::test {

BookFixture::BookFixture()
{
    // The book's layout files as the build wrote them.
    copyBuiltLayouts({QStringLiteral("book*")});
}

BookFixture::~BookFixture()
{
    screen.reset();
    // With ORLENDA_KEEP_SCREENS set to a folder, the PDF files written are
    // kept there to look at.
    const QString folder = qEnvironmentVariable("ORLENDA_KEEP_SCREENS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QDir written(paths.pdfDir());
    for (const QString& file : written.entryList(QDir::Files)) {
        // QFile::copy refuses to overwrite, so a file kept from an earlier run goes first.
        QFile::remove(folder + u'/' + file);
        QFile::copy(written.filePath(file), folder + u'/' + file);
    }
}

void BookFixture::makeBook(const QString& name, const QString& theme)
{
    makeBookProject(name, theme);
    registerProject(name);
}

void BookFixture::setPage(const QString& project, int page, const QVariantMap& values)
{
    setVisibleRow("cbook", "it_calname", project, "xpage", page, values);
}

QString BookFixture::pageField(const QString& project, int page, const QString& field)
{
    // Stays as it is when no row matches, which keeps a missing page apart from an empty field.
    QString text = QStringLiteral("<no row>");
    readStored("cbook", "it_calname", project, "xpage", page,
               [&](const tables::Table& row) { text = row.text(field).trimmed(); });
    return text;
}

book& BookFixture::open(const QString& project)
{
    screen = std::make_unique<book>(context(), QVariantList{project}, links);
    screen->setPictureDialogs([this](pictures::PictureDialogKind kind, ui::Screen&, const QString& target,
                                     designer::PictureSaved saved) { dialogs.push_back({kind, target, saved}); });
    screen->setPageShower([this](report::Page page) { previews.push_back(std::move(page)); });
    screen->show();
    // The window's own activation comes now, not in the middle of a test.
    QApplication::processEvents();
    screen->activate();
    return *screen;
}

void BookFixture::reopen(const QString& project)
{
    // Without this, open would build the new screen while the old one still existed.
    screen.reset();
    open(project);
}

QPlainTextEdit* BookFixture::captionBox(Side side, int box)
{
    BookPageArea& area = screen->area(side);
    return area.layoutPage(area.shownLayoutPage()).textArea(QStringLiteral("caption%1").arg(box));
}

void BookFixture::type(Side side, int box, const QString& text)
{
    QPlainTextEdit* edit = captionBox(side, box);
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    edit->selectAll();
    edit->insertPlainText(text);
    // Leaving the box lets handlers that wait for the focus to go run before the test reads
    // anything.
    edit->clearFocus();
    QApplication::processEvents();
}

}  // namespace orl::book::test
