#pragma once
// The user's own folders, where a dialog of files starts.

#include <QString>

// The user's pictures folder when there is one, else their home: a place to
// start that is there, since a home need not have a Pictures folder.
[[nodiscard]] QString picturesFolder();
