#pragma once
// The text boxes that lie on a themed page: their colour, and the rule that a box whose text is white shows it
// black while it holds the focus, then white again (`changeitback`). One
// flag serves every box: only one holds the focus, and the box that loses
// it is handled before the box that gets it.

#include <QColor>
#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace orl::card {

// Sets a box's text colour, keeping its typeface.
void setTextColour(QPlainTextEdit* box, const QColor& colour);
QColor textColour(const QPlainTextEdit* box);

class FocusRule : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void watch(QPlainTextEdit* box);
    bool changeitback() const { return changeitback_; }

signals:
    // A box lost the focus: its text is to be stored.
    void left(QPlainTextEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool changeitback_ = false;
};

}  // namespace orl::card
