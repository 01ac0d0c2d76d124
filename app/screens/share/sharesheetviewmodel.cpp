/*
 * Keeps a share sheet's card, subject and format tiles current and runs the capture as a
 * coroutine. A new recipe id or catalog leads to refresh(), which rebuilds the card, while a tile
 * tap syncs the tile rows again. share() raises the busy flag and starts captureAndShare(), which
 * draws the card off screen, hands the picture to the sharing object and lowers the flag if the
 * sheet is still there and shown.
 */
#include "screens/share/sharesheetviewmodel.h"

#include "data/catalog.h"
#include "screens/share/sharesheetrules.h"
#include "widgets/offscreengrab.h"

#include <QDebug>

#include <exception>

ShareSheetViewModel::ShareSheetViewModel(QObject* parent) : ViewModel(parent) {
    m_formats.sync(ShareSheetRules::formatOptions(m_selected));
}

void ShareSheetViewModel::setRecipeId(const QString& id) {
    if (id == m_recipeId)
        return;
    m_recipeId = id;
    refresh();
}

void ShareSheetViewModel::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

// Without a catalog, or with an unknown id, the card and subject become empty, so nothing of the
// previous recipe stays.
void ShareSheetViewModel::refresh() {
    const std::optional<Recipe> recipe =
        m_recipes ? m_recipes->catalog().findRecipe(m_recipeId) : std::optional<Recipe>();
    m_card = recipe ? ShareCardContent::from(*recipe) : ShareCardContent{};
    m_subject = recipe ? recipe->name : QString();
    emit inputsChanged();
}

QString ShareSheetViewModel::buttonLabel() const { return ShareSheetRules::buttonLabel(m_busy); }

void ShareSheetViewModel::selectFormat(ShareFormats::Format format) {
    // Comes before the comparison, so a tap on the tile already selected still gives its click.
    if (m_haptics)
        m_haptics->selectionClick();
    if (format == m_selected)
        return;
    m_selected = format;
    m_formats.sync(ShareSheetRules::formatOptions(m_selected));
    emit selectedFormatChanged();
}

void ShareSheetViewModel::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void ShareSheetViewModel::share(QQuickItem* anchor) {
    if (m_busy)
        return;
    // Raised before the coroutine starts, so a second tap during the capture returns above.
    setBusy(true);
    if (m_haptics)
        m_haptics->mediumImpact();
    // A QCoro task starts at once and runs on after its handle is dropped, so this call returns at
    // the first wait.
    captureAndShare(m_selected, anchor);
}

QCoro::Task<> ShareSheetViewModel::captureAndShare(ShareFormats::Format format, QQuickItem* anchor) {
    // Everything the capture needs after its first wait is copied now: the sheet
    // (and this object) may be gone by then.
    const QPointer<ShareSheetViewModel> self(this);
    const QPointer<RecipeSharing> sharing = m_sharing;
    const QString subject = m_subject;
    const QString suggestedName = ShareSheetRules::suggestedFileName(m_recipeId, format);
    if (!m_shown || !OffscreenGrab::canDraw(anchor))
        co_return; // the sheet is gone: nothing to draw in, nobody to tell

    constexpr qreal captureScale = 2;
    OffscreenGrab::Request request{QStringLiteral("Larderly"),
                                   QStringLiteral("ShareCard"),
                                   {{QStringLiteral("content"), QVariant::fromValue(m_card)},
                                    {QStringLiteral("format"), int(format)},
                                    {QStringLiteral("detail"), captureScale}},
                                   ShareFormats::cardSize(format),
                                   captureScale,
                                   std::chrono::milliseconds(captureDelayMs)};
    // Tasks are named before they are awaited: g++ 12 mishandles temporaries in a co_await.
    QCoro::Task<OffscreenGrab::Result> grabbing = OffscreenGrab::grab(anchor, std::move(request));
    const OffscreenGrab::Result picture = co_await std::move(grabbing);
    // Empty means success so far. A failed grab, an absent sharing object and an exception all end
    // up in this one string, which is logged.
    QString failure = picture.failure;
    // Looked at after the wait, since the QPointer turns null if the sharing object is destroyed
    // during the capture.
    if (failure.isEmpty() && !sharing)
        failure = QStringLiteral("sharing is not available");
    if (failure.isEmpty()) {
        try {
            QCoro::Task<> shared =
                sharing->shareImage(picture.image, ShareFormats::fileName(format), subject, suggestedName);
            co_await std::move(shared);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    if (!failure.isEmpty())
        qDebug().noquote() << "Share capture failed: " + failure;
    // After a wait, members may be reached only through this check, because the view model may
    // have been destroyed.
    if (self && self->m_shown)
        self->setBusy(false);
}
