// The yardstick for the start-up time: the least a Qt Widgets program does before a window of the
// splash's size is on screen. bench/opstart.sh starts it beside the real program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget venster;
    venster.resize(506, 359);
    venster.show();
    return app.exec();
}
