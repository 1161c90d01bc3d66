// Build tool: writes an XPM icon as PNG. Icon themes read PNG everywhere but
// XPM only on some desktops, and the XPM stays the reviewable source.
#include <QImage>
#include <QString>

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    const QImage image(QString::fromLocal8Bit(argv[1]));
    return !image.isNull() && image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
