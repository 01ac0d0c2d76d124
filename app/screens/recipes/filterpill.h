#pragma once
// One pill of the Recipes tab's filter row, as the row shows it.

#include <QString>
#include <QtQmlIntegration>

struct FilterPill {
    Q_GADGET
    QML_VALUE_TYPE(filterPill)
    // "all", "saved", or the tag the pill selects.
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    // Code point of a leading icon; 0 for none.
    Q_PROPERTY(int icon MEMBER icon)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString key;
    QString label;
    int icon = 0;
    bool selected = false;
    friend bool operator==(const FilterPill&, const FilterPill&) = default;
};
