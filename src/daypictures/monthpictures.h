#pragma once
// The month picture store of the day-picture editor: twelve arrays of 37
// picture paths (janimages ... decimages) kept in step with the project's
// rows of `cdayimages`, by grid cell.

#include "daypictures/daypicturenames.h"

#include <QString>
#include <array>

namespace orl::paths {
class Paths;
}
namespace orl::tables {
class Table;
}

namespace orl::daypictures {

class MonthPictureStore {
public:
    // `rows` is the editor's `cdayimages`, restricted to the project's rows
    // for as long as the store is used.
    MonthPictureStore(tables::Table& rows, const paths::Paths& paths);

    // Every entry of every month blank.
    void initializeimages();
    // Blanks, in every row of the project, each path whose file is gone
    // (looked up as the stored path resolves, letter case ignored), then
    // fills the arrays from the rows of months 1 to 12; the later of two
    // rows for one month wins.
    void loadimages();
    // Writes each month's array into all 37 fields of every project row of
    // that month; rows 0 and 13 stay as they are.
    void save();

    // Entry `cell` (1 to 37) of month `month` (1 to 12); blank outside.
    QString entry(int month, int cell) const;
    // The cell's field of the project's first row of `month`, and the array
    // entry with it; false (nothing written) when there is no such row.
    bool store(int month, int cell, const QString& path);
    // Blanks the cell's field of the project's first row of `month`.
    bool remove(int month, int cell);

private:
    bool toFirstRowOf(int month);
    bool fileExists(const QString& stored) const;

    tables::Table& rows_;
    const paths::Paths& paths_;
    std::array<std::array<QString, kPictureCells>, 12> months_{};
};

// The field of grid cell `cell`: di_img1 ... di_img37.
QString pictureField(int cell);

}  // namespace orl::daypictures
