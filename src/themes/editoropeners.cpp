/*
 * Runs each theme editor through one template, which builds it on the designer's context and
 * tables, hands it to openChild and turns its result into text. The public functions differ in the
 * editor type and the values they pass.
 */
#include "themes/editoropeners.h"

#include "platform/tables/session.h"
#include "themes/producteditors.h"
#include "themes/templateselector.h"
#include "themes/themefields.h"

namespace orl::themes {

namespace {

template <typename Editor, typename... Extra>
QString run(ui::Screen& designer, const QVariantList& values, Extra&&... extra)
{
    // Done before the editor is built, so its constructor already finds the theme table current.
    if (designer.tables().isOpen(kThemeTable))
        designer.tables().select(kThemeTable);
    Editor editor(designer.context(), values, designer.tables(), &designer, std::forward<Extra>(extra)...);
    designer.openChild(editor);
    // Read while the editor still exists; it is destroyed on return.
    return editor.resultValue().toString();
}

}  // namespace

QString openCalendarThemeEditor(ui::Screen& designer, int themeRecord, const QString& samplePhoto,
                                const QString& project, const ThemeLinks& links)
{
    return run<templateselector>(designer, {themeRecord, samplePhoto}, project, links);
}

// The editor's result is dropped here, as for posters.
void openCardThemeEditor(ui::Screen& designer, int themeRecord)
{
    run<editcardtheme>(designer, {themeRecord});
}

QString openBookThemeEditor(ui::Screen& designer, int themeRecord, const QString& samplePhoto)
{
    return run<editbooktheme>(designer, {themeRecord, samplePhoto});
}

void openPosterThemeEditor(ui::Screen& designer, int themeRecord)
{
    run<editpostertheme>(designer, {themeRecord});
}

}  // namespace orl::themes
