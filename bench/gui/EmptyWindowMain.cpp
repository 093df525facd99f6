// The floor of the start-up figure: a Qt program that shows one empty window
// of the main window's size, and nothing else.
//
// With --label the window shows one line of text as well. That is no floor
// of the figure, but it tells how much of the application's start-up is the
// font system's first use (fontconfig reads its configuration and caches the
// first time any text is laid out), which an empty window never pays.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(458, 282);
    if (argc >= 2 && std::strcmp(argv[1], "--label") == 0)
        (new QLabel(QStringLiteral("Dravelin"), &window))->move(8, 8);
    window.show();
    return QApplication::exec();
}
