// The smallest Qt Widgets program with a window, one label in it: the
// yardstick against which the program's start-up time and memory are judged.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Velra"));
    label.show();
    return QApplication::exec();
}
