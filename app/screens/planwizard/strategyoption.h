#pragma once
// One of the two ways to cook the plan on the wizard's last step, with its
// time estimate and whether it is chosen or shows its details.

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct StrategyOption {
    Q_GADGET
    QML_VALUE_TYPE(strategyOption)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool expanded MEMBER expanded)
    Q_PROPERTY(QString detailsLabel MEMBER detailsLabel)

public:
    QString key; // the strategy's name: "classic" or "optimized"
    QString title;
    QString subtitle;
    QString time;   // "~39m", "~27m–33m"
    QString detail; // empty when there is none
    bool selected = false;
    bool expanded = false;
    QString detailsLabel; // "Show details" or "Hide details"

    friend bool operator==(const StrategyOption&, const StrategyOption&) = default;
};

Q_DECLARE_METATYPE(StrategyOption)
