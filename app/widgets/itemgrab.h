#pragma once
// Grabs of items into pictures, held until the scene graph is done with them.
//
// A grab is worked on by its window's render thread, which with the threaded
// render loop runs beside the UI thread: from the next frame until it reports
// ready, that thread uses the grab result and a texture it hangs on it. Freed
// on the UI thread meanwhile (its asker gone with a page that closed at once),
// the result is pulled from under the render thread: a crash there, a render
// thread stuck posting to a deleted object, or a UI thread waiting for it.
// So every grab taken here is also held by its window until it reports ready,
// and let go from the event loop afterwards (never inside its own ready
// signal), or when the window goes, whose render thread is stopped by then.
// The asker keeps its own reference only as long as it cares.

#include <QSharedPointer>
#include <QSize>

class QQuickItem;
class QQuickItemGrabResult;

namespace ItemGrab {

// Starts a grab of `item` at `size` pixels; null when it cannot start (no
// window, a window not shown, an empty size), as QQuickItem::grabToImage.
[[nodiscard]] QSharedPointer<QQuickItemGrabResult> start(QQuickItem* item, QSize size);

} // namespace ItemGrab
