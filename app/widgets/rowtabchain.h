#pragma once
// Tab and Shift+Tab through a list or a grid take its rows by their place in
// the model, not only the rows the view has made: a view makes rows as they
// come into view, so Qt's own chain (the items that exist, in item order) would
// skip the rows out of sight and reach different ones going down than going
// up. Tab into the rows from above enters the first row, Shift+Tab from below
// the last; from a row, Tab goes on to the next row that holds a control (and
// Shift+Tab to the one before), which the view is scrolled to and so makes;
// past the first or last row, the focus leaves the rows. Within a row, and
// between controls outside the rows, Tab goes its usual way. Set on the view:
// `ListView { RowTabChain.enabled: true }`.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQmlIntegration>

class RowTabChain : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RowTabChain is set on a list or a grid")
    QML_ATTACHED(RowTabChain)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit RowTabChain(QObject* view);
    ~RowTabChain() override;
    static RowTabChain* qmlAttachedProperties(QObject* object) { return new RowTabChain(object); }

    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Where Tab (`forward`) or Shift+Tab goes from `focus`, with every view
    // of the window that has rows in the chain (a row of pills over a grid of
    // cards): `usual`, Qt's own next stop, unless the rows take it elsewhere.
    [[nodiscard]] static QQuickItem* nextStop(QQuickWindow* window, QQuickItem* focus, QQuickItem* usual, bool forward);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();
    // With `item` in a row of a view: scrolls the view to that row and gives
    // the item, or the row's stop when the view made the row anew. Else null.
    [[nodiscard]] QQuickItem* shownInItsRow(QQuickItem* item, bool forward) const;
    [[nodiscard]] bool takesPart(const QQuickWindow* window) const;
    // From a row of this view: the stop of the next row that has one; else,
    // past the last row, the first control outside them. Null within a row.
    [[nodiscard]] QQuickItem* fromRow(QQuickItem* focus, int row, QQuickItem* usual, bool forward) const;
    // Arriving at `to` from `from` outside the rows. When `to` is in a row:
    // from the far edge (the footer going down, the header going up), what
    // lies past the rows; from outside the view, its near edge's stop (the
    // header's first going down, the footer's last going up); else the rows'
    // near end. The rows' near end too when `from` is in the near edge and
    // `to` past the rows. Else null.
    [[nodiscard]] QQuickItem* entering(QQuickItem* from, QQuickItem* to, bool forward) const;
    // The row of the view that holds `item`, or -1.
    [[nodiscard]] int rowOf(QQuickItem* item) const;
    // Whether `item` lies in a row of the view, shown or kept for reuse.
    [[nodiscard]] bool inRows(QQuickItem* item) const;
    // The first control of a row going down, its last going up; null for a
    // row with no control.
    [[nodiscard]] QQuickItem* rowStop(int row, bool forward) const;
    // From row `from` (excluded) on in the direction, the first row's stop.
    [[nodiscard]] QQuickItem* stopAfterRow(int from, bool forward) const;
    // The first control from `item` on that no row holds.
    [[nodiscard]] QQuickItem* pastRows(QQuickItem* item, bool forward) const;

    QPointer<QQuickItem> m_view;
    QPointer<QQuickWindow> m_window;
    bool m_enabled = false;
};
