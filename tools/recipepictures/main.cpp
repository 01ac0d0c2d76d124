// Draws the recipe pictures the app bundles: for every row of the recipe emoji
// table, its emoji of the Noto set composed on a transparent square, written as
// an optimised PNG under the row's file name. Run by the build.
//
//   recipepictures --emoji <folder of icons.json, chars.json> --out <folder> --size <pixels>

#include "notoemojiset.h"
#include "picturecomposer.h"
#include "recipeemoji.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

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
        const QImage picture = composePicture(row.arrangement, svgs, size);

        QSaveFile file(out.filePath(QString::fromLatin1(row.picture)));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
        QImageWriter writer(&file, "png");
        writer.setQuality(0); // the PNG writer's strongest compression
        if (!writer.write(picture) || !file.commit())
            throw std::runtime_error("cannot write " + file.fileName().toStdString() + ": " +
                                     writer.errorString().toStdString());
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
    parser.addOptions({emoji, out, size});
    parser.process(app);

    bool sizeOk = false;
    const int side = parser.value(size).toInt(&sizeOk);
    if (!parser.isSet(emoji) || !parser.isSet(out) || !sizeOk || side < 16) {
        std::fprintf(stderr, "recipepictures: --emoji, --out and a --size of at least 16 are needed\n");
        return 2;
    }
    try {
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
