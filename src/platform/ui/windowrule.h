#pragma once
// How every window of the program meets the user: a window opened from
// another is owned by it (its transient parent), opens centred over it and
// in front of it, and a modal one is modal over its owner only, so that it
// never blocks the modeless windows its owner opened beside it.

#include <Qt>

class QDialog;
class QWidget;

namespace orl::ui {

// The top-level window that owns `window` (its parent's window), or null.
QWidget* ownerOf(const QWidget& window);

// The window a box or picker asked for now belongs to: the active window,
// unless a modal window blocks it; then the modal window.
QWidget* activeOwner();

// True while a modal window keeps input away from the window of `widget`.
bool isBlockedByModal(const QWidget& widget);

// Centres a window not yet shown over its owner (over its screen when it
// has none), inside the owner's screen.
void placeOverOwner(QWidget& window);

// Raises and activates a shown window, once the toolkit has mapped it.
void bringToFront(QWidget& window);

// As the active `window` goes away: its nearest shown owner comes to the
// front, as a window manager hands the focus back (and the headless
// platforms do not).
void handBackToOwner(QWidget& window);

// Shows a modeless window by the rule and returns at once; a window already
// open is only brought to the front.
void showModelessOverOwner(QWidget& window);

// Runs `dialog` modally by the rule and returns its dialog code: modal over
// its owner, or over the whole program when it has none.
int runModalOverOwner(QDialog& dialog);

}  // namespace orl::ui
