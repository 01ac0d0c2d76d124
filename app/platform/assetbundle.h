#pragma once
// Read access to the files bundled with the app, by their asset path
// ("assets/data/recipes.json").

#include <QByteArray>
#include <QString>

#include <stdexcept>

class AssetNotFound : public std::runtime_error {
public:
    explicit AssetNotFound(const QString& path);
};

class AssetBundle {
public:
    virtual ~AssetBundle() = default;
    // The asset's bytes; throws AssetNotFound when there is no such asset.
    [[nodiscard]] virtual QByteArray load(const QString& assetPath) const = 0;
};

// Assets compiled into the App library as Qt resources under ":/".
class ResourceAssetBundle final : public AssetBundle {
public:
    [[nodiscard]] QByteArray load(const QString& assetPath) const override;
    // The resource path of an asset path (":/assets/...").
    [[nodiscard]] static QString resourcePath(const QString& assetPath);
};
