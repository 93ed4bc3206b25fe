#pragma once
// What the three back-cover text screens share: boxes bound to the texts of
// the single row of `days` in a private set of tables, each writing its text
// when the user leaves it (closing keeps every edit; there is no Save and no
// Cancel), and "  Preview / Print", which runs the screen's report layout
// once over that row to the preview window, from which the user prints.

#include "platform/report/reportengine.h"
#include "platform/ui/screen.h"
#include "preview/pageviewer.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orl::dates {

class FieldBoxes;

class BackCoverScreen : public ui::Screen {
    Q_OBJECT
public:
    ~BackCoverScreen() override;

    QString layoutName() const { return layout_; }
    // Tests show the page somewhere else than in the preview window.
    void setPageViewer(std::unique_ptr<preview::PageViewer> viewer) { viewer_ = std::move(viewer); }

    // The Preview / Print button's work.
    void previewPrint();

protected:
    BackCoverScreen(const ui::Context& context, QVariantList values, QWidget* parent, const QString& name,
                    const QString& title, const QString& layout);

    QLineEdit* lineBox(const QString& field, QWidget* parent);
    QPlainTextEdit* textBox(const QString& field, QWidget* parent);
    // Lays out the screen's contents above the two buttons and shows the
    // stored texts.
    void finish(QWidget* contents, const QString& previewTip);

    void onClosing() override;

private:
    QString layout_;
    FieldBoxes* boxes_;
    report::ReportEngine engine_;
    std::unique_ptr<preview::PageViewer> viewer_;
    QStringList faults_;
};

}  // namespace orl::dates
