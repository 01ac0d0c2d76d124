#include "apprig.h"

#include "data/catalog.h"
#include "services/config.h"

#include "awaittask.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

void AppRig::useRecipes(const QByteArray& recipes) {
    const QString config = QString::fromLatin1(Config::assetPath);
    assets.put(config, ResourceAssetBundle().load(config));
    assets.put(QString::fromLatin1(Catalog::assetPath), recipes);
}

void AppRig::start(Doubles doubles) {
    const PlatformSeams p = platform.seams();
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
    screen = nullptr;
}

int runScreenBenchmarks(int argc, char** argv, void (*prepare)()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
