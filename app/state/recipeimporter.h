#pragma once
// The recipe import as the views reach it: the backend's review and extraction,
// the picked photo read for upload, and the add to the library.
//
// Adding is one step that leaves nothing half-done. The recipe's id is taken
// first and made free (id, id-2, ...), so no built-in recipe or earlier import
// is overwritten; every picture address the backend sent is dropped (the only
// picture is our own copy of the photo); the photo is copied under that id when
// the id is a plain file name (whole or not at all, readable by the user
// alone); the catalog stores the row and only then lists the recipe; the saved
// mark follows. Any failure, a photo that cannot be copied (a full disk)
// included, removes the copied photo and fails the task with the catalog and
// the database unchanged.
//
// A run killed between the copy and the row leaves a picture no row names:
// when the importer is made, the pictures of "imported_images" that no stored
// recipe's id names are removed, off the UI thread, before any import copies.

#include "services/recipeimportservice.h"
#include "strictjson.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class AppDirectories;
class RecipeCatalog;
class SavedController;
struct Recipe;

// A photo read for upload.
struct UploadPhoto {
    QString base64;
    QString mediaType;
};

// The photo cannot be read.
class UnreadablePhoto : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The photo could not be copied beside the recipe (the disk's error).
class PhotoNotCopied : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ImportedRecipeFiles {
// The photo copy's extension: from the file name (after the last "/") after
// its last ".", lower case, when it is 1 to 5 of a-z and 0-9; else "jpg".
[[nodiscard]] QString photoExtension(const QString& path);
// Whether a recipe id may name a file: [A-Za-z0-9._-]{1,100}, not "." or "..".
[[nodiscard]] bool isPlainFileName(const QString& id);
// Drops "imageUrl" from the recipe object and from each of its steps.
void stripImageUrls(strictjson::Json& recipe);
// Removes the files of `folder` whose name before its last "." is none of
// `ids` (pictures of recipes that were never stored, and unfinished copies).
// Only regular files go, and only from a folder of the user's own that is no
// link (removeOwnFiles); else nothing is removed, with a log line.
void removePicturesWithoutRow(const QString& folder, const QSet<QString>& ids);
} // namespace ImportedRecipeFiles

class RecipeImporter : public QObject {
    Q_OBJECT

public:
    RecipeImporter(RecipeImportService& service, RecipeCatalog& catalog, SavedController& saved,
                   const AppDirectories& directories, QObject* parent = nullptr);

    [[nodiscard]] RecipeImportService& service() const { return m_service; }
    // Whether the file lies inside the app's temporary folder (links and ".."
    // resolved): the picker's and the camera's photos, which the import removes.
    [[nodiscard]] bool isTemporaryFile(const QString& path) const;
    // "imported_images" in the documents folder.
    [[nodiscard]] QString imagesFolder() const;

    // A photo the camera took, fitted as the library's are (1400 x 1400, JPEG
    // quality 82) into the temporary folder off the UI thread; the camera's own
    // file is removed. Throws ImagePickError.
    [[nodiscard]] QCoro::Task<QString> fitTakenPhoto(QString taken) const;

    // Reads and encodes the photo on a worker thread; its media type from its
    // first bytes, else its name. Throws UnreadablePhoto.
    [[nodiscard]] static QCoro::Task<UploadPhoto> readPhoto(QString path);

    // Adds the extracted recipe (with the picked photo, if any) to the catalog,
    // the database and the saved recipes; answers the recipe as listed.
    // Throws strictjson::JsonError (no text "id" or "name", a recipe that does
    // not read), PhotoNotCopied or DatabaseException (the write failed).
    [[nodiscard]] QCoro::Task<Recipe> addToLibrary(strictjson::Json recipe, std::optional<QString> imagePath);

private:
    RecipeImportService& m_service;
    RecipeCatalog& m_catalog; // lists the recipe where the views hear of it
    SavedController& m_saved;
    const AppDirectories& m_directories;
    QFuture<void> m_sweep; // the removal of pictures without a row
};
