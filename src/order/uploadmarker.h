#pragma once
// A plain filled box without text: the upload screens' progress and finish markers.

#include <QColor>
#include <QWidget>

namespace orl::order {

class UploadMarker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
public:
    explicit UploadMarker(const QString& name, QColor fill, QWidget* parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& color);

    QSize sizeHint() const override { return {18, 14}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_;
};

}  // namespace orl::order
