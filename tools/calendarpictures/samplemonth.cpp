/*
 * Builds one sample March in memory and answers a page's lookups from it. The constructor does all
 * the work: it loads the month, draws JPEGs into a temporary folder and fills the rows kept by
 * table alias. After that the lookups only read. Rows hold bare picture names, which pictureFile
 * turns into paths, so those paths last only as long as the object.
 */
#include "samplemonth.h"

#include "calendar/gregorian.h"
#include "calendar/routines.h"
#include "platform/catalog/catalog.h"
#include "samplepictures/drawnphoto.h"

#include <QFileInfo>
#include <QPainter>
#include <cmath>

namespace orl::calendarpictures {

namespace {

constexpr int kMonth = 3;

// tableValue looks fields up in lower case, so a row taken from the catalog has to be stored that
// way. Keys differing only in case collapse into one, the later in map order winning.
QVariantMap lowerKeys(const QVariantMap& row)
{
    QVariantMap out;
    for (auto it = row.begin(); it != row.end(); ++it)
        out.insert(it.key().toLower(), it.value());
    return out;
}

}  // namespace

QImage drawnPhoto(int variant, bool portrait)
{
    return samplepictures::drawnPhoto(portrait ? QSize(600, 800) : QSize(800, 600), variant);
}

SampleMonth::SampleMonth(int year)
{
    // front() needs at least one initial row for each of the two tables.
    rows_.insert("days", lowerKeys(catalog::initialRows("days").front()));
    rows_.insert("months", lowerKeys(catalog::initialRows("months").front()));

    month_.startyear = year;
    month_.pickedmonthnumber = kMonth;
    // The field name carries the month number, so month 3 reads mo_name3. It needs the months row
    // stored above.
    month_.pickedmonth = rows_["months"].value(QStringLiteral("mo_name%1").arg(kMonth)).toString().trimmed();
    calendar::loaddays(month_);
    month_.smonth = QString::number(kMonth);
    calendar::loadcommondays(month_);

    QVariantMap page{{"wl_caption", "Spring in the garden"},
                     {"wl_co1txt", rows_["days"].value("coname")},
                     {"wl_co2txt", rows_["days"].value("cophone")},
                     {"wl_co4txt", rows_["days"].value("cotagline")}};
    for (int slot = 1; slot <= 9; ++slot) {
        const QString name = QStringLiteral("photo%1.jpg").arg(slot);
        // Slots 1 to 9 use variants 4 to 12, so the photos differ from one another.
        drawnPhoto(slot + 3, false).save(pictures_.filePath(name), "JPG", 90);
        page.insert(QStringLiteral("wl_img%1").arg(slot), name);
    }
    rows_.insert("cwallimages", page);
    // The CD-case card and the annual page show the same photos and caption.
    QVariantMap card{{"it_caption", page.value("wl_caption")}};
    for (int slot = 1; slot <= 3; ++slot)
        card.insert(QStringLiteral("it_img%1").arg(slot), page.value(QStringLiteral("wl_img%1").arg(slot)));
    rows_.insert("ccdcaseimages", card);

    // Day texts by grid cell: day d lies in cell (weekday of the 1st) + d - 1.
    const int cellOfFirst = calendar::weekdayOfFirst(year, kMonth);
    // If the 1st falls in cell 6, day 4 goes to sedit9 and day 17 to sedit22.
    QVariantMap buffer;
    const std::pair<int, const char*> texts[] = {{4, "Dentist 9:30"}, {12, "Soccer practice"},
                                                 {17, "Parade downtown"}, {21, "Spring planting"},
                                                 {27, "Book club"}};
    for (const auto& [day, text] : texts)
        buffer.insert(QStringLiteral("sedit%1").arg(cellOfFirst + day - 1), QString::fromLatin1(text));
    rows_.insert("phonenumbers", buffer);

    QImage flower(200, 200, QImage::Format_RGB32);
    flower.fill(QColor(250, 246, 236));
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&flower);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 90, 120));
        // Six petals stand 60 degrees apart, 45 from the centre: k = 0 is centred at (145, 100)
        // and reaches x = 180, inside the 200 pixel image.
        for (int k = 0; k < 6; ++k)
            p.drawEllipse(QPointF(100 + 45 * std::cos(k * M_PI / 3), 100 + 45 * std::sin(k * M_PI / 3)), 35, 35);
        p.setBrush(QColor(250, 200, 60));
        p.drawEllipse(QPointF(100, 100), 30, 30);
    }
    flower.save(pictures_.filePath("flower.jpg"), "JPG", 90);
    // Same cell formula as the day texts, so the flower shares day 17 with the parade.
    dayPictures_.dimg.set(cellOfFirst + 17 - 1, QStringLiteral("flower.jpg"));
}

QVariant SampleMonth::screenValue(const QString& name, int index) const
{
    // An invalid value means the day pictures don't answer to this name, and the month is asked
    // instead.
    const QVariant picture = dayPictures_.screenValue(name, index);
    return picture.isValid() ? picture : month_.screenValue(name, index);
}

report::TableValues::Result SampleMonth::tableValue(const QString& alias, const QString& field) const
{
    const auto row = rows_.find(alias.toLower());
    if (row == rows_.end())
        return {Status::NoTable, {}};
    // The sample fills only what it shows; every other field prints blank.
    return {Status::Found, row->value(field.toLower(), QString())};
}

QString SampleMonth::pictureFile(const QString& stored) const
{
    // An empty name would give the temporary folder itself, which exists, hence the separate test
    // for it.
    const QString path = pictures_.filePath(stored);
    return !stored.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

}  // namespace orl::calendarpictures
