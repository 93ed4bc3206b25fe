#pragma once
// The annual calendar's upload: its one order file.

#include "order/uploadscreen.h"

namespace orl::order {

class uploadannual : public UploadScreen {
    Q_OBJECT
public:
    // Values: start month and include-all flag (both ignored), project name, order number.
    uploadannual(const ui::Context& context, QVariantList values, tables::Session& callerTables,
       QWidget* parent = nullptr);

protected:
    std::vector<UploadEntry> files(const OrderNames& names, int startMonth) const override;
};

}  // namespace orl::order
