#pragma once
// The wall designer opened on a fresh tree, with picture dialogs that save
// (a drawn JPEG over the target) or are cancelled as the test says, and
// neighbour screens recorded instead of shown.

#include "designer/designerfixture.h"
#include "wall/picalendarwall.h"

#include <deque>
#include <vector>

namespace orl::wall::test {

struct OpenedDialog {
    pictures::PictureDialogKind kind;
    QString target;
};

struct OpenedScreen {
    QString name;
    QVariantList values;
};

class WallFixture : public designer::test::DesignerFixture {
protected:
    WallFixture();
    ~WallFixture() override;

    // Opens the designer on `project` (made first when `make`).
    picalendarwall& open(const QString& project, bool make = true);
    void close();

    // The next picture dialogs: true saves a picture of `colour`, false cancels.
    void dialogsWill(std::initializer_list<bool> saves, const QColor& colour = Qt::darkGreen);

    // A recording opener for the neighbour called `name`.
    shell::ScreenFactory recorder(const QString& name);

    std::unique_ptr<picalendarwall> designer;
    WallLinks links;
    std::vector<OpenedDialog> dialogs;
    std::vector<OpenedScreen> screens;
    std::deque<bool> saves;
    QColor pictureColour = Qt::darkGreen;
    QImage picture;  // saved instead of one of `pictureColour` when set
};

}  // namespace orl::wall::test
