/*
 * Turns a picked photo into upload data and adds an extracted recipe, with its own copy of the
 * photo, to the library. File and encoding work runs on worker threads; the coroutines wait for it
 * and turn error texts into exceptions. Construction may start a sweep of leftover pictures, which
 * addToLibrary lets finish before it copies. The recipe's id ties the parts together: it names the
 * row, the picture file and the saved mark.
 */
#include "state/recipeimporter.h"

#include "data/catalog.h"
#include "platform/appdirectories.h"
#include "platform/atomicfile.h"
#include "platform/imagepicker.h"
#include "platform/storedfiles.h"
#include "services/mediatype.h"
#include "state/recipecatalog.h"
#include "state/savedcontroller.h"

#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

using strictjson::Json;

namespace ImportedRecipeFiles {

// The folder part is cut off first, so a dot in a folder name is not taken for the extension:
// "/a.b/photo" gives "jpg", "IMG.HEIC" gives "heic", and "x.jpeg2000" gives "jpg" because eight
// characters are too many.
QString photoExtension(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QStringLiteral("jpg");
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    const QString extension = name.mid(dot + 1).toLower();
    return plain.match(extension).hasMatch() ? extension : QStringLiteral("jpg");
}

bool isPlainFileName(const QString& id) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,100}$"));
    return id != u"." && id != u".." && plain.match(id).hasMatch();
}

void stripImageUrls(Json& recipe) {
    if (!recipe.is_object())
        return;
    recipe.erase("imageUrl");
    const auto steps = recipe.find("steps");
    if (steps == recipe.end() || !steps->is_array())
        return;
    for (Json& step : *steps)
        if (step.is_object())
            step.erase("imageUrl");
}

void removePicturesWithoutRow(const QString& folder, const QSet<QString>& ids) {
    const QFileInfo info(folder);
    const Sweep sweep = removeOwnFiles(info.absolutePath(), info.absoluteFilePath(), [&ids](const QString& name) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // Cut at the last dot, as addToLibrary builds the name: "a.b.jpg" belongs to the id "a.b".
        return !ids.contains(dot < 0 ? name : name.left(dot));
    });
    if (!sweep.refused.isEmpty())
        qDebug().noquote() << QStringLiteral("[import] pictures without a recipe left in place: ") + sweep.refused;
}

} // namespace ImportedRecipeFiles

namespace {

// Holds either the photo or the reason there is none, which readPhoto throws as UnreadablePhoto.
struct ReadPhoto {
    std::optional<UploadPhoto> photo;
    QString error;
};

// Off the UI thread.
ReadPhoto readAndEncode(const QString& path) {
    const StoredFile file = readStoredFile(path, FileLimits::photo);
    if (!file.isRead())
        return {std::nullopt,
                file.outcome == StoredFile::Outcome::Missing ? QStringLiteral("The photo is gone.") : file.problem};
    if (file.bytes.isEmpty())
        return {std::nullopt, QStringLiteral("The photo is empty.")};
    return {UploadPhoto{QString::fromLatin1(file.bytes.toBase64()), photoMediaType(file.bytes, path)}, {}};
}

} // namespace

RecipeImporter::RecipeImporter(RecipeImportService& service, RecipeCatalog& catalog, SavedController& saved,
                               const AppDirectories& directories, QObject* parent)
    : QObject(parent), m_service(service), m_catalog(catalog), m_saved(saved), m_directories(directories) {
    // Without the stored ids nothing is swept, since every picture would then look like a
    // leftover.
    if (const auto& ids = m_catalog.catalog().storedImportedIds(); ids && QFileInfo::exists(imagesFolder()))
        m_sweep = QtConcurrent::run(ImportedRecipeFiles::removePicturesWithoutRow, imagesFolder(), *ids);
}

QString RecipeImporter::imagesFolder() const {
    return QDir(m_directories.documentsPath()).filePath(QStringLiteral("imported_images"));
}

bool RecipeImporter::isTemporaryFile(const QString& path) const {
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(m_directories.temporaryPath()).canonicalFilePath();
    // The added slash keeps a sibling out: "/tmp/app2/x.jpg" is not inside "/tmp/app". A path that
    // does not exist has an empty canonical form and answers false.
    return !file.isEmpty() && !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

QCoro::Task<QString> RecipeImporter::fitTakenPhoto(QString taken) const {
    std::exception_ptr failure;
    QString fitted;
    try {
        fitted = co_await PickedImage::reencode(taken, m_directories.temporaryPath());
    } catch (...) {
        // Held back rather than thrown on, so that the camera's file is removed after a failure as
        // well as after a success.
        failure = std::current_exception();
    }
    QFile::remove(taken);
    if (failure)
        std::rethrow_exception(failure);
    co_return fitted;
}

QCoro::Task<UploadPhoto> RecipeImporter::readPhoto(QString path) {
    const ReadPhoto read = co_await QtConcurrent::run(readAndEncode, path);
    if (!read.photo)
        throw UnreadablePhoto(read.error.toStdString());
    co_return *read.photo;
}

QCoro::Task<Recipe> RecipeImporter::addToLibrary(Json recipe, std::optional<QString> imagePath) {
    using namespace ImportedRecipeFiles;
    // Id and name before any file work: a recipe that cannot be added leaves no file behind.
    if (!recipe.is_object())
        throw strictjson::JsonError("recipe", "is no object");
    const QString id = m_catalog.freeId(strictjson::requireString(recipe, "id"));
    (void)strictjson::requireString(recipe, "name");
    // Written back because freeId may have changed it, for instance from "soup" to "soup-2"; the
    // row and the picture's file name must agree, or a later sweep would remove the picture.
    recipe["id"] = strictjson::toStd(id);
    stripImageUrls(recipe);

    QString copied;
    // An id such as "a/b" cannot name a file, so that recipe is added without its picture.
    if (imagePath && isPlainFileName(id)) {
        // The sweep knows just the ids stored when the importer was made, so a new recipe's
        // picture would match none of them. Once it has finished, later imports pass here without
        // waiting.
        if (m_sweep.isValid()) {
            const QFuture<void> sweep = m_sweep; // it must not take this copy for a leftover
            co_await sweep;
        }
        const QString target = QDir(imagesFolder()).filePath(id + QLatin1Char('.') + photoExtension(*imagePath));
        const QFuture<QString> copying = QtConcurrent::run(copyFileAtomically, *imagePath, target, FileLimits::photo);
        const QString error = co_await copying;
        // Thrown before the catalog is asked to store anything, so a failed copy leaves no row.
        if (!error.isEmpty())
            throw PhotoNotCopied(error.toStdString());
        copied = target;
        recipe["imageUrl"] = strictjson::toStd(target);
    }
    std::optional<Recipe> added;
    std::exception_ptr failure;
    try {
        added = co_await m_catalog.storeImported(std::move(recipe));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // No row names the copy now, and it would otherwise stay until a sweep at a later start.
        if (!copied.isEmpty())
            QFile::remove(copied);
        std::rethrow_exception(failure);
    }
    // Last, so that the saved mark names a recipe the catalog already holds; the id is taken from
    // the stored recipe.
    m_saved.add(added->id);
    co_return *added;
}
