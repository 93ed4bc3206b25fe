#pragma once
// A small dialog: "label: control" rows, room for larger choices beneath
// them and a row of buttons, at the size its contents take. It cannot be
// resized, so the window manager gives it no resize handle along its bottom
// edge and it never shows empty room.

#include "platform/ui/screen.h"

class QFormLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace orl::ui {

class FormDialog : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;

protected:
    // The parts, laid out the first time one is asked for.
    QFormLayout* form();
    QVBoxLayout* body();
    // Buttons added here stand at the right.
    QHBoxLayout* buttons();

private:
    void build();

    QFormLayout* form_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

}  // namespace orl::ui
