#pragma once
// The base controls screens build on. The text and edit boxes show cyan while
// focused and get their own background back through the one shared value
// `qvbackcolor`; the text box and the spinner set `changemade` of their screen
// when the user (never the code) changes them. All of them paint with their
// own palette, so a background set on them is the one shown.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace orl::shell {

class scommand : public QPushButton {
    Q_OBJECT
public:
    explicit scommand(const QString& caption = {}, QWidget* parent = nullptr);
};

class slabel : public QLabel {
    Q_OBJECT
public:
    explicit slabel(const QString& caption = {}, QWidget* parent = nullptr);
};

class sspin : public QSpinBox {
    Q_OBJECT
public:
    explicit sspin(QWidget* parent = nullptr);

protected:
    void stepBy(int steps) override;
};

// Background colours are colour numbers (red + 256*green + 65536*blue).
class stext : public QLineEdit {
    Q_OBJECT
public:
    explicit stext(QWidget* parent = nullptr);
    int backColor() const;
    void setBackColor(int colorNumber);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class sedit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit sedit(QWidget* parent = nullptr);
    int backColor() const;
    void setBackColor(int colorNumber);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

}  // namespace orl::shell
