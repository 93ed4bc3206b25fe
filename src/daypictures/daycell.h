#pragma once
// One picture cell of the day-picture grid: a small copy of the picture,
// fitted with its proportions kept, a click to pick one and a right click
// to remove it.

#include <QPixmap>
#include <QWidget>

namespace orl::daypictures {

class DayCell : public QWidget {
    Q_OBJECT
public:
    explicit DayCell(int cell, QWidget* parent = nullptr);

    // A native path; empty, or a file that cannot be read, shows nothing.
    void setFile(const QString& nativePath);
    QString file() const { return file_; }
    bool showsPicture() const { return !picture_.isNull(); }

signals:
    void clicked();
    void rightClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void load();

    QString file_;
    QPixmap picture_;
};

}  // namespace orl::daypictures
