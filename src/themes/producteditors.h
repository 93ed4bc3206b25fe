#pragma once
// The card, book and poster theme editors, each "Edit Theme" over the
// caller's current theme row and product row.
//
//   editcardtheme    values: the theme's record number. Shows `ccard`'s first
//                    picture, title and message. Gives nothing back.
//   editbooktheme    values: the record number, the sample picture's path.
//                    Shows `cbook`'s current page's first caption. Gives back
//                    the name "Close" recorded (blank after the close box).
//   editpostertheme  values: the record number. Shows `pposter`'s first
//                    picture and caption. Gives nothing back.

#include "themes/productthemeeditor.h"

namespace orl::themes {

class editcardtheme : public ProductThemeEditor {
    Q_OBJECT
public:
    editcardtheme(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                  QWidget* parent = nullptr);
};

class editbooktheme : public ProductThemeEditor {
    Q_OBJECT
public:
    editbooktheme(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                  QWidget* parent = nullptr);
};

class editpostertheme : public ProductThemeEditor {
    Q_OBJECT
public:
    editpostertheme(const ui::Context& context, const QVariantList& values, tables::Session& callerTables,
                    QWidget* parent = nullptr);
};

}  // namespace orl::themes
