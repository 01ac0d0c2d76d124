#pragma once
// Shares a rendered recipe card. The picture is written as PNG into a file of
// its own (mode 0600) in the app's private temporary folder, handed to the
// platform's share service, and deleted once the share completes or fails: two
// shares never write the same file, and no card is left behind in a folder
// that others can read.

#include <QCoro/QCoroTask>
#include <QImage>
#include <QObject>
#include <QString>

class AppDirectories;
class ShareService;

class RecipeSharing : public QObject {
    Q_OBJECT

public:
    RecipeSharing(ShareService& share, const AppDirectories& directories, QObject* parent = nullptr);

    // Fails with "image encoding failed" when the picture gives no PNG, and
    // with the reason when the file cannot be written or the share fails.
    // `formatName` names the card's format ("story"); `suggestedName` is the
    // file name offered to receivers that store the file.
    QCoro::Task<> shareImage(QImage image, QString formatName, QString subject, QString suggestedName);

private:
    ShareService& m_share;
    const AppDirectories& m_directories;
};
