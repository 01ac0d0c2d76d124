#pragma once
// Plain text onto the system clipboard, for the views: forwards to the
// platform's clipboard (a recording double in tests).

#include "platform/clipboard.h"

#include <QObject>

class TextClipboard : public QObject {
    Q_OBJECT

public:
    explicit TextClipboard(Clipboard& clipboard, QObject* parent = nullptr) : QObject(parent), m_clipboard(clipboard) {}
    Q_INVOKABLE void setText(const QString& text) { m_clipboard.setText(text); }

private:
    Clipboard& m_clipboard;
};
