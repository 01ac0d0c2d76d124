#include "widgets/picturefoldermodel.h"

#include "platform/userfolders.h"
#include "widgets/calendarrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace PictureFolder {

namespace {

struct FolderHandle {
    DIR* dir;
    explicit FolderHandle(const QByteArray& path) : dir(::opendir(path.constData())) {}
    ~FolderHandle() {
        if (dir)
            ::closedir(dir);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
};

QDateTime modifiedAt(const struct stat& status) {
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000);
}

} // namespace

FolderListing list(const QString& path, const QStringList& globs) {
    FolderListing listing;
    if (path.isEmpty())
        return listing;
    // Read by the bytes the system names the entries by: a name that is not
    // UTF-8 is shown with U+FFFD, but a save over it must reach that file.
    // (Opening it tells a loop of links or a folder this user may not read,
    // which the permission bits do not.)
    const QByteArray folder = QFile::encodeName(path);
    const FolderHandle handle(folder);
    if (!handle.dir)
        return listing;
    listing.readable = true;
    QList<QRegularExpression> patterns;
    for (const QString& glob : globs)
        patterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob)));
    const QByteArray nativeFolder = folder.endsWith('/') ? folder : folder + '/';
    const QString shownFolder = path.endsWith(u'/') ? path : path + u'/';
    while (const dirent* entry = ::readdir(handle.dir)) {
        const QByteArray name(entry->d_name);
        // No hidden entries ("." and ".." among them).
        if (name.startsWith('.'))
            continue;
        const QByteArray native = nativeFolder + name;
        // A link is listed as what it leads to. One that leads nowhere, a
        // device, a pipe or a socket is left out: reading it could wait forever.
        struct stat status {};
        if (::stat(native.constData(), &status) != 0)
            continue;
        const QString shown = QFile::decodeName(name);
        if (S_ISDIR(status.st_mode)) {
            listing.entries.append({shown, shownFolder + shown, native, true, 0, {}});
            continue;
        }
        if (!S_ISREG(status.st_mode))
            continue;
        if (!patterns.isEmpty() &&
            std::none_of(patterns.cbegin(), patterns.cend(),
                         [&](const QRegularExpression& pattern) { return pattern.match(shown).hasMatch(); }))
            continue;
        listing.entries.append({shown, shownFolder + shown, native, false, qint64(status.st_size), modifiedAt(status)});
    }
    std::sort(listing.entries.begin(), listing.entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        if (a.folder != b.folder)
            return a.folder;
        return nameLess(a.name, b.name);
    });
    return listing;
}

bool nameLess(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            // Runs of digits by value: without their leading zeros, the longer is larger.
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a.at(endA).isDigit())
                ++endA;
            while (endB < b.size() && b.at(endB).isDigit())
                ++endB;
            QStringView runA = QStringView(a).mid(i, endA - i);
            QStringView runB = QStringView(b).mid(j, endB - j);
            while (runA.size() > 1 && runA.front() == u'0')
                runA = runA.mid(1);
            while (runB.size() > 1 && runB.front() == u'0')
                runB = runB.mid(1);
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
            if (const int order = runA.compare(runB); order != 0)
                return order < 0;
            i = endA;
            j = endB;
            continue;
        }
        const QChar x = a.at(i).toCaseFolded();
        const QChar y = b.at(j).toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    // Equal but for case or leading zeros: any fixed order.
    return a < b;
}

QString filterLabel(const QString& filter) {
    const qsizetype open = filter.indexOf(u'(');
    return (open < 0 ? filter : filter.left(open)).trimmed();
}

QStringList filterGlobs(const QString& filter) {
    const qsizetype open = filter.indexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {};
    return filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
}

QString fileDetails(qint64 size, const QDate& modified) {
    QString text = QLocale::c().formattedDataSize(size, 1, QLocale::DataSizeSIFormat);
    if (modified.isValid())
        text += QStringLiteral(" · %1 %2").arg(CalendarRules::dayAndMonth(modified)).arg(modified.year());
    return text;
}

QString savedName(const QString& typed, const QString& suffix) {
    const QString name = typed.trimmed();
    // "." and ".." are folders, and a suffix alone names nothing.
    if (name.isEmpty() || name == u"." || name == u".." || name.compare(suffix, Qt::CaseInsensitive) == 0 ||
        name.contains(u'/') || name.contains(QChar(0)))
        return {};
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name : name + suffix;
}

} // namespace PictureFolder

PictureFolderModel::PictureFolderModel(QObject* parent) : QAbstractListModel(parent) {
    m_folder = picturesFolder();
    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] {
        const FolderListing listing = m_reading.result();
        beginResetModel();
        m_entries = listing.entries;
        m_status = listing.readable ? Status::Ready : Status::Unreadable;
        endResetModel();
        emit statusChanged();
    });
}

// The worker finishes on its own; its answer goes nowhere.
PictureFolderModel::~PictureFolderModel() = default;

void PictureFolderModel::setFolder(const QString& folder) {
    const QString cleaned = QDir::cleanPath(folder);
    if (cleaned == m_folder)
        return;
    m_folder = cleaned;
    emit folderChanged();
    reload();
}

void PictureFolderModel::setNameFilters(const QStringList& filters) {
    if (filters == m_nameFilters)
        return;
    m_nameFilters = filters;
    emit nameFiltersChanged();
    reload();
}

QString PictureFolderModel::filterLabel() const {
    return m_nameFilters.isEmpty() ? QString() : PictureFolder::filterLabel(m_nameFilters.first());
}

namespace {

// A folder's own name; the root's is "/".
QString nameOf(const QString& folder) {
    const QString name = QDir(folder).dirName();
    return name.isEmpty() ? folder : name;
}

} // namespace

QString PictureFolderModel::folderName() const { return nameOf(m_folder); }

QString PictureFolderModel::parentFolder() const {
    if (m_folder.isEmpty() || QDir(m_folder).isRoot())
        return {};
    // By the path as written: up from a folder reached through a link is where the link is.
    return QDir::cleanPath(m_folder + QStringLiteral("/.."));
}

QString PictureFolderModel::parentName() const {
    const QString parent = parentFolder();
    return parent.isEmpty() ? QString() : nameOf(parent);
}

QString PictureFolderModel::openFolderOf(const QUrl& file) {
    const QFileInfo info(file.toLocalFile());
    setFolder(info.path());
    return info.fileName();
}

QString PictureFolderModel::savedName(const QString& typed, const QString& suffix) const {
    return PictureFolder::savedName(typed, suffix);
}

QUrl PictureFolderModel::fileUrl(const QString& name) const {
    // A file listed under that name is the one meant, by its own bytes.
    for (const FolderEntry& entry : m_entries)
        if (!entry.folder && entry.name == name)
            return fileUrlOf(entry.nativePath);
    return QUrl::fromLocalFile(QDir(m_folder).filePath(name));
}

bool PictureFolderModel::holds(const QUrl& file) const {
    // Anything by that name, a link to nothing too.
    struct stat status {};
    return ::lstat(nativePathOf(file).constData(), &status) == 0;
}

void PictureFolderModel::componentComplete() {
    m_complete = true;
    reload();
}

void PictureFolderModel::reload() {
    if (!m_complete)
        return;
    const QStringList globs =
        m_nameFilters.isEmpty() ? QStringList() : PictureFolder::filterGlobs(m_nameFilters.first());
    beginResetModel();
    m_entries.clear();
    m_status = Status::Loading;
    endResetModel();
    emit statusChanged();
    // A folder still being read is left to finish; its answer goes nowhere.
    m_reading.setFuture(QtConcurrent::run(PictureFolder::list, m_folder, globs));
}

int PictureFolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PictureFolderModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FolderEntry& entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return entry.name;
    case PathRole:
        return entry.path;
    case UrlRole:
        return fileUrlOf(entry.nativePath);
    case FolderRole:
        return entry.folder;
    case DetailsRole:
        return entry.folder ? QString() : PictureFolder::fileDetails(entry.size, entry.modified.date());
    case SpokenNameRole:
        return entry.folder ? entry.name + QStringLiteral(", folder")
                            : entry.name + QStringLiteral(", ") +
                                  PictureFolder::fileDetails(entry.size, entry.modified.date())
                                      .replace(QStringLiteral(" · "), QStringLiteral(", "));
    default:
        return {};
    }
}

QHash<int, QByteArray> PictureFolderModel::roleNames() const {
    return {{NameRole, "name"},     {PathRole, "path"},       {UrlRole, "url"},
            {FolderRole, "folder"}, {DetailsRole, "details"}, {SpokenNameRole, "spokenName"}};
}
