#pragma once
// The one table of project kinds the launcher works from: each kind's
// registry text, its creation dialog and its designer. The creation dialogs
// and designers live in other folders and are plugged in by the program
// (src/app), which fills every one (shell::openersOf names them for the check).

#include "platform/ui/context.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>

class QWidget;

namespace orl::ui {
class Screen;
}

namespace orl::shell {

enum class ProjectKind { Wall, Annual, CdCase, Book, Card, Poster };

// Builds a screen, not yet shown, with its opening values. Creation dialogs
// are opened without values and give back the new name (blank: nothing
// made); designers are opened with the project name.
using ScreenFactory = std::function<std::unique_ptr<ui::Screen>(
    const ui::Context& context, const QVariantList& values, QWidget* parent)>;

struct KindEntry {
    ProjectKind kind;
    QString kindText;        // lastpick.sformname, as the designer writes it
    QString openPrefix;      // Open picks the kind whose prefix the stored text begins with
    QString creationName;    // the creation dialog's screen name
    QString designerName;    // the designer's screen name
    ScreenFactory creationDialog;
    ScreenFactory designer;
};

class ProjectKinds {
public:
    ProjectKinds();

    KindEntry& entry(ProjectKind kind);
    const KindEntry& entry(ProjectKind kind) const;
    const std::array<KindEntry, 6>& entries() const { return entries_; }

    // The kind a registry row's text opens, by the program-wide prefix test
    // in Open's order; nullptr for a blank or unknown text.
    const KindEntry* forRegistryText(const QString& sformname) const;

    void setCreationDialog(ProjectKind kind, ScreenFactory factory);
    void setDesigner(ProjectKind kind, ScreenFactory factory);

private:
    std::array<KindEntry, 6> entries_;
};

// The launcher's other screens, plugged in the same way.
struct ShellScreens {
    ProjectKinds kinds;
    ScreenFactory settings;     // Calendar Settings
    ScreenFactory maintenance;  // megapack
};

}  // namespace orl::shell
