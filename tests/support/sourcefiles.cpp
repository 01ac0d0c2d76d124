/*
 * Lists and reads files under the folder that LARDERLY_SOURCE_DIR names; `below` returns paths
 * relative to it, so each can go straight to `read`.
 */
#include "sourcefiles.h"

#include <QDirIterator>
#include <QFile>

namespace SourceFiles {

QString root() { return qEnvironmentVariable("LARDERLY_SOURCE_DIR"); }

QStringList below(const QString& folder, const QStringList& patterns) {
    const QString top = root();
    QStringList out;
    QDirIterator it(top + '/' + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(top.size() + 1);
    // QDirIterator promises no order; sorting keeps the result stable between runs.
    out.sort();
    return out;
}

QString read(const QString& path) {
    QFile f(root() + '/' + path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace SourceFiles
