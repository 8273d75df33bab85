// Renders the two diagrams with the drawing code and writes them out as C++ bitmaps for the window to show,
// or as PNG files for the web page to show.
//
//   render_diagrams OUTPUT.cpp
//   render_diagrams --png DIRECTORY      writes DIRECTORY/star.png and DIRECTORY/chain.png
//
// Runs during the build on the platform in QT_QPA_PLATFORM (the build sets "offscreen"), with the fonts
// installed on the building machine; the tests compare the stored bitmaps with a fresh drawing.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>
#include <utility>

#include "ui/diagram_bitmap.h"
#include "ui/diagrams.h"

namespace {

bool Fits(const QImage& image) {
    return image.format() == QImage::Format_Mono && image.width() == zelta::ui::kDiagramWidth &&
           image.height() == zelta::ui::kDiagramHeight &&
           image.bytesPerLine() == zelta::ui::kDiagramBytesPerLine && image.colorCount() == 2;
}

void Write(QTextStream& out, const char* name, const QImage& image) {
    out << "\nconst DiagramBitmap " << name << " = {\n";
    out << Qt::hex << Qt::showbase << "    {" << image.color(0) << "u, " << image.color(1) << "u},\n    {";
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        out << "\n        ";
        for (int byte = 0; byte < image.bytesPerLine(); ++byte) {
            out << static_cast<unsigned>(row[byte]) << ',';
        }
    }
    out << Qt::dec << Qt::noshowbase << "\n    },\n};\n";
}

// The web page shows the same bitmaps, one-bit PNGs with the same two colours.
int WritePngs(const QString& directoryPath, const QImage& star, const QImage& chain) {
    const QDir directory(directoryPath);
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_diagrams: cannot create %s\n", qPrintable(directoryPath));
        return 1;
    }
    for (const auto& [name, image] : {std::pair{"star.png", &star}, std::pair{"chain.png", &chain}}) {
        const QString path = directory.filePath(QString::fromLatin1(name));
        if (!image->save(path, "PNG", 0)) {
            std::fprintf(stderr, "render_diagrams: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool png = argc == 3 && QByteArray(argv[1]) == "--png";
    if (argc != 2 && !png) {
        std::fprintf(stderr, "usage: render_diagrams OUTPUT.cpp | render_diagrams --png DIRECTORY\n");
        return 2;
    }
    const QImage star = zelta::ui::StarDiagram();
    const QImage chain = zelta::ui::ChainDiagram();
    if (!Fits(star) || !Fits(chain)) {
        std::fprintf(stderr, "render_diagrams: a diagram is not a 548 x 224 two-colour bitmap\n");
        return 1;
    }
    if (png) {
        return WritePngs(QString::fromLocal8Bit(argv[2]), star, chain);
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "render_diagrams: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by render_diagrams from the diagrams' drawing code during the build.\n"
           "#include \"ui/diagram_bitmap.h\"\n\nnamespace zelta::ui {\n";
    Write(out, "kStarDiagramBitmap", star);
    Write(out, "kChainDiagramBitmap", chain);
    out << "\n}  // namespace zelta::ui\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFile::NoError ? 0 : 1;
}
