#pragma once
// The wall calendar's upload: the cover, each month's photo and dates page, and the back cover when its file exists.

#include "order/uploadscreen.h"

namespace orl::order {

class uploadwall : public UploadScreen {
    Q_OBJECT
public:
    // Values: start month, include-all flag (kept, not read), project name, order number.
    uploadwall(const ui::Context& context, QVariantList values, tables::Session& callerTables,
       QWidget* parent = nullptr);

protected:
    std::vector<UploadEntry> files(const OrderNames& names, int startMonth) const override;
};

}  // namespace orl::order
