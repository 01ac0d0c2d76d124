#pragma once
// A clipboard double that keeps what was put on it, in order.

#include "platform/clipboard.h"

#include <QImage>
#include <QList>
#include <QString>

class RecordingClipboard final : public Clipboard {
public:
    struct Entry {
        QString text;
        QImage image; // null for plain text
    };

    void setText(const QString& text) override { m_entries.append({text, {}}); }
    void setImageWithText(const QImage& image, const QString& text) override { m_entries.append({text, image}); }

    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};
