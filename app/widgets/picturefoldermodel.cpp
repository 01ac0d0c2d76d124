#include "widgets/picturefoldermodel.h"

#include "platform/userfolders.h"
#include "widgets/calendarrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <dirent.h>

namespace PictureFolder {

namespace {

// Whether the folder opens for reading. QFileInfo answers from the permission
// bits, which neither tell a loop of links nor hold for every user alike.
bool opens(const QString& path) {
    DIR* handle = ::opendir(QFile::encodeName(path).constData());
    if (!handle)
        return false;
    ::closedir(handle);
    return true;
}

} // namespace

FolderListing list(const QString& path, const QStringList& globs) {
    FolderListing listing;
    if (path.isEmpty() || !opens(path))
        return listing;
    listing.readable = true;
    // All folders whatever the filter; no devices, pipes, sockets or dangling
    // links (those are "system" entries); no hidden ones.
    const QFileInfoList infos =
        QDir(path).entryInfoList(globs, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    for (const QFileInfo& info : infos) {
        if (info.isDir())
            listing.entries.append({info.fileName(), info.filePath(), true, 0, {}});
        else if (info.isFile())
            listing.entries.append({info.fileName(), info.filePath(), false, info.size(), info.lastModified()});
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
    return QUrl::fromLocalFile(QDir(m_folder).filePath(name));
}

bool PictureFolderModel::holds(const QUrl& file) const {
    const QFileInfo info(file.toLocalFile());
    return info.exists() || info.isSymLink();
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
        return QUrl::fromLocalFile(entry.path);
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
