/*
 * Runs layouts for the preview screens, to the page viewer or into a PDF. A button's work enters
 * through runAction(), which gathers faults while the work goes on and reports them at its end.
 * Inside the work a theme row is made current, the layout is restyled from it, and previewLayout()
 * or writePdf() with runIntoPdf() makes the page. The steps pass data through the current rows of
 * the screen's tables and through the month context, so their order matters.
 */
#include "preview/previewscreen.h"

#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/paths/paths.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/compare.h"
#include "platform/tables/session.h"
#include "platform/tables/table.h"
#include "platform/ui/services.h"
#include "shell/basecontrols.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orl::preview {

namespace {

constexpr const char* kMessageTitle = "Orlenda";

}  // namespace

PreviewScreen::PreviewScreen(const ui::Context& context, QVariantList values, QWidget* parent)
    : ui::Screen(context, std::move(values), parent),
      month_(tables()),
      values_(month_),
      engine_(context.paths),
      viewer_(std::make_unique<PreviewWindowViewer>())
{
    // Problems sent to this sink gather in faults_, where runAction() finds them beside the text
    // of a caught exception.
    engine_.problems().setSink([this](const QString& message) { faults_ << message; });
}

PreviewScreen::~PreviewScreen() = default;

void PreviewScreen::setPageViewer(std::unique_ptr<PageViewer> viewer) { viewer_ = std::move(viewer); }

tables::Table& PreviewScreen::table(const QString& alias) { return calendar::hostTable(tables(), alias); }

bool PreviewScreen::goToNumberedRow(tables::Table& table, const QString& field, int value)
{
    // When several rows hold the number, the first one wins and stays current.
    for (table.first(); !table.eof(); table.next()) {
        if (table.integer(field) == value)
            return true;
    }
    return false;
}

bool PreviewScreen::makeThemeCurrent(const QString& themeName)
{
    tables::Table& themes = table("csettings");
    // A filter left on the table could hide the theme, so it is removed first and stays off
    // afterwards.
    themes.clearFilter();
    for (themes.first(); !themes.eof(); themes.next()) {
        if (tables::sameName(themes.text("themename"), themeName))
            return true;
    }
    return false;
}

bool PreviewScreen::hasCurrentTheme()
{
    // A failed makeThemeCurrent() leaves the table at its end, which counts as no theme here.
    tables::Table& themes = table("csettings");
    return !themes.eof() && !themes.bof();
}

void PreviewScreen::restyle(const QString& layout, const reports::RuleSet& rules)
{
    reports::restyleLayout(tables(), paths().sourcesDir(), layout, rules);
}

void PreviewScreen::prepareRunTables()
{
    // The returned table is not used; the call is there to have the table open before the layout
    // runs.
    table("months");
    tables::Table& days = table("days");
    days.first();
    tables().select(QStringLiteral("days"));
}

report::RunSource PreviewScreen::runSource()
{
    prepareRunTables();
    // The run gets pointers to this screen's tables and values, so it must not outlast the screen.
    return {&tables(), &values_};
}

void PreviewScreen::previewLayout(const QString& layout)
{
    // Without a page the viewer is not called, and any problem the sink received is told when
    // runAction() ends.
    if (auto page = engine_.run(layout, runSource()))
        viewer_->show(std::move(*page), this);
}

std::unique_ptr<report::PdfWriter> PreviewScreen::newPdfWriter(const PdfSettings& settings)
{
    auto writer = std::make_unique<report::PdfWriter>(&services());
    // Both sides must be above zero, or each page keeps its layout's size. The annual page passes
    // 110000, 170000 and 0, so it sets its paper but leaves font embedding alone.
    if (settings.paperWidth > 0 && settings.paperHeight > 0)
        writer->setPaperSize(settings.paperWidth, settings.paperHeight);
    if (settings.fontEmbedding != 0)
        writer->setFontEmbedding(settings.fontEmbedding);
    return writer;
}

std::unique_ptr<report::PdfWriter> PreviewScreen::newPdfWriter() { return newPdfWriter(PdfSettings{}); }

void PreviewScreen::writePdf(report::PdfWriter& writer, const QString& fileName,
                             const std::function<void(report::PdfWriter&)>& fill)
{
    if (fileName.isEmpty())
        return;
    // The name may carry a project name; it must not lead out of the folder.
    const auto path = paths().resolveInside(paths().pdfDir(), QStringLiteral("..\\pdf\\") + fileName);
    // Both failures return before `fill` runs, so work that a caller puts into `fill`, such as
    // restyling the layout, is skipped as well.
    if (!path || writer.setOutput(*path, QStringLiteral("PDF")) != report::PdfWriter::kOpened)
        return;
    fill(writer);
    writer.finalise();
}

void PreviewScreen::runIntoPdf(const QString& layout, report::PdfWriter& writer)
{
    engine_.run(layout, runSource(), writer);
}

QString PreviewScreen::pictureFile(const QString& storedPath)
{
    const QString stored = storedPath.trimmed();
    // The path is trimmed first, so a field holding nothing but blanks counts as no picture.
    return stored.isEmpty() ? QString() : engine_.pictureFile(stored);
}

void PreviewScreen::runAction(const std::function<void()>& work)
{
    // The list starts empty, so the message tells the faults of this run and not those of an
    // earlier one.
    faults_.clear();
    engine_.problems().startRun();
    try {
        work();
    } catch (const std::exception& e) {
        // The exception skips the rest of the work: if the third month of a run over all months
        // throws, the later months are not shown.
        faults_ << QString::fromLocal8Bit(e.what());
    }
    if (faults_.isEmpty())
        return;
    services().message(QString::fromLatin1(kMessageTitle),
                       QStringLiteral("The page could not be made as designed:\n\n") + faults_.join(u'\n'),
                       ui::Icon::Exclamation);
    faults_.clear();
}

QLabel* PreviewScreen::headingLabel(const QString& caption)
{
    auto* label = new shell::slabel(caption, this);
    label->setObjectName("titleLabel");
    // The size is taken from the label's own font, so a font of 9 points gives a heading of 13.
    QFont f = label->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    label->setFont(f);
    return label;
}

QPushButton* PreviewScreen::actionButton(const QString& name, const QString& caption, const QString& tip,
                                         std::function<void()> work)
{
    auto* button = new shell::scommand(caption, this);
    button->setObjectName(name);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    // The lambda owns the work for as long as the connection lasts, and with the screen as its
    // context the connection ends when the screen does.
    connect(button, &QPushButton::clicked, this, [this, work = std::move(work)] { runAction(work); });
    return button;
}

QPushButton* PreviewScreen::closeButton()
{
    auto* button = new shell::scommand("Close", this);
    button->setObjectName("closeButton");
    connect(button, &QPushButton::clicked, this, [this] { done(0); });
    return button;
}

void PreviewScreen::loadTwelveMonths()
{
    // The grids are loaded first, then startmonth becomes 12, replacing what a screen set before,
    // such as the 0 of printannual.
    calendar::loaddaysannual(month_);
    month_.startmonth = 12;
}

void PreviewScreen::arrangeButtonRow(QLabel* heading, const std::vector<QPushButton*>& buttons)
{
    QPushButton* close = closeButton();
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch();
    row->addWidget(close);
    // The layout is installed on the screen itself, and a widget takes only one, so this may run
    // once per screen.
    auto* page = new QVBoxLayout(this);
    page->addWidget(heading);
    page->addSpacing(12);
    page->addLayout(row);
}

}  // namespace orl::preview
