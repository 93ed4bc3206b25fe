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
    Plan plan(const QString& version) const override;
};

}  // namespace orl::order
