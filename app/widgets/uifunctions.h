#pragma once
// Stateless helpers for QML, each a thin call into tested C++:
// `Ui.formatElapsed(ms)`, `Ui.daysLabel(days)`, `Ui.countLabel(n, "step")`, ...

#include "data/catalog.h"
#include "utils/textformat.h"
#include "widgets/viewlogic.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration>

class UiFunctions : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ui)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static QString formatElapsed(double ms) {
        return ::formatElapsed(std::chrono::milliseconds(qint64(ms)));
    }
    Q_INVOKABLE [[nodiscard]] static QString daysLabel(int daysLeft) { return ::daysLabel(daysLeft); }
    Q_INVOKABLE [[nodiscard]] static QString countLabel(int count, const QString& noun) {
        return ViewLogic::countLabel(count, noun);
    }
    Q_INVOKABLE [[nodiscard]] static QColor buttonPillColor(const QColor& fill, bool enabled) {
        return ViewLogic::buttonPillColor(fill, enabled);
    }
    Q_INVOKABLE [[nodiscard]] static double fallbackLetterSize(double height) {
        return ViewLogic::fallbackLetterSize(height);
    }
    Q_INVOKABLE [[nodiscard]] static QString avatarLetter(const QString& name) { return ViewLogic::avatarLetter(name); }
    Q_INVOKABLE [[nodiscard]] static double sheetSnap(double extent, double velocity, const QVariantList& sizes) {
        QList<double> s;
        for (const QVariant& v : sizes)
            s.append(v.toDouble());
        return ViewLogic::sheetSnap(extent, velocity, s);
    }
    Q_INVOKABLE [[nodiscard]] static QColor withAlpha(const QColor& color, double alpha) {
        QColor c = color;
        c.setAlphaF(float(alpha));
        return c;
    }
    Q_INVOKABLE [[nodiscard]] static QString ingredientImageUrl(const QString& name) { return ::ingredientImageUrl(name); }
    Q_INVOKABLE [[nodiscard]] static int staggerDelay(int index, int baseMs, int stepMs) {
        return ViewLogic::staggerDelay(index, baseMs, stepMs);
    }
};
