#pragma once
// The CD-case calendar's upload: twelve month cards, then twelve back texts.

#include "order/uploadscreen.h"

namespace orl::order {

class uploadcdcase : public UploadScreen {
    Q_OBJECT
public:
    // Values: start month, include-all flag (kept, not read), project name, order number.
    uploadcdcase(const ui::Context& context, QVariantList values, tables::Session& callerTables,
       QWidget* parent = nullptr);

protected:
    std::vector<UploadEntry> files(const OrderNames& names, int startMonth) const override;
};

}  // namespace orl::order
