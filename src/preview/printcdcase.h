#pragma once
// "Preview CD Case Calendar": previews, prints and writes as PDF files the
// month cards of one CD-case calendar project, each month's front in its
// own layout and theme and its back with the month's dated events.
//
// Opened with five values: project name, layout code, month (1 to 12),
// year, page code. Only the name and the month decide anything: each run
// takes the year of its month from the project's start month and year.
// Gives nothing back.

#include "preview/previewscreen.h"

class QComboBox;
class QRadioButton;

namespace orl::preview {

class printcdcase : public PreviewScreen {
    Q_OBJECT
public:
    // The card's paper, 4.787 by 5.537 inches, and its font embedding.
    static constexpr int kPaperWidth = 47870;
    static constexpr int kPaperHeight = 55370;
    static constexpr int kFontEmbedding = 2;

    printcdcase(const ui::Context& context, QVariantList values, QWidget* parent = nullptr);
    ~printcdcase() override;

    int pickedMonth() const { return month().pickedmonthnumber; }
    bool allMonths() const;

    void previewCalendar();
    void previewBack();
    void createPdf();

    // The month list: a pick of row 1 to 12, and the list losing the focus.
    void pickMonth(int row);
    void monthListLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void open();
    void setPickedMonth(int m);

    // The project's row of month m current, its year, name and day numbers.
    void prepareMonth(int m);
    // The month and its merged day texts by grid cell.
    void prepareFront(int m);
    // The month row's front layout, restyled from its theme.
    QString restyledFront(bool forPdf);
    // The month and its list of dated events.
    void prepareBack(int m);

    QComboBox* monthList_ = nullptr;
    QRadioButton* oneMonth_ = nullptr;
    QRadioButton* allMonths_ = nullptr;
};

}  // namespace orl::preview
