#include "qmltestscope.h"

#include "appstate.h"
#include "awaittask.h"
#include "platform/appdirectories.h"

#include <QQmlEngine>

QmlTestScope::QmlTestScope(QObject* parent) : QObject(parent), m_platform(m_root.path()) {
    const PlatformSeams p = m_platform.seams();
    m_app = std::make_unique<LarderlyApp>(PlatformSeams{p.directories, p.assets, clock, p.preferences, notifications,
                                                        p.analytics, p.channels, haptics, p.http, p.share, clipboard,
                                                        storeReview, urls});
}

QmlTestScope::~QmlTestScope() = default;

void QmlTestScope::publish(QQmlEngine& engine) {
    awaitTask(m_app->start());
    m_app->createState(engine);
    engine.setProperty("_larderly_test_scope", QVariant::fromValue(static_cast<QObject*>(this)));
}

AppState& QmlTestScope::state() const { return *m_app->state(); }

QString QmlTestScope::documentsPath() const { return m_platform.seams().directories.documentsPath(); }

QString QmlTestScope::temporaryPath() const { return m_platform.seams().directories.temporaryPath(); }
