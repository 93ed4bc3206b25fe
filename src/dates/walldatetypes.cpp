/*
 * Shows three sample pictures on the tabs of a modal screen with a Close button. Both constructors
 * hand over to buildControls and differ only in whether the screen runs among the caller's tables.
 * The pictures are loaded once, while the screen is built, and nothing here reads or writes a
 * table.
 */
#include "dates/walldatetypes.h"

#include "dates/screenparts.h"
#include "preview/screenpicture.h"
#include "shell/basecontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::dates {

namespace {

const QSize kPictureSize(720, 560);

}  // namespace

walldatetypes::walldatetypes(const ui::Context& context, QVariantList values, tables::Session& callerTables,
                             QWidget* parent)
    : ui::Screen(context, std::move(values), callerTables, parent)
{
    buildControls();
}

walldatetypes::walldatetypes(const ui::Context& context, QVariantList values, QWidget* parent)
    : ui::Screen(context, std::move(values), parent)
{
    buildControls();
}

void walldatetypes::buildControls()
{
    setObjectName("walldatetypes");
    setWindowTitle("Wall Bottom Templates");
    setModal(true);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("layouts");
    // The order here sets both the tab order and the object names picture1 to picture3.
    const std::pair<const char*, const char*> pages[] = {
        {"Standard", "dates1.jpg"}, {"Designer", "dates2.jpg"}, {"Family Planner", "dates3.jpg"}};
    int n = 0;
    for (const auto& [caption, picture] : pages) {
        auto* label = new QLabel(tabs);
        label->setObjectName(QStringLiteral("picture%1").arg(++n));
        label->setAlignment(Qt::AlignCenter);
        // Set before the file is looked up, so a tab whose picture is not found stays blank at the
        // same size.
        label->setMinimumSize(kPictureSize);
        const QString file = screenPictureFile(paths(), QString::fromLatin1(picture));
        if (!file.isEmpty())
            preview::showScreenPicture(label, file, kPictureSize);
        tabs->addTab(label, QString::fromLatin1(caption));
    }
    tabs->setCurrentIndex(0);

    auto* close = new shell::scommand("Close", this);
    close->setObjectName("closeButton");
    // Ends with result 0, which is QDialog::Rejected, whatever tab is showing.
    connect(close, &QPushButton::clicked, this, [this] { done(0); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* page = new QVBoxLayout(this);
    page->addWidget(tabs, 1);
    page->addLayout(buttons);
}

}  // namespace orl::dates
