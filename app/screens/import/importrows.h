#pragma once
// The rows of the import's review and preview pages.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

// A review question as its block shows it.
struct ImportQuestionRow {
    Q_GADGET
    QML_VALUE_TYPE(importQuestionRow)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(QStringList options MEMBER options)
    Q_PROPERTY(QString selected MEMBER selected)
    Q_PROPERTY(QString initialText MEMBER initialText)
    Q_PROPERTY(double revealBegin MEMBER revealBegin)
    Q_PROPERTY(double revealEnd MEMBER revealEnd)

public:
    QString id;
    QString label;       // the question in upper case, as shown
    QString question;    // as asked, as a screen reader says it
    QString hint;        // the default answer, or empty
    QStringList options; // preset pills; empty: a text field
    QString selected;    // the chosen pill
    QString initialText; // what the text field starts with
    double revealBegin = 0;
    double revealEnd = 0;

    friend bool operator==(const ImportQuestionRow&, const ImportQuestionRow&) = default;
};

// An ingredient line of the extracted recipe.
struct ImportIngredientRow {
    Q_GADGET
    QML_VALUE_TYPE(importIngredientRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString quantity MEMBER quantity)

public:
    QString name;
    QString quantity;

    friend bool operator==(const ImportIngredientRow&, const ImportIngredientRow&) = default;
};

Q_DECLARE_METATYPE(ImportQuestionRow)
Q_DECLARE_METATYPE(ImportIngredientRow)
