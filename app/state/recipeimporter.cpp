#include "state/recipeimporter.h"

#include "data/catalog.h"
#include "platform/appdirectories.h"
#include "platform/imagepicker.h"
#include "services/mediatype.h"
#include "state/recipecatalog.h"
#include "state/savedcontroller.h"

#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

using strictjson::Json;

namespace ImportedRecipeFiles {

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

} // namespace ImportedRecipeFiles

namespace {

struct ReadPhoto {
    std::optional<UploadPhoto> photo;
    QString error;
};

// Off the UI thread.
ReadPhoto readAndEncode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {std::nullopt, QStringLiteral("The photo is empty.")};
    return {UploadPhoto{QString::fromLatin1(bytes.toBase64()), photoMediaType(bytes, path)}, {}};
}

// Off the UI thread: the copy, replacing a leftover of an earlier run.
bool copyReplacing(const QString& source, const QString& folder, const QString& target) {
    if (!QDir().mkpath(folder))
        return false;
    if (QFile::exists(target) && !QFile::remove(target))
        return false;
    return QFile::copy(source, target);
}

} // namespace

RecipeImporter::RecipeImporter(RecipeImportService& service, RecipeCatalog& catalog, SavedController& saved,
                               const AppDirectories& directories, ImagePicker& picker, QObject* parent)
    : QObject(parent), m_service(service), m_catalog(catalog), m_saved(saved), m_directories(directories),
      m_picker(picker) {}

void RecipeImporter::pickPhoto() { pick(); }

QCoro::Task<> RecipeImporter::pick() {
    QPointer<RecipeImporter> self(this);
    std::optional<QString> picked;
    bool failed = false;
    try {
        picked = co_await m_picker.pickImage();
    } catch (const ImagePickError& e) {
        // The user reads plain words; the reader's own are for the log.
        qDebug().noquote() << QStringLiteral("[import] the chosen photo cannot be read: ") +
                                  QString::fromUtf8(e.what());
        failed = true;
    }
    if (!self)
        co_return;
    if (failed)
        emit pickFailed();
    else if (picked)
        emit photoPicked(*picked);
}

QString RecipeImporter::imagesFolder() const {
    return QDir(m_directories.documentsPath()).filePath(QStringLiteral("imported_images"));
}

bool RecipeImporter::isTemporaryFile(const QString& path) const {
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(m_directories.temporaryPath()).canonicalFilePath();
    return !file.isEmpty() && !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

QCoro::Task<QString> RecipeImporter::fitTakenPhoto(QString taken) const {
    std::exception_ptr failure;
    QString fitted;
    try {
        fitted = co_await PickedImage::reencode(taken, m_directories.temporaryPath());
    } catch (...) {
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
    recipe["id"] = strictjson::toStd(id);
    stripImageUrls(recipe);

    QString copied;
    if (imagePath && isPlainFileName(id)) {
        const QString folder = imagesFolder();
        const QString target = QDir(folder).filePath(id + QLatin1Char('.') + photoExtension(*imagePath));
        if (co_await QtConcurrent::run(copyReplacing, *imagePath, folder, target)) {
            copied = target;
            recipe["imageUrl"] = strictjson::toStd(target);
        }
    }
    std::optional<Recipe> added;
    std::exception_ptr failure;
    try {
        added = co_await m_catalog.storeImported(std::move(recipe));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (!copied.isEmpty())
            QFile::remove(copied);
        std::rethrow_exception(failure);
    }
    m_saved.add(added->id);
    co_return *added;
}
