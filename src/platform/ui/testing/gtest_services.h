#pragma once
// For GoogleTest suites: scripted services whose unscripted questions fail the
// running test.

#include "platform/ui/scriptedservices.h"

#include <gtest/gtest.h>

namespace orl::ui::testing {

class TestServices : public ScriptedServices {
public:
    TestServices()
    {
        setUnscriptedHandler([](const QString& what) {
            ADD_FAILURE() << "the screen asked the user something no test scripted: "
                          << what.toStdString();
        });
    }
};

}  // namespace orl::ui::testing
