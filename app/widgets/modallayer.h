#pragma once
// A modal layer (a bottom sheet, a dialog, a page pushed over another) owns the
// keyboard and the screen reader while it is open.
//
// Opening, it notes the control that holds the focus (its opener) and moves the
// focus into itself. A layer that `covers` also takes everything it is drawn
// over out of play: those items take no input and leave the Tab chain
// (disabled), and every accessible object among them is hidden from assistive
// technology (ignored), so Tab goes round the layer alone and a screen reader
// offers nothing behind it. Items made behind it while it is open are hidden
// as they come. Closing, it gives all that back and returns the focus to the
// opener; when the opener has gone, to the control nearest its place that
// remains (FocusSpot: the next row, the page that took its page's place). An
// opener on a layer that has closed meanwhile (a page closed together with the
// sheet over it, a sheet that closed as the page it opened came) goes with that
// layer: the focus goes where that layer's would. Nothing scrolls as the focus
// comes back: closing a layer leaves what the user sees where it was, and an
// opener that had the focus from a click gets it back without a ring.
//
// What a layer is drawn over: at each level from its item up to the window, the
// siblings painted before it (lower z, or the same z and earlier). Layers nest:
// an item covered by two layers comes back when the second one closes.

#include "widgets/pagearrival.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class ModalLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The layer's own item.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    // Takes the focus when the layer opens, unless the focus is inside the
    // layer already (its content took it); without one the item takes it.
    // A target that is the dialog itself (a sheet's panel, a dialog's card)
    // hands it to its first control, so that Return or Space acts at once; a
    // screen reader hears the layer's name as the focus enters it. Opened by
    // a click, that control takes it without a ring.
    Q_PROPERTY(QQuickItem* focusTarget READ focusTarget WRITE setFocusTarget NOTIFY focusTargetChanged)
    // Whether what it is drawn over is taken out of play. A page over another
    // only takes the focus: the routes under it are hidden once it is in place.
    Q_PROPERTY(bool covers READ covers WRITE setCovers NOTIFY coversChanged)
    // Where the item is drawn while the layer is open: moved there, over
    // everything else in it (a dialog declared in a page is drawn over the
    // whole app). Null: where it is.
    Q_PROPERTY(QQuickItem* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)

public:
    explicit ModalLayer(QObject* parent = nullptr);
    ~ModalLayer() override;

    [[nodiscard]] QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    [[nodiscard]] QQuickItem* focusTarget() const { return m_focusTarget; }
    void setFocusTarget(QQuickItem* target);
    [[nodiscard]] bool covers() const { return m_covers; }
    void setCovers(bool covers);
    [[nodiscard]] QQuickItem* host() const { return m_host; }
    void setHost(QQuickItem* host);
    [[nodiscard]] bool isOpen() const { return m_open; }
    void setOpen(bool open);

    // Notes the opener now: a frame whose content may take the focus as it is
    // made (a field that focuses itself) calls it before making the content.
    // Opening notes it otherwise.
    Q_INVOKABLE void noteOpener();

    // The item of the top layer open in `window` (the latest opened), or null.
    [[nodiscard]] static QQuickItem* topOpenItem(const QQuickWindow* window);

signals:
    void itemChanged();
    void focusTargetChanged();
    void coversChanged();
    void hostChanged();
    void openChanged();

private:
    void engage();
    void takeFocus();
    void release();
    void uncover();
    void focusOpener();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_focusTarget;
    QPointer<QQuickItem> m_host;
    bool m_covers = true;
    bool m_open = false;
    bool m_engaged = false;
    bool m_openerNoted = false;
    // A control the focus may go back to, and the layer it is on.
    struct Opener {
        QPointer<QQuickItem> item;
        FocusSpot spot;
        // The layer it is on; once that has closed (or gone), so has the opener.
        QPointer<ModalLayer> layer;
        bool onLayer = false;
        // It had the focus from a click: it gets it back the same way (no ring).
        bool byPointer = false;
    };
    // The opener first, then the openers of the layers it was on.
    QList<Opener> m_openers;
    QList<QPointer<QQuickItem>> m_covered;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowWait;
};
