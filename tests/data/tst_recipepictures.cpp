// The recipe pictures the build draws: every picture the picture table, the
// fallback list and the built-in recipes name is bundled, decodes, is square,
// transparent around the dish and not cut at an edge; and the emoji table has a
// row for every recipe the app ships, drawing that recipe's own picture.

#include "data/catalog.h"
#include "data/picturetables.h"
#include "recipeemoji.h"
#include "widgets/imagesourcepolicy.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTest>

using namespace strictjson;

namespace {

// The recipes of the bundled asset, as the catalog reads them.
QList<Recipe> assetRecipes() {
    QFile file(QStringLiteral(":/") + QLatin1String(Catalog::assetPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Json array = parse(file.readAll());
    QList<Recipe> recipes;
    for (std::size_t i = 0; i < array.size(); ++i)
        recipes.append(Recipe::fromJson(array.at(i), int(i)));
    return recipes;
}

QList<Recipe> shippedRecipes() { return Catalog::originalRecipes() + assetRecipes(); }

QString fileName(const QString& path) { return path.section(QLatin1Char('/'), -1); }

} // namespace

class TestRecipePictures : public QObject {
    Q_OBJECT

private slots:
    void bundledAndDrawn_data() {
        QTest::addColumn<QString>("path");
        QSet<QString> paths;
        for (const QString& id : recipePictureIds())
            paths.insert(*recipePicture(id));
        for (int i = 0; i < 4; ++i)
            paths.insert(fallbackRecipePicture(i));
        for (const Recipe& recipe : Catalog::originalRecipes())
            paths.insert(recipe.imageUrl.value_or(QString()));
        QCOMPARE(paths.size(), 43); // 39 of the table, the 4 built-in ones that are also the fallbacks
        for (const QString& path : std::as_const(paths))
            QTest::newRow(qPrintable(fileName(path))) << path;
    }
    void bundledAndDrawn() {
        QFETCH(QString, path);
        // As a picture item resolves it.
        const std::optional<QUrl> url = resolveImageSource(path, QString());
        QVERIFY(url);
        QImageReader reader(QLatin1Char(':') + url->path());
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY2(image.width() >= 560, "twice the recipe detail's cut-out at least");
        QVERIFY(image.hasAlphaChannel());

        // A cut-out: the edge is clear all round (no emoji cut off), the middle is not.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        const int last = argb.width() - 1;
        for (int i = 0; i <= last; ++i) {
            for (const QPoint& p : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)}) {
                if (qAlpha(argb.pixel(p)) != 0)
                    QFAIL(qPrintable(
                        QStringLiteral("%1: drawn up to the edge at %2,%3").arg(path).arg(p.x()).arg(p.y())));
            }
        }
        QVERIFY(qAlpha(argb.pixel(argb.width() / 2, argb.height() / 2)) > 0);
    }

    // A recipe added to the asset (or built in) needs its row: the failure names it.
    void everyShippedRecipeHasItsEmoji() {
        const QList<Recipe> recipes = shippedRecipes();
        QCOMPARE(recipes.size(), 43);
        QStringList missing;
        QStringList mismatched;
        for (const Recipe& recipe : recipes) {
            const RecipeEmoji* row = recipeEmojiFor(recipe.id);
            if (!row) {
                missing.append(recipe.id);
                continue;
            }
            const QString picture = fileName(recipe.imageUrl.value_or(QString()));
            if (picture != QLatin1String(row->picture))
                mismatched.append(recipe.id + " shows " + picture + ", the row draws " + row->picture);
            QCOMPARE(row->emojiCount(), emojiCountOf(row->arrangement));
        }
        QVERIFY2(missing.isEmpty(), qPrintable("no emoji row for: " + missing.join(", ")));
        QVERIFY2(mismatched.isEmpty(), qPrintable(mismatched.join("; ")));
    }

    // And no row is left over from a recipe that is gone, or drawn twice.
    void everyRowIsAShippedRecipe() {
        QSet<QString> ids;
        for (const Recipe& recipe : shippedRecipes())
            ids.insert(recipe.id);
        QSet<QString> rows;
        for (const RecipeEmoji& row : recipeEmojiTable()) {
            QVERIFY2(ids.contains(QLatin1String(row.recipeId)), row.recipeId);
            QVERIFY2(!rows.contains(QLatin1String(row.picture)), row.picture);
            rows.insert(QLatin1String(row.picture));
        }
    }
};

QTEST_GUILESS_MAIN(TestRecipePictures)
#include "tst_recipepictures.moc"
