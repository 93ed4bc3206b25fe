#pragma once
// The poster's upload: its one order file; the caption tells the progress.

#include "order/uploadscreen.h"

namespace orl::order {

class uploadposter : public UploadScreen {
    Q_OBJECT
public:
    // Values: project name, order number.
    uploadposter(const ui::Context& context, QVariantList values, tables::Session& callerTables,
       QWidget* parent = nullptr);

protected:
    std::vector<UploadEntry> files(const OrderNames& names, int startMonth) const override;
};

}  // namespace orl::order
