#pragma once
// A text looked up by key in the program's default string table, with printf-style
// arguments ("%lld" an integer, "%@" a text). No translations ship, so the table is
// empty and a key's own text is what shows, with its arguments filled in. Keeping
// key and arguments apart lets the rules be checked without formatting.

#include <QString>
#include <QVariantList>

struct LocalizedText {
    QString key;
    QVariantList arguments;

    [[nodiscard]] QString resolved() const;

    bool operator==(const LocalizedText&) const = default;
};
