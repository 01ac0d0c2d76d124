#pragma once
// A recipe of the plan as the "What's next?" sheet lists it.

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration>

struct WhatsNextItem {
    Q_GADGET
    QML_VALUE_TYPE(whatsNextItem)
    Q_PROPERTY(QString recipeId MEMBER recipeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString fallbackLetter MEMBER fallbackLetter)
    Q_PROPERTY(QString portionsText MEMBER portionsText)

public:
    QString recipeId;
    QString name;
    QString imageUrl;
    QString fallbackLetter;
    QString portionsText; // "2 portions"

    friend bool operator==(const WhatsNextItem&, const WhatsNextItem&) = default;
};

Q_DECLARE_METATYPE(WhatsNextItem)
