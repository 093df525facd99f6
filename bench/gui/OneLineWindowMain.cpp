// The floor of the start-up figure: a Qt program that shows one window of
// the main window's size with one line of text in it, and nothing else.
//
// Any window with a caption lays out text, and the first text laid out in a
// process starts the font system (fontconfig reads its configuration and
// caches). That cost belongs to the floor: no real window avoids it. The
// empty window (EmptyWindowMain.cpp) is measured beside it, to show how much
// of the start-up that first use is.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(458, 282);
    (new QLabel(QStringLiteral("Dravelin"), &window))->move(8, 8);
    window.show();
    return QApplication::exec();
}
