/*
 * Puts plain text, or one data object holding both a picture and a text, on the application's
 * clipboard, replacing its previous content.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void DesktopClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void DesktopClipboard::setImageWithText(const QImage& image, const QString& text) {
    auto* data = new QMimeData; // the clipboard takes ownership
    data->setImageData(image);
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}
