/*
 * Shows and writes the month cards of a CD-case project. The month list and the opening value set
 * one picked month, held in the month context. Each run first calls prepareMonth(), which puts
 * that month's row, year and days in place; the front then merges the day texts and restyles its
 * layout, while the back lists the events and runs a fixed layout. Because the picked number and
 * the current row are shared, a run over all months moves both and has to put the picked month
 * back.
 */
#include "preview/printcdcase.h"

#include "calendar/gregorian.h"
#include "calendar/hosttables.h"
#include "calendar/routines.h"
#include "platform/report/pdfwriter.h"
#include "platform/tables/table.h"
#include "preview/pagenames.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orl::preview {

printcdcase::printcdcase(const ui::Context& context, QVariantList values, QWidget* parent)
    : PreviewScreen(context, std::move(values), parent)
{
    setObjectName("printcdcase");
    setMinimumWidth(460);
    setWindowTitle("Preview CD Case Calendar");
    buildControls();
    runAction([this] { open(); });
}

printcdcase::~printcdcase() = default;

void printcdcase::buildControls()
{
    QLabel* title = headingLabel("  Preview CD Case Calendar  ");

    monthList_ = new QComboBox(this);
    monthList_->setObjectName("monthList");
    // The filter lets the screen see the list lose the focus, which eventFilter() turns into
    // monthListLeft().
    monthList_->installEventFilter(this);
    // The signal comes from a user's pick and not from setCurrentIndex(), so setPickedMonth() does
    // not call back into here. The index counts from 0 and months from 1: index 4 is month 5.
    connect(monthList_, &QComboBox::activated, this,
            [this](int index) { runAction([this, index] { pickMonth(index + 1); }); });

    auto* options = new QGroupBox(this);
    options->setObjectName("Optiongroup1");
    oneMonth_ = new QRadioButton("Preview One Month", options);
    oneMonth_->setObjectName("optOneMonth");
    allMonths_ = new QRadioButton(" Preview All Months", options);
    allMonths_->setObjectName("optAllMonths");
    // A button group is exclusive by default, so checking one option clears the other and
    // allMonths() needs to ask only one of them.
    auto* group = new QButtonGroup(this);
    group->addButton(oneMonth_);
    group->addButton(allMonths_);
    auto* optionColumn = new QVBoxLayout(options);
    optionColumn->addWidget(oneMonth_);
    optionColumn->addWidget(allMonths_);

    QPushButton* calendarButton =
        actionButton("previewCalendar", "  Preview / Print Calendar", {}, [this] { previewCalendar(); });
    QPushButton* backButton =
        actionButton("previewBack", "  Preview / Print Dates on Back", "Preview Dates", [this] { previewBack(); });
    QPushButton* pdfButton = actionButton("createPdf", " Create PDF ", {}, [this] { createPdf(); });
    QPushButton* close = closeButton();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(calendarButton);
    buttons->addWidget(backButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* choices = new QVBoxLayout;
    choices->addWidget(monthList_);
    choices->addWidget(options);
    choices->addStretch();

    auto* body = new QHBoxLayout;
    body->addLayout(choices, 1);
    body->addLayout(buttons);
    auto* page = new QVBoxLayout(this);
    page->addWidget(title);
    page->addLayout(body);
}

void printcdcase::open()
{
    calendar::MonthContext& m = month();
    m.calname = openingValue(0).toString();
    values().set("stylepick", openingValue(1).toString());
    values().set("whichpage", openingValue(4).toString());

    calendar::restrictToProject(table("ccdcaseimages"), "it_calname", m.calname);
    calendar::restrictToProject(table("cdata"), "calname", m.calname);
    calendar::restrictToProject(table("phonenumbers"), "calname", m.calname);

    // The month names must be loaded before the list is filled from them, and the list filled
    // before a month is selected in it.
    calendar::loadmonths(m);
    for (int i = 1; i <= 12; ++i)
        monthList_->addItem(m.amonth.get(i).trimmed());
    // The runs need a month from 1 to 12 whatever the opener passed.
    const int passed = openingValue(2).toInt();
    // A passed 7 is kept, while 0 or 13 becomes January.
    setPickedMonth(calendar::isCalendarMonth(passed) ? passed : 1);
    oneMonth_->setChecked(true);
}

bool printcdcase::allMonths() const { return allMonths_->isChecked(); }

void printcdcase::setPickedMonth(int m)
{
    // Keeps the picked number and the list's row in step, with month 3 on index 2. The range is
    // not checked here, so callers pass 1 to 12.
    month().pickedmonthnumber = m;
    monthList_->setCurrentIndex(m - 1);
}

void printcdcase::pickMonth(int row)
{
    // Picking a month also switches back to previewing one month.
    oneMonth_->setChecked(true);
    if (calendar::isCalendarMonth(row))
        setPickedMonth(row);
}

void printcdcase::monthListLeft()
{
    // An empty selection has index -1, which gives row 0 and is refused below.
    const int row = monthList_->currentIndex() + 1;
    if (calendar::isCalendarMonth(row))
        setPickedMonth(row);
}

bool printcdcase::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still goes on to the base class, so the list handles its
    // focus as usual.
    if (watched == monthList_ && event->type() == QEvent::FocusOut)
        runAction([this] { monthListLeft(); });
    return PreviewScreen::eventFilter(watched, event);
}

void printcdcase::prepareMonth(int m)
{
    calendar::MonthContext& ctx = month();
    tables::Table& row = table("ccdcaseimages");
    // The row stays current after this method, and restyledFront() takes the theme and style from
    // it.
    goToNumberedRow(row, "it_month", m);
    ctx.pickedmonthnumber = m;
    // Month number, year and name go in before the loading calls below, because those get nothing
    // but the context.
    ctx.startyear = calendar::yearOfCalendarMonth(
        m, calendar::monthNumberOfEnglishName(row.trimmed("it_stmonth")), row.integer("it_styear"));
    ctx.pickedmonth = ctx.amonth.get(m);
    // loadcommondays takes its month from what loadholidays leaves.
    calendar::loaddays(ctx);
    calendar::loadholidays(ctx);
    calendar::loadcommondays(ctx);
}

void printcdcase::prepareFront(int m)
{
    prepareMonth(m);
    // The merge works on what prepareMonth() has just loaded. Front and back differ only in this
    // last step.
    calendar::replacethem(month());
}

QString printcdcase::restyledFront(bool forPdf)
{
    tables::Table& row = table("ccdcaseimages");
    // Reads the row that prepareFront() made current, so that call has to come first for the same
    // month.
    makeThemeCurrent(row.text("it_theme"));
    const CdFrontLayouts layouts = cdFrontLayouts(row.text("it_style"));
    // A style has one layout for the preview and one for the PDF, and only the one about to run is
    // restyled.
    const QString layout = forPdf ? layouts.pdf : layouts.preview;
    restyle(layout, reports::cdCaseRuleSet());
    return layout;
}

void printcdcase::prepareBack(int m)
{
    prepareMonth(m);
    calendar::replacethemcd(month());
}

void printcdcase::previewCalendar()
{
    if (!allMonths()) {
        const int m = pickedMonth();
        prepareFront(m);
        previewLayout(restyledFront(false));
        return;
    }
    // January first, whatever the start month.
    for (int m = 1; m <= 12; ++m) {
        prepareFront(m);
        // The viewer waits until its window is closed, so the next month is not prepared while
        // this one is still shown.
        previewLayout(restyledFront(false));
    }
    // The loop leaves December as the picked month; this sets both the number and the list to
    // January.
    setPickedMonth(1);
}

void printcdcase::previewBack()
{
    // The back is made for the picked month alone, even when all months are chosen, and its layout
    // is not restyled.
    prepareBack(pickedMonth());
    previewLayout(kCdBackLayout);
}

void printcdcase::createPdf()
{
    // Writes the picked month only, whichever option is checked.
    const int m = pickedMonth();
    auto writer = newPdfWriter({kPaperWidth, kPaperHeight, kFontEmbedding});
    prepareFront(m);
    // The month is prepared before the file is opened, but the layout is restyled inside the
    // callback, so its file changes only when there is a PDF to write.
    writePdf(*writer, cdFrontPdf(m, month().calname),
             [this](report::PdfWriter& pdf) { runIntoPdf(restyledFront(true), pdf); });
    // The back is tried even when the front's file could not be opened.
    prepareBack(m);
    // The same writer makes the second file, so the back has the front's paper size and font
    // embedding.
    writePdf(*writer, cdBackPdf(m, month().calname),
             [this](report::PdfWriter& pdf) { runIntoPdf(kCdBackLayout, pdf); });
}

}  // namespace orl::preview
