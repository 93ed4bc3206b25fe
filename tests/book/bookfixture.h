#pragma once
// A photo book project as the new-book dialog makes it, in a fresh program
// tree with the shipped tables and layouts, and the book designer opened on
// it with scripted services, picture dialogs and preview.

#include "book/book.h"
#include "designerfixture.h"
#include "platform/report/page.h"

#include <QPlainTextEdit>
#include <memory>
#include <vector>

namespace orl::book::test {

class BookFixture : public designer::test::DesignerFixture {
protected:
    BookFixture();
    ~BookFixture() override;

    void makeBook(const QString& name, const QString& theme = QStringLiteral("Tuxedo"));
    void setPage(const QString& project, int page, const QVariantMap& values);
    // A field of a page row as a later opening reads the file.
    QString pageField(const QString& project, int page, const QString& field);

    // Opens the designer on `project`, shown and activated as the launcher
    // leaves it.
    book& open(const QString& project);
    void reopen(const QString& project);

    // A page area's caption box `box` on its shown layout page.
    QPlainTextEdit* captionBox(Side side, int box);
    // Types `text` into a caption box as the user does: focus, type, leave.
    void type(Side side, int box, const QString& text);

    // The picture dialog the designer opened last, and how it ends.
    struct DialogCall {
        pictures::PictureDialogKind kind;
        QString target;
        designer::PictureSaved saved;
    };
    std::vector<DialogCall> dialogs;
    std::vector<report::Page> previews;
    std::unique_ptr<book> screen;
    shell::ScreenLinks links;
};

}  // namespace orl::book::test
