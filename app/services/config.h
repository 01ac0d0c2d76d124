#pragma once
// The deployment settings of a build: the backend's address and token and the
// analytics token, read once at start-up from the bundled ".env" asset (one
// KEY=value a line). Each build embeds its own deployment file; the repository
// only holds an example with empty values, so no token is ever built in.

#include <QHash>
#include <QString>

#include <stdexcept>

class AssetBundle;

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Config {
public:
    static constexpr const char* assetPath = ".env";

    // Clears the map and loads the ".env" asset. Throws ConfigError when the
    // asset is missing or empty: an empty asset is a broken build, not an empty
    // configuration.
    void load(const AssetBundle& assets);
    // The same from text (tests, tools). Lines: "KEY=value"; blank lines and
    // lines starting with "#" are skipped; spaces around key and value and one
    // pair of surrounding quotes are removed; a line without "=" is ignored.
    void loadText(const QByteArray& text);

    // The value under `key`, the empty text when missing. Reading before loading
    // is a programming error and throws std::logic_error.
    [[nodiscard]] QString value(const QString& key) const;
    [[nodiscard]] bool isLoaded() const { return m_loaded; }

private:
    QHash<QString, QString> m_values;
    bool m_loaded = false;
};
