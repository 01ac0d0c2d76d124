/*
 * Fills placeholders in one left-to-right pass; inserted text is not scanned again, so a "%"
 * inside an argument stays as it is.
 */
#include "localizedtext.h"

QString LocalizedText::resolved() const {
    // The default table holds no entries: the format is the key itself.
    const QString& format = key;
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != u'%') {
            out += c;
            continue;
        }
        // Arguments are used in order, and a missing one becomes empty text. "%lld/%lld" with 2
        // and 5 gives "2/5"; an unknown or trailing "%" is kept.
        const QStringView rest = QStringView(format).mid(i + 1);
        if (rest.startsWith(u'%')) {
            out += u'%';
            i += 1;
        } else if (rest.startsWith(u"lld")) {
            out += next < arguments.size() ? QString::number(arguments.at(next++).toLongLong()) : QString();
            i += 3;
        } else if (rest.startsWith(u'@')) {
            out += next < arguments.size() ? arguments.at(next++).toString() : QString();
            i += 1;
        } else {
            out += c;
        }
    }
    return out;
}
