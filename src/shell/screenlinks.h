#pragma once
// The screens a designer opens that live in folders it must not depend on:
// one opener each, filled in by the program (src/app) as the screens exist.
// Every one is filled (shell::openersOf names them for the check).

#include "shell/projectkinds.h"

namespace orl::shell {

struct ScreenLinks {
    ScreenFactory editdates;          // day texts of a project's months
    ScreenFactory editdaypics;        // pictures in the day cells
    ScreenFactory phonenumbers;       // Back Cover Directory
    ScreenFactory backcovertext;      // Back Cover - Text
    ScreenFactory backcover3column;   // Back Cover - 3 Columns of Text
    ScreenFactory walldatetypes;      // Wall Bottom Templates (the dates-page layouts)
    ScreenFactory walldatestemplates; // company information / imprint lines per month
    ScreenFactory approval;           // Approval for Printing, then the order screen
};

}  // namespace orl::shell
