#pragma once
// The project's own files, for the tests that check the sources themselves.
// LARDERLY_SOURCE_DIR names the top of the tree (the tests' environment sets it).

#include <QString>
#include <QStringList>

namespace SourceFiles {

// The top of the tree; empty when the environment does not name it.
[[nodiscard]] QString root();
// The files below `folder` (a path from the top) whose names match one of
// `patterns`, as paths from the top.
[[nodiscard]] QStringList below(const QString& folder, const QStringList& patterns);
// A file's text by its path from the top; empty when it cannot be read.
[[nodiscard]] QString read(const QString& path);

} // namespace SourceFiles
