#pragma once
// --self-test: start the app offscreen on fresh files, wait for the first
// frame, then walk through the whole shell (leave onboarding, visit every
// tab) and exit: 0 when QML reported no error or warning, 1 otherwise. Prints
// on stderr the time to the first frame, to the first frame with content (the
// root router shows onboarding or the shell) and the peak memory.

class LarderlyApp;
class QElapsedTimer;
class QQuickView;

namespace SelfTest {
[[nodiscard]] bool requested(int argc, char* argv[]);
void arm(QQuickView& view, LarderlyApp& app, const QElapsedTimer& sinceStart);
} // namespace SelfTest
