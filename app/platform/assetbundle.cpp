/*
 * Loads a bundled asset whole by opening it as a Qt resource; an empty asset gives empty bytes,
 * one that cannot be opened throws.
 */
#include "assetbundle.h"

#include <QFile>

AssetNotFound::AssetNotFound(const QString& path) : std::runtime_error("Unable to load asset: " + path.toStdString()) {}

QString ResourceAssetBundle::resourcePath(const QString& assetPath) { return QStringLiteral(":/") + assetPath; }

QByteArray ResourceAssetBundle::load(const QString& assetPath) const {
    QFile file(resourcePath(assetPath));
    if (!file.open(QIODevice::ReadOnly))
        throw AssetNotFound(assetPath);
    return file.readAll();
}
