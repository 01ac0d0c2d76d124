#pragma once
// One folder as the picture dialog lists it: its folders, then the files a
// name filter lets through, each group sorted by name as people count ("IMG_2"
// before "IMG_10"), hidden entries left out. A folder is read on a worker
// thread, so one of many thousand files never holds up the UI; a folder asked
// for meanwhile wins over the one still being read.
//
// Links are listed as what they lead to (a folder, a picture) under their own
// names, and a folder opened through a link keeps the link's path, so going up
// goes back where the user came from. A link that leads nowhere, a device, a
// pipe or a socket is not listed: reading it could wait forever. A folder that
// cannot be opened (not there, not a folder, not readable, a loop of links)
// reads as `Unreadable`, with no rows.
//
// A folder is read once it is set up (made by QML: once its properties are
// all set; else once its folder or filters are set) and again on every change.

#include <QAbstractListModel>
#include <QDateTime>
#include <QFutureWatcher>
#include <QList>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration>

// One entry of a folder, read on the worker.
struct FolderEntry {
    QString name; // as shown: a byte that is no UTF-8 as U+FFFD
    QString path;
    QByteArray nativePath; // the bytes the system names it by
    bool folder = false;
    qint64 size = 0;
    QDateTime modified;
};

// What reading a folder came to.
struct FolderListing {
    bool readable = false;
    QList<FolderEntry> entries; // folders first, then files, each by name
};

namespace PictureFolder {
// Reads `path`, its files matched by `globs` (case-sensitive, as written). Blocks.
[[nodiscard]] FolderListing list(const QString& path, const QStringList& globs);
// "IMG_2" before "IMG_10", "apple" before "Banana": runs of digits by value,
// letters regardless of case.
[[nodiscard]] bool nameLess(const QString& a, const QString& b);
// A dialog's filter "Images (*.png *.jpg)": its label ("Images") and its globs.
[[nodiscard]] QString filterLabel(const QString& filter);
[[nodiscard]] QStringList filterGlobs(const QString& filter);
// What a file's row says under its name: "2.1 MB · 3 Mar 2024".
[[nodiscard]] QString fileDetails(qint64 size, const QDate& modified);
// The file name a name typed to save under comes to: without the spaces
// round it, with `suffix` (".png") added unless it ends in it in any letter
// case; empty when it names no file of a folder ("", ".", "..", a "/" in it).
[[nodiscard]] QString savedName(const QString& typed, const QString& suffix);
} // namespace PictureFolder

class PictureFolderModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The folder listed, a local path. Starts at the user's pictures folder (or
    // home, where there is none).
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    // The dialog's filters ("Images (*.[jJ][pP][gG] …)"); the first one applies.
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    // The first filter's label: "Images".
    Q_PROPERTY(QString filterLabel READ filterLabel NOTIFY nameFiltersChanged)
    // The folder's own name ("Pictures"; "/" for the root).
    Q_PROPERTY(QString folderName READ folderName NOTIFY folderChanged)
    // The folder above and its own name, or empty at the root.
    Q_PROPERTY(QString parentFolder READ parentFolder NOTIFY folderChanged)
    Q_PROPERTY(QString parentName READ parentName NOTIFY folderChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY statusChanged)

public:
    enum class Status { Loading, Ready, Unreadable };
    Q_ENUM(Status)
    enum Role { NameRole = Qt::UserRole + 1, PathRole, UrlRole, FolderRole, DetailsRole, SpokenNameRole };

    explicit PictureFolderModel(QObject* parent = nullptr);
    ~PictureFolderModel() override;

    [[nodiscard]] QString folder() const { return m_folder; }
    void setFolder(const QString& folder);
    [[nodiscard]] QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList& filters);
    [[nodiscard]] QString filterLabel() const;
    [[nodiscard]] QString folderName() const;
    [[nodiscard]] QString parentFolder() const;
    [[nodiscard]] QString parentName() const;
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] int count() const { return int(m_entries.size()); }

    // For saving. Opens the folder of `file` (a local file URL) and answers
    // the file's name.
    Q_INVOKABLE QString openFolderOf(const QUrl& file);
    // The name a typed name comes to (PictureFolder::savedName), empty when none.
    Q_INVOKABLE [[nodiscard]] QString savedName(const QString& typed, const QString& suffix) const;
    // The file `name` in the folder: one listed under that name by its own
    // bytes, so that a name that is not UTF-8 is the file replaced.
    Q_INVOKABLE [[nodiscard]] QUrl fileUrl(const QString& name) const;
    // Whether anything is at `file` already, for a save to replace.
    Q_INVOKABLE [[nodiscard]] bool holds(const QUrl& file) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void folderChanged();
    void nameFiltersChanged();
    void statusChanged();

private:
    void reload();

    QString m_folder;
    QStringList m_nameFilters;
    bool m_complete = true;
    Status m_status = Status::Loading;
    QList<FolderEntry> m_entries;
    // The worker's answer; a new folder sets a new future, and the one before
    // no longer answers.
    QFutureWatcher<FolderListing> m_reading;
};
