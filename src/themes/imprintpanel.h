#pragma once
// The "Imprint Info" tab of the annual calendar designer: four imprint lines
// with an optional 1 by 1 inch logo, or in place of the text one 4 by 1 inch
// picture. Both forms share the project's one picture file
// `ProjectImages\<project>_sponsorimage.jpg`; which form shows is told by
// line 1 alone (filled: logo beside the lines; blank: the wide picture).

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QLineEdit;

namespace orl::tables {
class Table;
}
namespace orl::ui {
class Screen;
}

namespace orl::themes {

class PictureBox;

class ImprintPanelHost {
public:
    virtual ~ImprintPanelHost() = default;
    // The annual designer, with `cannualimages` limited to the project's row
    // and standing on it.
    virtual ui::Screen& designer() = 0;
    virtual QString projectName() const = 0;
    // `xcoimagelocation`, which the designer's `saveit` writes into `it_coimg`.
    virtual void setImprintPicturePath(const QString& path) = 0;
    // The designer's `loadpics`; it runs showImprintPicture() among its steps.
    virtual void loadpics() = 0;
};

// editimagesponsor1by1 and editimagesponsor4by1 of the picture dialogs.
enum class SponsorDialog { OneByOne, FourByOne };
// Opens the dialog modeless beside the designer with the target path and
// returns at once.
using SponsorDialogOpener = std::function<void(SponsorDialog dialog, ui::Screen& designer, const QString& target)>;

class ImprintPanel : public QWidget {
    Q_OBJECT
public:
    ImprintPanel(ImprintPanelHost& host, SponsorDialogOpener opener, QWidget* parent = nullptr);

    // The lines from the project's row.
    void refresh();
    // The step of the designer's `loadpics` that shows the imprint picture.
    void showImprintPicture();

    // What the controls do, public so a test runs them as the user would.
    void chooseLogo();
    void chooseWidePicture();
    void removeImage();

    PictureBox& logo() const { return *logo_; }
    PictureBox& widePicture() const { return *wide_; }
    // "ProjectImages\<project>_sponsorimage.jpg".
    QString targetPath() const;

private:
    tables::Table* row() const;
    void writeLine(int index);
    void writeTypedLines();
    void openDialog(SponsorDialog dialog);
    void guarded(const std::function<void()>& work);

    ImprintPanelHost& host_;
    SponsorDialogOpener opener_;
    std::array<QLineEdit*, 4> lines_{};
    PictureBox* logo_ = nullptr;
    PictureBox* wide_ = nullptr;
};

}  // namespace orl::themes
