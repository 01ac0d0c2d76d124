/*
 * Builds the app from the desktop's services with chosen ones swapped for doubles, then creates
 * single QML screens on the engine that carries its state. A screen therefore needs start() to
 * have run first. The timing loops measure each round themselves and hand the benchmark library
 * the seconds, which count only for benchmarks registered with UseManualTime.
 */
#include "apprig.h"

#include "data/catalog.h"
#include "services/config.h"

#include "awaittask.h"

#include <QElapsedTimer>

void AppRig::useRecipes(const QByteArray& recipes) {
    const QString config = QString::fromLatin1(Config::assetPath);
    // The double replaces the whole bundle, so the configuration has to be copied in for start-up
    // to find it.
    assets.put(config, ResourceAssetBundle().load(config));
    assets.put(QString::fromLatin1(Catalog::assetPath), recipes);
}

void AppRig::start(Doubles doubles) {
    const PlatformSeams p = platform.seams();
    // The casts give both branches of each choice one type, the interface, so the reference binds
    // to the chosen object itself.
    app = std::make_unique<LarderlyApp>(
        PlatformSeams{p.directories, doubles.assets ? static_cast<const AssetBundle&>(assets) : p.assets,
                      doubles.clock ? static_cast<const Clock&>(clock) : p.clock, p.preferences, p.notifications,
                      p.analytics, p.channels, p.haptics, p.http, p.share, p.clipboard, p.storeReview,
                      doubles.urls ? static_cast<UrlLauncher&>(urls) : p.urls, p.camera, p.imagePicker});
    awaitTask(app->start(), 120000);
    AppEntry::prepareEngine(engine);
    app->createState(engine);
}

ScreenView::ScreenView(QQmlEngine& engine, const char* type) : view(&engine, nullptr), component(&engine) {
    view.resize(390, 844);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    component.setData("import QtQuick\nimport Larderly\n" + QByteArray(type) + " {}", QUrl());
}

void ScreenView::show() {
    screen = qobject_cast<QQuickItem*>(component.create());
    view.setContent(QUrl(), &component, screen);
    view.show();
}

void ScreenView::open() {
    show();
    draw();
}

void ScreenView::close() {
    view.setContent(QUrl(), nullptr, nullptr);
    // The view has just deleted this item, so find() and viewModel() need another show() first.
    screen = nullptr;
}

void ScreenView::timeOpening(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        open();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        close();
    }
}

void ScreenView::timeChangeAndFrame(benchmark::State& state, const std::function<void(qsizetype round)>& change) {
    qsizetype round = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        change(round++);
        draw();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

QStringList typedAndDeleted(const QString& word) {
    QStringList texts;
    for (qsizetype n = 1; n <= word.size(); ++n)
        texts << word.left(n);
    // Starts one short of the full word so that it isn't repeated: "abc" gives a, ab, abc, ab, a
    // and the empty text. An empty word gives an empty list, which timeTyping cannot take because
    // it divides by the list's size.
    for (qsizetype n = word.size() - 1; n >= 0; --n)
        texts << word.left(n);
    return texts;
}
