// Beside the start-up floor: a Qt program that shows one empty window of the
// main window's size, and nothing else. It draws no text, so it never starts
// the font system; the difference to the one-line window
// (OneLineWindowMain.cpp) is that first use.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(458, 282);
    window.show();
    return QApplication::exec();
}
