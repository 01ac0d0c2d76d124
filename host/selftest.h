#pragma once
// --self-test: start the app offscreen on fresh files, wait for the first
// frame, then walk through the whole shell (leave onboarding, visit every
// tab) and exit: 0 when QML reported no error or warning, 1 otherwise. Prints
// on stderr the time to the first frame, to the first frame with content (the
// root router shows onboarding or the shell, named on the line, with the peak
// memory then) and the peak memory at the end.
//
// --self-test=<folder> runs it on the files in that folder instead (made when
// missing, kept afterwards): a second run on the same folder is a later start,
// which opens on the shell.

#include <QString>

class LarderlyApp;
class QElapsedTimer;
class QQuickView;

namespace SelfTest {
[[nodiscard]] bool requested(int argc, char* argv[]);
// The folder given with --self-test=<folder>; empty for fresh files.
[[nodiscard]] QString dataFolder(int argc, char* argv[]);
void arm(QQuickView& view, LarderlyApp& app, const QElapsedTimer& sinceStart);
} // namespace SelfTest
