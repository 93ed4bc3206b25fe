#pragma once
// The sample calendar page beside a designer's page: a fixed week of a
// month drawn in the current theme's colours and typefaces, over the
// theme's page background (colour, picture or none) and with its weekday
// bar shown or hidden as the theme's options say. No month is computed.
// A click on a day number asks for the theme's day-number colour.
//
// Children for tests: labelm (the page name), sampleWeekday1..7,
// sampleDay1..7, sampleGridLine1..6, sampleWeekdayBar, sampleDatesRectangle,
// and the background pair's sampleBackground / sampleBackgroundPicture.

#include "preview/samplelook.h"

#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;

namespace orl::ui {
class ClickableLabel;
}

namespace orl::designer {

// The page background: a colour shape and a picture over the same area,
// of which the theme shows one, the other or neither. A background that
// the theme does not choose keeps what it showed.
class ThemeBackground : public QWidget {
    Q_OBJECT
public:
    explicit ThemeBackground(const QString& namePrefix, QWidget* parent = nullptr);
    // `pictureFile`: the theme picture's native file, "" for none.
    void apply(const preview::SampleLook& look, const QString& pictureFile);
    void setPicture(const QString& pictureFile);
    // The colour and which of the two shows, each set on its own.
    void setColour(const QColor& colour);
    void setShown(bool colour, bool picture);
    bool colourShown() const;
    bool pictureShown() const;
    QString pictureFile() const { return picture_; }

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void showPicture();

    QFrame* colour_ = nullptr;
    QLabel* pictureBox_ = nullptr;
    QString picture_;
};

class SamplePage : public QWidget {
    Q_OBJECT
public:
    explicit SamplePage(QWidget* parent = nullptr);

    // From the current theme row (an empty look when none is current).
    void apply(const preview::SampleLook& look, const QString& backgroundFile);
    void setPageName(const QString& name);
    QString pageName() const;
    ThemeBackground& background() const { return *background_; }
    bool weekdayBarShown() const;

signals:
    void dayNumberClicked(int day);

private:
    ThemeBackground* background_ = nullptr;
    QLabel* pageName_ = nullptr;
    QFrame* weekdayBar_ = nullptr;
    QFrame* datesRectangle_ = nullptr;
    std::array<QLabel*, 7> weekdays_{};
    std::array<ui::ClickableLabel*, 7> days_{};
    std::array<QFrame*, 6> gridLines_{};
};

}  // namespace orl::designer
