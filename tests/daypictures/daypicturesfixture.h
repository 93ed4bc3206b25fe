#pragma once
// A program tree with the shipped tables, a wall calendar made as its
// new-project dialog makes it, and the day-picture editor opened on it with
// a stand-in picture dialog whose answer each test scripts.

#include "daypictures/editdaypics.h"
#include "support/seededtree.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace orl::daypictures::test {

class DayPicturesFixture : public orl::test::SeededTree {
protected:
    DayPicturesFixture();

    // Made and written, the test's tables closed again.
    void makeWallProject(const QString& name, int startMonth, int startYear);

    // The editor on `page` of `project`; its picture dialog is the stand-in.
    std::unique_ptr<editdaypics> open(const QString& project, int page, int startYear = 2025);

    // The stand-in dialog: what it was opened on, and its closing.
    QStringList dialogTargets;
    // Closes the last opened dialog, first writing a picture at its target
    // when it saves.
    void closeDialog(bool saves);
    // The dialog closes and the editor becomes active again.
    void pickAndAnswer(editdaypics& editor, int cell, bool saves);

    // A field of the project's cdayimages row of `month`, as a fresh set of
    // tables reads it from the file.
    QString storedPicture(const QString& project, int month, int cell);
    void setStoredPicture(const QString& project, int month, int cell, const QString& path);
    // A small JPEG at the stored path.
    void writePicture(const QString& stored);
    bool fileExists(const QString& stored) const;

private:
    std::function<void(bool)> pendingClose_;
};

}  // namespace orl::daypictures::test
