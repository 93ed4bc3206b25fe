#pragma once
// The photo card's upload: its one order file.

#include "order/uploadscreen.h"

namespace orl::order {

class uploadcard : public UploadScreen {
    Q_OBJECT
public:
    // Values: project name, order number.
    uploadcard(const ui::Context& context, QVariantList values, tables::Session& callerTables,
       QWidget* parent = nullptr);

protected:
    Plan plan(const QString& version) const override;
};

}  // namespace orl::order
