#pragma once
// One format tile of the share sheet, as the sheet shows it.

#include "screens/share/shareformats.h"

#include <QString>
#include <QtQmlIntegration>

struct ShareFormatOption {
    Q_GADGET
    QML_VALUE_TYPE(shareFormatOption)
    // A ShareFormats::Format; read as a number, which QML compares with the enum.
    Q_PROPERTY(int format READ formatValue)
    // The card's logical size and its width over its height.
    Q_PROPERTY(double cardWidth MEMBER cardWidth)
    Q_PROPERTY(double cardHeight MEMBER cardHeight)
    Q_PROPERTY(double aspect MEMBER aspect)
    Q_PROPERTY(QString ratioLabel MEMBER ratioLabel)
    Q_PROPERTY(QString nameLabel MEMBER nameLabel)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    ShareFormats::Format format = ShareFormats::Story;
    double cardWidth = 0;
    double cardHeight = 0;
    double aspect = 1;
    QString ratioLabel;
    QString nameLabel;
    bool selected = false;
    [[nodiscard]] int formatValue() const { return format; }
    friend bool operator==(const ShareFormatOption&, const ShareFormatOption&) = default;
};
