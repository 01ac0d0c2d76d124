#include "screens/share/sharesheetviewmodel.h"

#include "data/catalog.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include <chrono>
#include <stdexcept>

namespace {
// The card stands this far left of the window while it is drawn and taken.
constexpr double offscreenGap = 50;
// A window that stops drawing never delivers the picture.
constexpr std::chrono::seconds grabLimit{10};
} // namespace

ShareSheetViewModel::ShareSheetViewModel(QObject* parent) : ViewModel(parent) {}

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

void ShareSheetViewModel::refresh() {
    const std::optional<Recipe> recipe =
        m_recipes ? m_recipes->catalog().findRecipe(m_recipeId) : std::optional<Recipe>();
    m_card = recipe ? ShareCardContent::from(*recipe) : ShareCardContent{};
    m_subject = recipe ? recipe->name : QString();
    emit inputsChanged();
}

QVariantList ShareSheetViewModel::formats() {
    QVariantList out;
    for (int f = 0; f < ShareFormats::count; ++f) {
        const QSizeF size = ShareFormats::cardSize(f);
        out.append(QVariantMap{{"format", f},
                               {"width", size.width()},
                               {"height", size.height()},
                               {"aspect", size.width() / size.height()},
                               {"ratioLabel", ShareFormats::ratioLabel(f)},
                               {"nameLabel", ShareFormats::nameLabel(f)}});
    }
    return out;
}

QString ShareSheetViewModel::buttonLabel() const {
    return m_busy ? QStringLiteral("Preparing…") : QStringLiteral("Share");
}

void ShareSheetViewModel::selectFormat(Format format) {
    if (m_haptics)
        m_haptics->selectionClick();
    if (format == m_selected)
        return;
    m_selected = format;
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
    setBusy(true);
    if (m_haptics)
        m_haptics->mediumImpact();
    captureAndShare(m_selected, anchor);
}

QCoro::Task<> ShareSheetViewModel::captureAndShare(Format format, QQuickItem* anchor) {
    // Everything the capture needs after its first wait is copied now: the sheet
    // (and this object) may be gone by then.
    const QPointer<ShareSheetViewModel> self(this);
    const QPointer<RecipeSharing> sharing = m_sharing;
    const QString subject = m_subject;
    const QString suggestedName = QStringLiteral("%1-%2.png").arg(slugify(m_recipeId), ShareFormats::fileName(format));
    const QSizeF size = ShareFormats::cardSize(format);

    QQmlEngine* engine = anchor ? qmlEngine(anchor) : nullptr;
    QQuickWindow* window = anchor ? anchor->window() : nullptr;
    if (!m_shown || !engine || !window)
        co_return; // the sheet is gone: nothing to draw in, nobody to tell

    QQmlComponent component(engine);
    component.setData("import Larderly\nShareCard {}\n", QUrl(QStringLiteral("qrc:/Larderly/sharecapture.qml")));
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("content"), QVariant::fromValue(m_card)}, {QStringLiteral("format"), int(format)}});
    const QPointer<QQuickItem> card = qobject_cast<QQuickItem*>(made);
    if (!card) {
        delete made;
        qDebug().noquote() << "Share capture failed: " + component.errorString();
        setBusy(false);
        co_return;
    }
    QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
    card->setParentItem(window->contentItem());
    card->setPosition(QPointF(-(size.width() + offscreenGap), 0));
    card->setSize(size);

    try {
        // Tasks are named before they are awaited: g++ 12 mishandles temporaries in a co_await.
        QCoro::Task<> settle = QCoro::sleepFor(std::chrono::milliseconds(captureDelayMs));
        co_await std::move(settle);
        if (!card || !card->window())
            throw std::runtime_error("boundary not ready");
        const QSharedPointer<QQuickItemGrabResult> grab = card->grabToImage((size * 2).toSize());
        if (!grab)
            throw std::runtime_error("boundary not ready");
        auto ready = qCoro(grab.data(), &QQuickItemGrabResult::ready, grabLimit);
        const auto delivered = co_await std::move(ready);
        if (!delivered)
            throw std::runtime_error("image encoding failed");
        const QImage image = grab->image();
        if (!sharing)
            throw std::runtime_error("sharing is not available");
        QCoro::Task<> shared = sharing->shareImage(image, ShareFormats::fileName(format), subject, suggestedName);
        co_await std::move(shared);
    } catch (const std::exception& e) {
        qDebug().noquote() << "Share capture failed: " + QString::fromUtf8(e.what());
    }
    delete card.data();
    if (self && self->m_shown)
        self->setBusy(false);
}
