/*
 * Keeps a fixed height on the blocks of a text document. Setting the document or the height
 * applies it directly, while an edit goes through applySoon(), which queues apply() for the event
 * loop. The formatting is itself a change that the document reports, so a second apply() follows
 * and finds nothing left to do.
 */
#include "widgets/textlineheight.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

void TextLineHeight::setDocument(QQuickTextDocument* document) {
    if (m_document == document)
        return;
    // Otherwise edits of the former document would still queue work here.
    disconnect(m_contents);
    m_document = document;
    if (document && document->textDocument())
        m_contents =
            connect(document->textDocument(), &QTextDocument::contentsChanged, this, &TextLineHeight::applySoon);
    apply();
    emit changed();
}

void TextLineHeight::setLineHeight(qreal lineHeight) {
    if (qFuzzyCompare(m_lineHeight, lineHeight))
        return;
    m_lineHeight = lineHeight;
    apply();
    emit changed();
}

void TextLineHeight::applySoon() {
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &TextLineHeight::apply, Qt::QueuedConnection);
}

void TextLineHeight::apply() {
    m_pending = false;
    QTextDocument* text = m_document ? m_document->textDocument() : nullptr;
    // At 0, the initial height, the blocks keep the format they have.
    if (!text || m_lineHeight <= 0)
        return;
    QTextBlockFormat format;
    format.setLineHeight(m_lineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(text);
    bool editing = false;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat now = block.blockFormat();
        // Skipping these ends the cycle: with nothing merged, contentsChanged is not emitted
        // again.
        if (now.lineHeightType() == QTextBlockFormat::FixedHeight && qFuzzyCompare(now.lineHeight(), m_lineHeight))
            continue;
        if (!editing) {
            cursor.joinPreviousEditBlock();
            editing = true;
        }
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(format);
    }
    if (editing)
        cursor.endEditBlock();
}
