// Build tool: writes the program's picture as a PNG of the given size, each pixel a copy of the
// nearest source pixel, so the pixel art stays sharp instead of being smoothed.
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: scale_icon SOURCE SIZE TARGET.png\n", stderr);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    bool is_number = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&is_number);
    if (source.isNull() || !is_number || size <= 0) {
        std::fprintf(stderr, "scale_icon: cannot read %s or size %s\n", argv[1], argv[2]);
        return 1;
    }
    const QImage scaled = source.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "scale_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
