// Grabs of items: the window holds each one until it has reported ready (the
// render thread works on it until then, whoever asked for it), lets it go from
// the event loop afterwards, and lets go of the ones still pending when it goes.

#include "widgets/itemgrab.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A window showing one plain coloured item to grab.
struct Scene {
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QQuickItem* item = nullptr;

    Scene() {
        window->resize(120, 80);
        window->setColor(QColor(0x20, 0x60, 0xa0));
        item = new QQuickItem(window->contentItem());
        item->setSize(QSizeF(100, 60));
        item->setFlag(QQuickItem::ItemHasContents);
    }
};

} // namespace

class TestItemGrab : public QObject {
    Q_OBJECT

private slots:
    // The asker lets go at once (its page closed): the grab still arrives,
    // and is freed once it has.
    void heldUntilReady() {
        Scene scene;
        scene.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));
        QSharedPointer<QQuickItemGrabResult> result = ItemGrab::start(scene.item, QSize(50, 30));
        QVERIFY(result);
        const QWeakPointer<QQuickItemGrabResult> held = result;
        QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
        QImage picture;
        connect(result.data(), &QQuickItemGrabResult::ready, this, [&] { picture = held.toStrongRef()->image(); });
        result.reset();
        QVERIFY2(!held.isNull(), "the render thread's grab went with its asker");
        QVERIFY(ready.wait());
        QCOMPARE(picture.size(), QSize(50, 30));
        QTRY_VERIFY(held.isNull());
    }

    // A window that goes before the grab is drawn never reports it ready: the
    // grab goes with it, not later and not never.
    void releasedWithTheWindow() {
        Scene scene;
        scene.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));
        QWeakPointer<QQuickItemGrabResult> held = ItemGrab::start(scene.item, QSize(50, 30));
        QVERIFY(!held.isNull());
        scene.window.reset();
        QVERIFY(held.isNull());
    }
};

QTEST_MAIN(TestItemGrab)
#include "tst_itemgrab.moc"
