#pragma once
// The "Layouts" tab: a thumbnail of each layout code on its pane (two panes
// "Page1" and "Page2" when the codes use two), each with a marker frame
// around it that shows the chosen code. A click on a thumbnail tells the
// designer; the designer says which code to mark.
//
// Children: the thumbnails "thumbnail<N>" and the frames "Shape<N>", N the
// code's place in the list from 1 within its pane.

#include "annual/layoutcodes.h"

#include <QWidget>
#include <vector>

class QFrame;
class QTabWidget;

namespace orl::paths {
class Paths;
}

namespace orl::annual {

class ThumbnailPicker : public QWidget {
    Q_OBJECT
public:
    ThumbnailPicker(const std::vector<LayoutCode>& codes, const paths::Paths& paths, QWidget* parent = nullptr);

    // Shows the pane of `code` and its frame alone; a code not listed changes nothing.
    void mark(const QString& code);
    // The code whose frame shows; empty when none.
    QString marked() const;
    void click(const QString& code);

signals:
    void picked(const QString& code);

private:
    struct Entry {
        const LayoutCode* code;
        QWidget* thumbnail;
        QFrame* frame;
    };
    const std::vector<LayoutCode>& codes_;
    std::vector<Entry> entries_;
    QTabWidget* panes_ = nullptr;
};

}  // namespace orl::annual
