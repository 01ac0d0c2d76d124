// Draws the recipe pictures the app bundles: for every row of the recipe emoji
// table, its emoji of the Noto set composed on a transparent square, written as
// an optimised PNG under the row's file name. Run by the build, which also draws
// the app's icon with it at each size the desktop's icon theme keeps, so that
// every picture goes through the same SVG renderer.
//
//   recipepictures --emoji <folder of icons.json, chars.json> --out <folder> --size <pixels>
//   recipepictures --icon <svg file> --png <file> --size <pixels>

#include "notoemojiset.h"
#include "picturecomposer.h"
#include "recipeemoji.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

void writePng(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    QImageWriter writer(&file, "png");
    writer.setQuality(0); // the PNG writer's strongest compression
    if (!writer.write(picture) || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

void drawIcon(const QString& svgPath, const QString& pngPath, int size) {
    QFile svg(svgPath);
    if (!svg.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + svgPath.toStdString());
    const QImage picture = drawSquare(svg.readAll(), size);
    if (!QDir().mkpath(QFileInfo(pngPath).absolutePath()))
        throw std::runtime_error("cannot create the folder of " + pngPath.toStdString());
    writePng(picture, pngPath);
}

void drawAll(const NotoEmojiSet& set, const QDir& out, int size) {
    for (const RecipeEmoji& row : recipeEmojiTable()) {
        const std::string id = row.recipeId;
        if (row.emojiCount() != emojiCountOf(row.arrangement))
            throw std::runtime_error(id + ": the arrangement needs " + std::to_string(emojiCountOf(row.arrangement)) +
                                     " emoji, the row names " + std::to_string(row.emojiCount()));
        QList<QByteArray> svgs;
        for (int i = 0; i < row.emojiCount(); ++i) {
            try {
                svgs.append(set.svg(row.emoji.at(i)));
            } catch (const std::runtime_error& e) {
                throw std::runtime_error(id + ": " + e.what());
            }
        }
        writePng(composePicture(row.arrangement, svgs, size), out.filePath(QString::fromLatin1(row.picture)));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // QtSvg paints through QPainter on images only; no window system is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the bundled recipe pictures from the Noto emoji set."));
    parser.addHelpOption();
    const QCommandLineOption emoji(QStringLiteral("emoji"),
                                   QStringLiteral("Folder of the set's icons.json and chars.json."),
                                   QStringLiteral("folder"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder the pictures are written to."),
                                 QStringLiteral("folder"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Side of the pictures in pixels."),
                                  QStringLiteral("pixels"), QStringLiteral("576"));
    const QCommandLineOption icon(QStringLiteral("icon"),
                                  QStringLiteral("An SVG to draw alone on the square instead of the pictures."),
                                  QStringLiteral("file"));
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("With --icon: the PNG file written."),
                                 QStringLiteral("file"));
    parser.addOptions({emoji, out, size, icon, png});
    parser.process(app);

    bool sizeOk = false;
    const int side = parser.value(size).toInt(&sizeOk);
    const bool iconMode = parser.isSet(icon);
    if (iconMode ? !parser.isSet(png) || !sizeOk || side < 16
                 : !parser.isSet(emoji) || !parser.isSet(out) || !sizeOk || side < 16) {
        std::fprintf(stderr, "recipepictures: --emoji, --out and a --size of at least 16 are needed "
                             "(or --icon, --png and the --size)\n");
        return 2;
    }
    try {
        if (iconMode) {
            drawIcon(parser.value(icon), parser.value(png), side);
            return 0;
        }
        const NotoEmojiSet set(parser.value(emoji));
        QDir dir(parser.value(out));
        if (!dir.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + dir.path().toStdString());
        drawAll(set, dir, side);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "recipepictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
