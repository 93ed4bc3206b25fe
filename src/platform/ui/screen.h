#pragma once
// The base of every screen: its own set of open tables or its caller's, the
// values it was opened with, the one value it gives back, `changemade`, and
// the activation hook.
//
// The hook runs when the window becomes active and is also run by the opener
// when a child screen or picture dialog closes (openChild / activate), since
// window activation cannot be relied on without a window manager.

#include "platform/ui/context.h"

#include <QDialog>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace orl::tables {
class Session;
}

namespace orl::ui {

class Screen : public QDialog {
    Q_OBJECT
public:
    // A screen with its own set of open tables, on the program's search path.
    Screen(const Context& context, QVariantList values, QWidget* parent = nullptr);
    // A screen that runs on its caller's open tables.
    Screen(const Context& context, QVariantList values, tables::Session& callerTables,
           QWidget* parent = nullptr);
    ~Screen() override;

    const Context& context() const { return context_; }
    Services& services() const { return context_.services; }
    const paths::Paths& paths() const { return context_.paths; }
    SharedValues& shared() const { return context_.shared; }

    tables::Session& tables() const { return *tables_; }
    bool ownsTables() const { return ownTables_ != nullptr; }

    const QVariantList& openingValues() const { return values_; }
    // Invalid when the opener gave fewer values.
    QVariant openingValue(int index) const;

    QVariant resultValue() const { return result_; }
    void setResultValue(const QVariant& value) { result_ = value; }

    bool carriesChangemade() const { return carriesChangemade_; }
    bool changemade() const { return changemade_; }
    void setChangemade(bool on);
    // What the base controls call on a user's edit.
    void markUserChange();

    // Runs the activation hook.
    void activate();

    // By the window rule (windowrule.h): centred over the owner (the parent's
    // window) and in front. Modal: modal over the owner, waits and returns
    // the dialog code. Modeless: returns at once; an open one comes to the
    // front.
    int showModal();
    void showModeless();

    // Opens `child` modally, then runs this screen's activation hook.
    int openChild(Screen& child);

    // Closes the screen with a dialog code; every way of closing ends here.
    void done(int code) override;

    // The screen that holds `widget` (or is it); nullptr if none.
    static Screen* of(const QWidget* widget);

signals:
    // Once, when the screen closes by any way.
    void closed();

protected:
    void setCarriesChangemade(bool on) { carriesChangemade_ = on; }
    virtual void onActivated() {}
    // Runs once as the screen closes, before its own tables are closed.
    virtual void onClosing() {}

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void finish();

    Context context_;
    QVariantList values_;
    std::unique_ptr<tables::Session> ownTables_;
    tables::Session* tables_;
    QVariant result_;
    bool carriesChangemade_ = false;
    bool changemade_ = false;
    bool finished_ = false;
};

}  // namespace orl::ui
