#pragma once
// A whole order on a fresh program tree: the shipped tables and layouts,
// settings pointing at a loopback FTP server, projects made with the
// new-project dialogs' rows, pictures saved by the picture dialog, a
// designer standing on its theme that opens the approval screen, and the
// order screen's Send run with the real upload screen, whose Close is
// pressed once it has finished. The PDF files are read back with qpdf and
// poppler.

#include "order/upload2.h"
#include "uploadfixture.h"
#include "platform/ftp/server/ftptestserver.h"
#include "platform/ui/screen.h"
#include "support/seededtree.h"

#include <QDate>
#include <QSize>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>

namespace orl::order::test {

// What a designer is to the approval screen: a screen with its own tables,
// standing on its theme row.
class DesignerStandIn : public ui::Screen {
public:
    DesignerStandIn(const ui::Context& context, const QString& theme);
    void standOnTheme(const QString& theme);
};

// What pdfimages lists of one picture.
struct EmbeddedImage {
    int width = 0;
    int height = 0;
    QString type;  // "jpeg", "image", ...
};

class OrderFixture : public orl::test::SeededTree {
public:
    OrderFixture();
    // On the program tree another process made and left (its tables,
    // layouts and settings as they are).
    explicit OrderFixture(const QString& existingRoot);
    ~OrderFixture() override;

    using SeededTree::context;
    using SeededTree::makeAnnualProject;
    using SeededTree::makeBookProject;
    using SeededTree::makeCdProject;
    using SeededTree::makePosterProject;
    using SeededTree::makeWallProject;
    using SeededTree::setRow;
    using SeededTree::dir;
    using SeededTree::paths;
    using SeededTree::root;
    using SeededTree::services;
    using SeededTree::session;
    using SeededTree::settings;
    using SeededTree::shared;
    using SeededTree::today;

    void startServer(orl::test::FtpTestServer::Options options = {});

    // A card in the first of the new-card dialog's styles.
    void makeCardProject(const QString& name);
    void setDayText(const QString& project, int month, int day, const QString& text);
    void setTicked(const QString& project, bool ticked);

    // A photo of `size` picked in the picture dialog `dialog` (a
    // PictureDialogKind) and saved to `target` ("projectimages\\..."); the
    // saved file's pixel size.
    QSize savePicture(int dialog, const QString& target, QSize size = {1588, 1188});

    // Opens the approval screen as a designer does and agrees: the order
    // screen it opened.
    upload2* agree(const QVariantList& values);
    // Types the order number into the order screen and presses Send; the
    // upload screen (if one opens) is left to finish and then closed. What
    // the progress line showed meanwhile is kept in progressSeen.
    void send(upload2& screen, const QString& orderNumber);
    QStringList progressSeen;

    QString pdfFolder() const { return paths.pdfDir(); }
    QStringList pdfFiles() const;
    // Everything in the PDF folder, hidden files too.
    QStringList pdfFolderEntries() const;
    QByteArray localBytes(const QString& name) const;
    QByteArray serverBytes(const QString& remoteName) const;

    // Read-back with the order-file password.
    int qpdfCheck(const QString& file, const QString& password) const;  // exit code
    QString pdfInfo(const QString& file, const QString& key) const;
    QString pdfText(const QString& file) const;
    // Fonts that are not embedded, by name.
    QStringList unembeddedFonts(const QString& file, int* fontCount = nullptr) const;
    std::vector<EmbeddedImage> pdfImages(const QString& file) const;

    // Every order file of the project arrived under its remote name, equal
    // byte for byte, protected, on its paper, with its fonts embedded.
    void expectSentAndSound(const std::map<QString, QString>& localToRemote, const QString& pageSize);

    std::unique_ptr<orl::test::FtpTestServer> server;
    std::unique_ptr<DesignerStandIn> designer;
    static inline const QString kPassword = QStringLiteral("Print-Key-7");
};

}  // namespace orl::order::test
