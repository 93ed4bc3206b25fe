#pragma once
// Card and poster projects in a fresh program tree, their designers opened
// with scripted services and scripted picture dialogs, and the project rows
// read back as a later opening reads them.

#include "card/card.h"
#include "card/poster.h"
#include "designer/designerfixture.h"
#include "pictures/dialogsettings.h"
#include "preview/pageviewer.h"
#include "shell/screenlinks.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace orl::card::test {

// A picture dialog as the tests script it: the next one saves a drawn
// picture over its target, or is cancelled.
struct DialogScript {
    struct Opened {
        pictures::PictureDialogKind kind;
        QString target;
    };
    std::vector<Opened> opened;
    bool saveNext = true;
    QSize pictureSize{800, 600};
    QImage picture;  // saved instead of a drawn photo when set
};

// The preview window's pages, kept instead of shown.
class KeptPages : public preview::PageViewer {
public:
    explicit KeptPages(std::vector<report::Page>& into) : into_(into) {}
    void show(report::Page page, QWidget*) override { into_.push_back(std::move(page)); }

private:
    std::vector<report::Page>& into_;
};

class CardFixture : public designer::test::DesignerFixture {
protected:
    CardFixture();

    void makeCard(const QString& name, const QString& layout = QStringLiteral("A1"),
                  const QString& theme = QStringLiteral("Black Speckle"));
    void makePoster(const QString& name, const QString& layout = QStringLiteral("A1"));
    // A field of the project's row, read through a set of tables of its own.
    QString rowField(const QString& table, const QString& project, const QString& field);
    void setRowField(const QString& table, const QString& project, const QString& field, const QVariant& value);

    std::unique_ptr<orl::card::card> openCard(const QString& name);
    std::unique_ptr<orl::card::poster> openPoster(const QString& name);
    void withDialogs(ProductDesigner& designer);

    shell::ScreenLinks links;
    DialogScript dialogs;
    std::vector<QVariantList> approvals;  // the values the approval screen was opened with
    std::vector<report::Page> previewed;
};

}  // namespace orl::card::test
