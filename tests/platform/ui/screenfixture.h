#pragma once
// What a screen needs around it in a test: a program tree, its paths and
// settings, scripted services and the shared values, as one context.

#include "platform/paths/paths.h"
#include "platform/paths/settings.h"
#include "platform/ui/context.h"
#include "platform/ui/scriptedservices.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace orl::ui::test {

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture()
        : root(dir.makeProgramTree()), paths(root), settings(paths.settingsFile()),
          context{paths, services, settings, shared}
    {
    }

    orl::test::TempDir dir;
    QString root;
    paths::Paths paths;
    paths::Settings settings;
    ScriptedServices services;
    SharedValues shared;
    Context context;
};

}  // namespace orl::ui::test
