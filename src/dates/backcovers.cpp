/*
 * Builds three dialogs whose input boxes are named after the table fields they edit. Each
 * constructor hands its object name, title and report layout to BackCoverScreen, makes its boxes
 * with lineBox and textBox, and then calls finish, which puts the contents above the buttons and
 * gives the boxes the row to show. The boxes are therefore made before finish is called. The field
 * names passed here are the link between what is on the screen and what is stored.
 */
#include "dates/backcovers.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orl::dates {

namespace {

QGroupBox* group(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    return box;
}

}  // namespace

phonenumbers::phonenumbers(const ui::Context& context, QVariantList values, QWidget* parent)
    : BackCoverScreen(context, std::move(values), parent, "phonenumbers", " Back Cover Directory", "phonedirectory")
{
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("pages");

    auto* family = new QWidget(tabs);
    auto* familyLayout = new QGridLayout(family);
    // Mom and Dad differ only in title and field names, so one lambda builds both groups. It
    // captures by reference and is used only inside this constructor, while `family` is still in
    // scope.
    auto parent2 = [&](const QString& title, const QString& work, const QString& cell) {
        QGroupBox* box = group(title, family);
        auto* form = new QFormLayout(box);
        form->addRow(" Work:", lineBox(work, box));
        form->addRow("Cell:", lineBox(cell, box));
        return box;
    };
    familyLayout->addWidget(parent2("  Mom  ", "momwork", "momcell"), 0, 0);
    familyLayout->addWidget(parent2("  Dad  ", "dadwork", "dadcell"), 1, 0);
    QGroupBox* friends = group("  Friends / Relatives  ", family);
    auto* friendList = new QVBoxLayout(friends);
    for (int n = 1; n <= 10; ++n)
        friendList->addWidget(lineBox(QStringLiteral("dfriend%1").arg(n), friends));
    // The friends list spans rows 0 to 2 of column 1, beside Mom in row 0 and Dad in row 1. Row 2
    // of column 0 stays empty and takes the spare height, which keeps the two small groups at the
    // top.
    familyLayout->addWidget(friends, 0, 1, 3, 1);
    familyLayout->setRowStretch(2, 1);
    tabs->addTab(family, "Mom / Dad / Friends / Relatives");

    auto* directory = new QWidget(tabs);
    auto* directoryForm = new QFormLayout(directory);
    // The strings in the inner braces are field names, not display text, so an odd spelling such
    // as babysitte2 is part of the binding and cannot be tidied here alone. An entry with two
    // fields gets two boxes side by side behind one label.
    const std::pair<const char*, QStringList> entries[] = {
        {"Emergency:", {"emergency"}},   {"Doctor:", {"doctor"}},
        {"Dentist:", {"dentist"}},       {"Veterinarian:", {"vet"}},
        {"School:", {"school"}},         {"Neighbor:", {"neighbor", "neighbor2"}},
        {"Baby Sitter:", {"babysitter", "babysitte2"}},
        {"Day Care:", {"daycare"}},      {"Place of Worship:", {"church"}},
        {"Movie Theater:", {"movie"}},   {"Library:", {"library"}},
        {"Auto Mechanic:", {"mechanic"}}, {"HVAC:", {"hvac"}},
        {"Barber:", {"barber"}},         {"Hair Stylist:", {"hair"}},
    };
    for (const auto& [label, fields] : entries) {
        // Created without a parent because addRow takes the layout over; the boxes get `directory`
        // as their parent directly.
        auto* row = new QHBoxLayout;
        for (const QString& field : fields)
            row->addWidget(lineBox(field, directory));
        directoryForm->addRow(QString::fromLatin1(label), row);
    }
    tabs->addTab(directory, "Directory");

    auto* restaurants = new QWidget(tabs);
    auto* restaurantsLayout = new QHBoxLayout(restaurants);
    QGroupBox* takeOut = group("  Restaurants / Take Out  ", restaurants);
    auto* takeOutList = new QVBoxLayout(takeOut);
    for (int n = 1; n <= 5; ++n)
        takeOutList->addWidget(lineBox(QStringLiteral("rest%1").arg(n), takeOut));
    takeOutList->addStretch();
    QGroupBox* notes = group("  Notes  ", restaurants);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(textBox("notes", notes));
    restaurantsLayout->addWidget(takeOut, 1);
    restaurantsLayout->addWidget(notes, 1);
    tabs->addTab(restaurants, "Restaurants / Notes");

    auto* addresses = new QWidget(tabs);
    auto* addressGrid = new QGridLayout(addresses);
    for (int n = 1; n <= 8; ++n) {
        auto* cell = new QVBoxLayout;
        cell->addWidget(new QLabel(QStringLiteral("Address %1").arg(n), addresses));
        cell->addWidget(textBox(QStringLiteral("address%1").arg(n), addresses));
        // Fills the grid row by row, four addresses to a row: n = 4 gives row 0, column 3, and n =
        // 5 gives row 1, column 0.
        addressGrid->addLayout(cell, (n - 1) / 4, (n - 1) % 4);
    }
    tabs->addTab(addresses, "Addresses");

    tabs->setCurrentIndex(0);
    // The string is only the tooltip of the preview button; finish sets the caption itself.
    finish(tabs, "Preview/Print");
    resize(820, 520);
}

backcovertext::backcovertext(const ui::Context& context, QVariantList values, QWidget* parent)
    : BackCoverScreen(context, std::move(values), parent, "backcovertext", "Back Cover - Text", "backcovertext")
{
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    // The page layout made in finish has margins of its own, so a second set here would indent the
    // boxes from the buttons.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lineBox("header1", contents));
    layout->addWidget(textBox("column0", contents), 1);
    finish(contents, "Print Calendar");
    resize(700, 520);
}

backcover3column::backcover3column(const ui::Context& context, QVariantList values, QWidget* parent)
    : BackCoverScreen(context, std::move(values), parent, "backcover3column", "Back Cover - 3 Columns of Text",
                      "backcover3column")
{
    auto* contents = new QWidget(this);
    auto* layout = new QGridLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    // Field column1 goes to grid column 0, and so on. The single-text screen uses column0, so the
    // two screens keep their texts in separate fields.
    for (int n = 1; n <= 3; ++n) {
        layout->addWidget(new QLabel(QStringLiteral("Column %1 Text").arg(n), contents), 0, n - 1);
        layout->addWidget(textBox(QStringLiteral("column%1").arg(n), contents), 1, n - 1);
    }
    finish(contents, "Preview / Print");
    resize(900, 520);
}

}  // namespace orl::dates
