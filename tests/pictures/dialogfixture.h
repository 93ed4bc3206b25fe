/*
 * Gives each test a temporary program tree, a flag table with one row and an opener screen whose
 * services are answered by script. A test makes a picture file, passes it to open() as the
 * picker's answer and then works the dialog through its controls, found by object name. Results
 * are read back from the widgets, from the target file or, through formran(), from the flag table.
 */
#pragma once
// A program tree with the flag table, an opening screen and scripted
// services, for driving the picture dialogs headless.

#include "pictures/picturedialog.h"
#include "platform/catalog/catalog.h"
#include "platform/imaging/fixtures.h"
#include "platform/imaging/pictureview.h"
#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/tables/session.h"
#include "platform/ui/colour.h"
#include "platform/ui/testing/gtest_services.h"
#include "support/tempdir.h"
#include "support/pixels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace orl::pictures::test {

class OpenerScreen : public ui::Screen {
public:
    using ui::Screen::Screen;
    // Raised by onActivated(), so a test can tell how often the screen was activated.
    int activations = 0;

protected:
    void onActivated() override { ++activations; }
};

class PictureDialogTest : public ::testing::Test {
protected:
    PictureDialogTest()
        : root(dir.makeProgramTree()), paths(root), settings(paths.settingsFile()),
          context{paths, services, settings, shared}
    {
        makeFlagFile(1);
        opener = std::make_unique<OpenerScreen>(context, QVariantList{});
    }

    // With 0 rows the table exists but is empty, the case in which formran() returns nullopt.
    void makeFlagFile(int rows)
    {
        const QString path = paths.dataDir() + "/flagfile.dbf";
        tables::Session::create(path, catalog::schemaOf("flagfile"));
        tables::Session session(paths.searchPath());
        tables::Table& t = session.open(path);
        for (int i = 0; i < rows; ++i)
            t.appendValues({{"formran", false}});
    }

    // formran of the first row; nullopt when the table has none.
    std::optional<bool> formran()
    {
        // A session of its own, separate from any the dialog uses.
        tables::Session session(paths.searchPath());
        tables::Table& t = session.open(paths.dataDir() + "/flagfile.dbf");
        t.first();
        if (t.eof())
            return std::nullopt;
        return t.logical("formran");
    }

    QString picture(const QString& name, QSize size)
    {
        return pictureFrom(name, orl::test::photoLike(size));
    }

    QString pictureFrom(const QString& name, const QImage& image)
    {
        const QString path = dir.file(name);
        // The explicit format makes this a JPEG whatever the name ends in. It is lossy even at 95,
        // so pixels read back are close to the original but not equal.
        EXPECT_TRUE(image.save(path, "JPEG", 95));
        return path;
    }

    // Opens `kind` with the picker answering `picked` ("" cancels).
    PictureDialog* open(PictureDialogKind kind, const QString& picked,
                        const QString& target = "projectimages\\Ann_01Image01.jpg")
    {
        // The answer has to be in place first, because openPictureDialog() asks for the picture
        // before it returns.
        services.answerPictureFile(picked);
        return openPictureDialog(kind, *opener, target);
    }

    QString targetFile(const QString& name = "Ann_01Image01.jpg") const
    {
        return paths.projectImagesDir() + "/" + name;
    }

    template <typename T = QAbstractButton>
    static T* control(QWidget* dialog, const char* name)
    {
        T* w = dialog->findChild<T*>(name);
        // A function that returns a value can't use ASSERT, so a missing control is recorded and
        // null is returned. Callers that go on to use the result need their own check.
        EXPECT_NE(w, nullptr) << "no control " << name;
        return w;
    }
    static void click(QWidget* dialog, const char* name, int times = 1)
    {
        // A disabled button ignores click(), so surplus clicks do nothing.
        for (int i = 0; i < times; ++i)
            control(dialog, name)->click();
    }
    static double meanDifference(const QImage& a, const QImage& b) { return orl::test::meanDifference(a, b); }

    // Lets queued activations run and closed dialogs go.
    static void settle()
    {
        QApplication::processEvents();
        // processEvents() alone may leave deferred deletions waiting, so they are sent explicitly,
        // and last, since the events before may have caused them.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool saveEnabled(QWidget* dialog) { return control(dialog, "save")->isEnabled(); }
    static bool shown(QWidget* dialog, const char* name)
    {
        QWidget* w = dialog->findChild<QWidget*>(name);
        // isHidden() looks at the widget's own flag, so the answer doesn't depend on the dialog
        // being on screen.
        return w && !w->isHidden();
    }

    // Members are built in this order and each needs those before it: the tree gives the root, the
    // root the paths, the paths the settings file. The opener comes last and so is destroyed
    // first, while its context still exists.
    orl::test::TempDir dir;
    QString root;
    paths::Paths paths;
    paths::Settings settings;
    ui::testing::TestServices services;
    ui::SharedValues shared;
    ui::Context context;
    std::unique_ptr<OpenerScreen> opener;
};

}  // namespace orl::pictures::test
