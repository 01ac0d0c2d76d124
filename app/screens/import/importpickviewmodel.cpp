/*
 * Asks the photo library for a picture and turns the answer into one of three results: a signal
 * with the path, a snack bar naming the problem, or silence when nothing was chosen.
 */
#include "screens/import/importpickviewmodel.h"

#include "screens/import/importrules.h"

#include <QDebug>

ImportPickViewModel::ImportPickViewModel(QObject* parent) : ViewModel(parent) {}

void ImportPickViewModel::pick() {
    if (m_cameras)
        pickTask();
}

QCoro::Task<> ImportPickViewModel::pickTask() {
    QPointer<ImportPickViewModel> self(this);
    std::optional<QString> picked;
    // Points at a constant text from ImportRules, so it stays valid after the exception is gone.
    const char* problem = nullptr;
    try {
        picked = co_await m_cameras->imagePicker().pickImage();
    } catch (const ImagePickError& e) {
        // The user reads plain words; the reader's own are for the log.
        qDebug().noquote() << QStringLiteral("[import] the chosen photo cannot be read: ") +
                                  QString::fromUtf8(e.what());
        problem = e.cause() == ImagePickError::Cause::TooLarge ? ImportRules::tooLargePhotoText
                                                               : ImportRules::unreadablePhotoText;
    }
    // Checked after the catch, so that success and failure both pass it before a member is used.
    if (!self)
        co_return;
    if (problem) {
        if (m_snackBars)
            m_snackBars->show(QString::fromUtf8(problem), {{QStringLiteral("floating"), true}});
    } else if (picked) {
        emit openImportPage(*picked);
    }
}
