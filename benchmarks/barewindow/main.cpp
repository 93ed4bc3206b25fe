// The yardstick of the program's start: a bare Qt window, shown as the
// program shows its application window, in a process of its own.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Orlenda");
    window.showMaximized();
    return app.exec();
}
