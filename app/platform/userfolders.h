#pragma once
// The user's own folders, where a dialog of files starts, and the files a
// dialog names in them.

#include <QByteArray>
#include <QString>
#include <QUrl>

// The user's pictures folder when there is one, else their home: a place to
// start that is there, since a home need not have a Pictures folder.
[[nodiscard]] QString picturesFolder();

// A local file's URL from the bytes the system names it by, and back. A name
// that is not UTF-8 (a camera's, an old archive's) keeps its own bytes in the
// URL's escapes, where a QString would turn them into U+FFFD, the name of
// another file.
[[nodiscard]] QUrl fileUrlOf(const QByteArray& path);
[[nodiscard]] QByteArray nativePathOf(const QUrl& file);
