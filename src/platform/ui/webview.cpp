#include "platform/ui/webview.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace orl::ui {

StandInWebView::StandInWebView(QWidget* parent) : WebView(parent), label_(new QLabel(this))
{
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
}

void StandInWebView::navigate(const QUrl& url)
{
    url_ = url;
    label_->setText(url.toString());
    // Real views report the load later, from the event loop; keep that order.
    QTimer::singleShot(0, this, [this] { emit loadFinished(true); });
}

QUrl StandInWebView::url() const { return url_; }

}  // namespace orl::ui
