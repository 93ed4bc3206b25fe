#pragma once
// The transient notice window: a small frameless box near the top of the
// active window. It never waits; it goes away at the user's next click or key,
// or when the next notice replaces it.

#include <QLabel>

namespace orl::ui {

class NoticeWindow : public QLabel {
    Q_OBJECT
public:
    explicit NoticeWindow(QWidget* parent = nullptr);
    ~NoticeWindow() override;

    void showNotice(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void placeOver(const QWidget* anchor);
    bool watching_ = false;
};

}  // namespace orl::ui
