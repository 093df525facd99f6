// The floor of the start-up figure: a Qt program that shows one empty window
// of the main window's size, and nothing else.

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
