#pragma once
// Which picture sources the app may show. Pictures come from data (recipes,
// imports, scans), so a source is trusted only when it is a bundled asset, a
// file inside the app's own documents folder (after resolving links and ".."),
// or an https address. Everything else shows the view's fallback instead.

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class AppDirectories;

// The address to load for `source`, or none when the source is not allowed.
// `documentsPath` is the app's documents folder, `temporaryPath` its temporary one.
[[nodiscard]] std::optional<QUrl> resolveImageSource(const QString& source, const QString& documentsPath,
                                                     const QString& temporaryPath = {});

// The policy bound to this install's documents folder, for the image items.
class ImageSourcePolicy : public QObject {
    Q_OBJECT

public:
    explicit ImageSourcePolicy(const AppDirectories& directories, QObject* parent = nullptr);
    [[nodiscard]] std::optional<QUrl> resolve(const QString& source) const;
    // QML form: an empty address for a refused source.
    Q_INVOKABLE [[nodiscard]] QUrl resolved(const QString& source) const { return resolve(source).value_or(QUrl()); }

private:
    const AppDirectories& m_directories;
};
