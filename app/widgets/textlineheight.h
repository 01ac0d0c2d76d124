#pragma once
// A fixed line height for a TextEdit, which has no line height of its own:
// `TextLineHeight { document: edit.textDocument; lineHeight: 22.4 }` gives
// every paragraph of the edit's text that height. Paragraphs typed or pasted
// later take it from the one they split off; a text replaced as a whole (an
// assignment to `text`) gets it again right after.

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQmlIntegration>

class TextLineHeight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY changed)
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY changed)

public:
    explicit TextLineHeight(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);
    [[nodiscard]] qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal lineHeight);

signals:
    void changed();

private:
    // Gives the height to every paragraph that lacks it, as part of the last edit (one undo step).
    void apply();
    // After the edit that reported the change has ended: a document is not changed from its own change signal.
    void applySoon();

    QPointer<QQuickTextDocument> m_document;
    QMetaObject::Connection m_contents;
    qreal m_lineHeight = 0;
    bool m_pending = false;
};
