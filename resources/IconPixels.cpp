// Build tool: writes a picture's pixels the way the program holds them in
// memory (32-bit ARGB, not premultiplied, rows top to bottom, no padding,
// this machine's byte order). The program's icon is kept in this form so
// that nothing has to be decoded while the program starts, and nothing
// converted either: it is the form the X window icon property is sent in.
//
//   sferandi_icon_pixels PICTURE OUTPUT
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE OUTPUT\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    // 32-bit rows are never padded: the image is one block of pixels.
    const qint64 size = pixels.sizeInBytes();
    if (output.write(reinterpret_cast<const char*>(pixels.constBits()), size) != size) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return output.flush() ? 0 : 1;
}
