#pragma once
// A fresh program tree with the shipped tables, the built layout files and
// the page descriptions, annual and CD-case projects made as the new-project
// dialogs make them, and scripted stand-ins for the screens and picture
// dialogs the designers open, which record what they were opened with.

#include "annual/openers.h"
#include "support/seededtree.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class QWidget;

namespace orl::annual::test {

// One opening of a scripted screen or picture dialog.
struct Opened {
    QString what;          // "preview", "startDate", "approval", "editdates", or the dialog's name
    QVariantList values;   // a dialog's: its target
};

class DesignerFixture : public orl::test::SeededTree {
protected:
    DesignerFixture();

    // Made, registered and written, the test's tables closed again.
    void makeAnnualProject(const QString& name, int year);
    void makeCdProject(const QString& name, const QString& startMonth, int startYear);

    // A stored field, read from the file through a set of tables of its own:
    // the first row of `table` whose `keyField` names the project and whose
    // `numberField` holds `number` ("" for any); invalid when there is none.
    QVariant stored(const QString& table, const QString& keyField, const QString& project,
                    const QString& numberField, int number, const QString& field);
    QString storedText(const QString& table, const QString& keyField, const QString& project,
                       const QString& numberField, int number, const QString& field);
    // The theme row `name` as stored.
    QVariant storedTheme(const QString& name, const QString& field);

    // A small JPEG at a stored path under the working folder.
    void writePicture(const QString& stored, const QColor& colour, QSize size = {80, 60});

    // The openers with every screen scripted: each records its opening and
    // runs `whileOpen` with the screen (a real one where the factory makes
    // it, see realPreview), then closes it. Picture dialogs save a picture
    // of `dialogColour` over their target unless `dialogSaves` is false.
    enum class Product { Annual, CdCase };
    DesignerOpeners scriptedOpeners(Product product);
    // The preview opener makes the real preview screen and runs `run` on it
    // before it closes.
    void realPreview(std::function<void(ui::Screen&)> run) { previewRun_ = std::move(run); }

    // The designer of `project`, shown (at `size` when given) and activated
    // as the launcher leaves it.
    template <class Designer>
    std::unique_ptr<Designer> openDesigner(const QString& project, Product product, QSize size = {})
    {
        auto screen = std::make_unique<Designer>(context(), QVariantList{project}, scriptedOpeners(product));
        if (size.isValid())
            screen->resize(size);
        screen->show();
        screen->activate();
        return screen;
    }
    // The last opening of `what`, or nullptr.
    const Opened* last(const QString& what) const;

    std::vector<Opened> opened;
    bool dialogSaves = true;
    QColor dialogColour = Qt::red;
    QImage dialogPicture;  // saved instead of one of `dialogColour` when set
    // Values a scripted start-date dialog writes into the rows, as its Close does.
    std::function<void(const QVariantList&)> startDateClose;

private:
    std::function<void(ui::Screen&)> previewRun_;
};

// A click on the layout thumbnail of `code` through the window system, after
// the clicks on the tabs that hide it; fails the test when it does not arrive.
void clickThumbnail(QWidget& screen, const QString& code);

// pdfimages -list: the number of images of a PDF file.
int pdfImageCount(const QString& file);

}  // namespace orl::annual::test
