/*
 * Parses the bundled settings text into the map that value() reads, dropping the old settings
 * first and setting m_loaded last, so a failed load leaves value() throwing rather than answering
 * from stale settings.
 */
#include "config.h"

#include "platform/assetbundle.h"

void Config::load(const AssetBundle& assets) {
    m_values.clear();
    m_loaded = false;
    QByteArray text;
    try {
        text = assets.load(QString::fromLatin1(assetPath));
    } catch (const AssetNotFound&) {
        throw ConfigError("the configuration asset .env is missing");
    }
    loadText(text);
}

void Config::loadText(const QByteArray& text) {
    m_values.clear();
    m_loaded = false;
    if (text.trimmed().isEmpty())
        throw ConfigError("the configuration asset .env is empty");
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // Position 0 is skipped along with -1, so "=abc", which has no key, adds nothing.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // The size check leaves a lone quote, which is first and last character at once, as it is;
        // a value opening with " and ending with ' keeps both.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // A key given twice keeps its last value.
        m_values.insert(key, value);
    }
    m_loaded = true;
}

QString Config::value(const QString& key) const {
    if (!m_loaded)
        throw std::logic_error("configuration read before it was loaded");
    return m_values.value(key);
}
