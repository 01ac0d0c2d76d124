#pragma once
// --self-test: load the whole UI offscreen, wait for the first frame and exit.

class QQuickView;
class QElapsedTimer;

namespace SelfTest {
// Arms the view so that the process exits after the first frame: 0 when QML
// loaded without errors or warnings, 1 otherwise. Prints the time to the first
// frame on stderr.
void arm(QQuickView& view, const QElapsedTimer& sinceStart);
} // namespace SelfTest
