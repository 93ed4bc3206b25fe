#pragma once
// "Approval for Printing": between a designer's Order button and the order
// screen. The user confirms having previewed and approved the project and
// agrees to the print terms; only then does the order screen open.
//
// Opened with ten values: project name, cover style, back-cover style,
// layout code, month, start year, order kind, theme name, back style, page
// code. It runs on the designer's open tables; modeless and on top. Gives
// nothing back.

#include "order/upload2.h"
#include "platform/ui/screen.h"

namespace orl::order {

class approval : public ui::Screen {
    Q_OBJECT
public:
    approval(const ui::Context& context, QVariantList values, tables::Session& callerTables,
             OrderLinks links = {}, QWidget* parent = nullptr);
    // Without a designer's tables: the theme name received is passed on.
    approval(const ui::Context& context, QVariantList values, OrderLinks links = {}, QWidget* parent = nullptr);

    // The buttons and the link.
    void iAgree();
    void iDisagree();
    void openTerms();

    // The ten values the order screen is opened with at this moment.
    QVariantList orderScreenValues() const;

private:
    void setUp();
    void buildControls();

    OrderLinks links_;
};

// Opens the order screen for the values, owned by `owner` (the designer), or
// brings to the front the one already open for the same project. Returns it,
// or null when it could not open (it has said why).
upload2* openOrderScreen(const ui::Context& context, const QVariantList& values, const OrderLinks& links,
                         QWidget* owner = nullptr);

// The opener the designers reach the approval screen by (shell::ScreenLinks):
// the screen runs on the tables of the designer that `parent` belongs to
// (on tables of its own when `parent` is in no screen).
shell::ScreenFactory approvalOpener(OrderLinks links);

}  // namespace orl::order
