#pragma once
// The "Layouts" page of the side panel: the 32 layout thumbnails on five
// gallery pages "Page1" to "Page5" (seven a page, four on the last), each
// with its selection box `Shape1` .. `Shape7`. A click on a thumbnail tells
// its layout code; marking the current layout is the designer's to ask.

#include <QString>
#include <QTabWidget>
#include <functional>
#include <vector>

class QFrame;

namespace orl::book {

class LayoutGallery : public QTabWidget {
    Q_OBJECT
public:
    // `pictureFile` finds images\book<n>.gif; a missing one shows its code.
    LayoutGallery(const std::function<QString(const QString& stored)>& pictureFile, QWidget* parent = nullptr);

    // Shows gallery page `page` (1..5) with only selection box `box` of it.
    void mark(int page, int box);
    int shownPage() const { return currentIndex() + 1; }
    // The visible selection boxes, as 1-based layout numbers.
    std::vector<int> markedLayouts() const;

    // A thumbnail's click, as the user makes it.
    void click(int layoutNumber);

signals:
    void layoutPicked(const QString& code);

private:
    std::vector<QFrame*> boxes_;  // by layout number - 1
};

}  // namespace orl::book
