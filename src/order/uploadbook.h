#pragma once
// The photo book's upload: pages 01 to 20, all of them required.

#include "order/uploadscreen.h"

namespace orl::order {

class uploadbook : public UploadScreen {
    Q_OBJECT
public:
    // Values: start month (a blank, not read), include-all flag (kept, not read), project name, order number.
    uploadbook(const ui::Context& context, QVariantList values, tables::Session& callerTables,
       QWidget* parent = nullptr);

protected:
    std::vector<UploadEntry> files(const OrderNames& names, int startMonth) const override;
};

}  // namespace orl::order
