#pragma once
// The three screens of the rear cover's texts, shared by every project:
// " Back Cover Directory" (layout phonedirectory), "Back Cover - Text"
// (backcovertext) and "Back Cover - 3 Columns of Text" (backcover3column).
// Opened with no values; give nothing back.

#include "dates/backcoverscreen.h"

namespace orl::dates {

class phonenumbers : public BackCoverScreen {
    Q_OBJECT
public:
    explicit phonenumbers(const ui::Context& context, QVariantList values = {}, QWidget* parent = nullptr);
};

class backcovertext : public BackCoverScreen {
    Q_OBJECT
public:
    explicit backcovertext(const ui::Context& context, QVariantList values = {}, QWidget* parent = nullptr);
};

class backcover3column : public BackCoverScreen {
    Q_OBJECT
public:
    explicit backcover3column(const ui::Context& context, QVariantList values = {}, QWidget* parent = nullptr);
};

}  // namespace orl::dates
