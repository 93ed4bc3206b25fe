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
    std::vector<UploadEntry> files(const OrderNames& names, int startMonth) const override;
};

}  // namespace orl::order
