/*
 * Turns app actions into an event name with key and value properties, and funnels them through the
 * three-argument track, which hands one property list to the SDK and prints another. The wrappers
 * such as recipeView only fix the names and build the list. m_enabled is the switch they share: it
 * starts false and is set when init completes, so events tracked before that are printed but
 * neither sent nor queued for later. textForm renders values for the printed line and for the
 * onboarding answer.
 */
#include "analytics.h"

#include "services/config.h"

#include <QDebug>
#include <QLocale>

#include <cmath>

Analytics::Analytics(const Config& config, AnalyticsSdk& sdk, QObject* parent)
    : QObject(parent), m_config(config), m_sdk(sdk) {}

QCoro::Task<> Analytics::init() {
    const QString token = m_config.value(QStringLiteral("MIXPANEL_TOKEN"));
    // An empty token ends the start before the SDK is touched, so m_enabled keeps its initial
    // false.
    if (token.isEmpty()) {
        qDebug().noquote() << QStringLiteral("[analytics] MIXPANEL_TOKEN not set — tracking disabled");
        co_return;
    }
    try {
        co_await m_sdk.initialize(token, true, false);
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("[analytics] initialisation failed: ") + QString::fromUtf8(e.what()) +
                                  QStringLiteral(" — tracking disabled");
        co_return;
    }
    // Reached only when initialize finished without throwing. Setting the flag before the await
    // would let track call an SDK that is still starting.
    m_enabled = true;
    qDebug().noquote() << QStringLiteral("[analytics] Mixpanel initialised");
}

// Works recursively: containers format their elements through this same function, so a double
// inside a list inside a map gets the same treatment as one at the top.
QString Analytics::textForm(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // The shortest digits that read back as the same double: 0.1 gives "0.1" and 2.0 gives
        // "2", which the next step turns into "2.0".
        QString text = QString::number(d, 'g', QLocale::FloatingPointShortest);
        // Infinity and NaN have neither a point nor an exponent in every spelling, so without the
        // isfinite test "inf" would become "inf.0". Text with an exponent, such as "1e+30", is
        // left as it is.
        if (std::isfinite(d) && !text.contains(u'.') && !text.contains(u'e'))
            text += QStringLiteral(".0");
        return text;
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QStringList parts;
        // toList also converts a string list, which is why both list types share this loop. A list
        // of 1.0 and true comes out as "[1.0, true]".
        for (const QVariant& element : value.toList())
            parts.append(textForm(element));
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    case QMetaType::QVariantMap: {
        QStringList parts;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts.append(it.key() + QStringLiteral(": ") + textForm(it.value()));
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    default:
        // Tested before toString, which would turn an invalid value into empty text instead of
        // "null". Strings and integers pass on to toString, so the integer 3 stays "3".
        if (!value.isValid() || value.isNull())
            return QStringLiteral("null");
        return value.toString();
    }
}

void Analytics::track(const QString& event, const AnalyticsProperties& properties) {
    track(event, properties, properties);
}

void Analytics::track(const QString& event, const AnalyticsProperties& sent, const AnalyticsProperties& logged) {
    if (m_enabled) {
        // The SDK call has its own try block so that the log line below is still written when it
        // throws.
        try {
            m_sdk.track(event, sent);
        } catch (const std::exception&) {
            // Tracking never fails for its caller.
        }
    }
    QString line = QStringLiteral("[analytics] ") + event + u' ';
    // An event without properties gets no braces. With them, tabView("plan") prints "[analytics]
    // tab_view {tab: plan}", the properties in list order.
    if (!logged.empty()) {
        QStringList parts;
        for (const auto& [key, value] : logged)
            parts.append(key + QStringLiteral(": ") + textForm(value));
        line += u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    qDebug().noquote() << line;
}

void Analytics::trackEvent(const QString& event, const QVariantMap& properties) {
    AnalyticsProperties list;
    // The map is copied into the list form that track takes; iteration follows the keys, so "b"
    // added before "a" still comes out second.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        list.emplace_back(it.key(), it.value());
    track(event, list);
}

void Analytics::tabView(const QString& tab) { track(QStringLiteral("tab_view"), {{QStringLiteral("tab"), tab}}); }

void Analytics::onboardingScreen(const QString& screen) {
    track(QStringLiteral("onboarding_screen_view"), {{QStringLiteral("screen"), screen}});
}

void Analytics::onboardingAnswer(const QString& screen, const QVariant& answer) {
    // The answer becomes text before it is sent, so the SDK receives one string whatever type QML
    // passed: a list of vegan and nut free arrives as "[vegan, nut free]". Logging runs textForm
    // on that string again, which leaves it unchanged.
    track(QStringLiteral("onboarding_answer"),
          {{QStringLiteral("screen"), screen}, {QStringLiteral("answer"), textForm(answer)}});
}

void Analytics::onboardingComplete() { track(QStringLiteral("onboarding_complete")); }

void Analytics::recipeView(const QString& recipeId, const QString& recipeName) {
    track(QStringLiteral("recipe_view"),
          {{QStringLiteral("recipe_id"), recipeId}, {QStringLiteral("recipe_name"), recipeName}});
}

void Analytics::recipeSaved(const QString& recipeId, const QString& recipeName) {
    track(QStringLiteral("recipe_saved"),
          {{QStringLiteral("recipe_id"), recipeId}, {QStringLiteral("recipe_name"), recipeName}});
}

void Analytics::recipeAddedToPlan(const QString& recipeId, const QString& recipeName, int portions) {
    track(QStringLiteral("recipe_added_to_plan"), {{QStringLiteral("recipe_id"), recipeId},
                                                   {QStringLiteral("recipe_name"), recipeName},
                                                   {QStringLiteral("portions"), portions}});
}

void Analytics::recipeRemovedFromPlan(const QString& recipeId) {
    track(QStringLiteral("recipe_removed_from_plan"), {{QStringLiteral("recipe_id"), recipeId}});
}

void Analytics::mixStarted(int recipeCount) {
    track(QStringLiteral("backend_mix_started"), {{QStringLiteral("recipe_count"), recipeCount}});
}

void Analytics::mixSuccess(int recipeCount) {
    track(QStringLiteral("backend_mix_success"), {{QStringLiteral("recipe_count"), recipeCount}});
}

void Analytics::mixError(const QString& code, int recipeCount) {
    track(QStringLiteral("backend_mix_error"),
          {{QStringLiteral("code"), code}, {QStringLiteral("recipe_count"), recipeCount}});
}

void Analytics::recognizeStarted() { track(QStringLiteral("backend_recognize_started")); }

void Analytics::recognizeSuccess(int itemCount) {
    track(QStringLiteral("backend_recognize_success"), {{QStringLiteral("item_count"), itemCount}});
}

void Analytics::barcodeLooked(bool found) {
    track(QStringLiteral("backend_barcode_lookup"), {{QStringLiteral("found"), found}});
}

void Analytics::feedbackSubmitted(const QString& text) {
    // Both lists use this one key, so the printed line keeps the shape of the sent event and
    // differs only in the value.
    const QString key = QStringLiteral("text");
    track(QStringLiteral("feedback_submitted"), {{key, text}}, {{key, QStringLiteral("<withheld>")}});
}
