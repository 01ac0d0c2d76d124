/*
 * Lets the user edit a batch of finished scans and then hands them to the queue and the pantry in
 * one go. Started copies each ready job into a draft; the editing methods change a draft and call
 * publish, which rebuilds the rows the view sees. Nothing reaches the queue or the pantry before
 * confirmAll, which also locks the drafts against further edits.
 */
#include "screens/scan/batchreviewviewmodel.h"

#include "data/ingredientimage.h"
#include "screens/pantry/pantryquantity.h"
#include "widgets/uifunctions.h"

#include <cmath>

BatchReviewViewModel::BatchReviewViewModel(QObject* parent) : ViewModel(parent) {}

QStringList BatchReviewViewModel::units() {
    return {"pcs", "bunch", "cup", "tbsp", "g", "kg", "ml", "L", "can", "bottle", "box", "block", "tub"};
}

// The share is rounded to a whole percent: 0.876 shows as 88%.
QString BatchReviewViewModel::confidenceText(double confidence) {
    return QStringLiteral("AI · %1%").arg(qRound(confidence * 100));
}

void BatchReviewViewModel::started() {
    if (m_queue) {
        for (const ScanJob& job : m_queue->readyJobs()) {
            // A job without a result has nothing to review and gets no draft.
            if (!job.result)
                continue;
            const ScanResult& r = *job.result;
            Draft d;
            d.jobId = job.id;
            d.recognisedName = r.name;
            d.name = r.name;
            // Keeps the count within the range that stepCount allows; a recognised count of 0
            // starts as 1.
            d.count = std::clamp(r.count, 1, PantryQuantity::maxCount);
            d.unit = r.unit;
            d.weightG = r.weightG;
            d.daysFresh = r.daysFresh;
            d.slug = r.slug;
            d.confidence = r.confidence;
            d.photo = job.kind == ScanJobKind::photo;
            d.imagePath = job.imagePath.value_or(QString());
            m_drafts.append(d);
        }
    }
    publish();
}

// Gives null for a row out of range and for any row once confirmed, which is how the editing
// methods become no-ops after confirmAll. The pointer leads into m_drafts and holds only while
// that list isn't resized.
BatchReviewViewModel::Draft* BatchReviewViewModel::at(int row) {
    return row >= 0 && row < m_drafts.size() && !m_confirmed ? &m_drafts[row] : nullptr;
}

void BatchReviewViewModel::publish() {
    QList<ReviewDraft> rows;
    for (qsizetype i = 0; i < m_drafts.size(); ++i) {
        const Draft& d = m_drafts[i];
        ReviewDraft r;
        r.jobId = d.jobId;
        r.name = d.name;
        r.count = d.count;
        r.unit = d.unit;
        // A unit the list doesn't offer shows as "pcs" in the picker, while the draft keeps its
        // own unit until the user picks one.
        r.unitChoice = units().contains(d.unit) ? d.unit : QStringLiteral("pcs");
        r.hasWeight = d.weightG.has_value();
        r.weightText = d.weightG ? QString::number(qRound64(*d.weightG)) : QString();
        r.daysFresh = d.daysFresh;
        r.daysText = d.daysFresh == 1 ? QStringLiteral("day") : QStringLiteral("days");
        r.photo = d.photo;
        r.imagePath = d.imagePath;
        r.confidenceText = confidenceText(d.confidence);
        // Only photo scans are flagged; other kinds aren't, however low their confidence.
        r.flagged = d.photo && d.confidence < flagBelow;
        r.discarded = d.discarded;
        r.isFirst = i == 0;
        r.suggestions = d.suggestions;
        rows.append(r);
    }
    m_rows.sync(rows);
    emit draftsChanged();
}

QString BatchReviewViewModel::title() const {
    return QStringLiteral("Review ") + UiFunctions::countLabel(int(m_drafts.size()), "scan");
}

QString BatchReviewViewModel::buttonLabel() const {
    // Discarded drafts stay in the list, so they are counted out here, while the title counts them
    // in.
    const auto kept = std::count_if(m_drafts.begin(), m_drafts.end(), [](const Draft& d) { return !d.discarded; });
    return kept == 0 ? QStringLiteral("Discard all") : QStringLiteral("Add %1 to pantry").arg(kept);
}

QString BatchReviewViewModel::confirmedText() const {
    return QStringLiteral("%1 %2 added\nto your pantry")
        .arg(m_confirmedCount)
        .arg(m_confirmedCount == 1 ? QStringLiteral("item") : QStringLiteral("items"));
}

void BatchReviewViewModel::setName(int row, const QString& text) {
    Draft* d = at(row);
    if (!d)
        return;
    d->name = text;
    // Tells resultOf that the name was typed, so the slug may no longer belong to it.
    d->typedName = true;
    d->suggestions =
        text.trimmed().isEmpty() || !m_ingredients ? QList<CatalogEntry>() : m_ingredients->search(text, 4);
    publish();
}

void BatchReviewViewModel::applySuggestion(int row, int index) {
    Draft* d = at(row);
    if (!d || index < 0 || index >= d->suggestions.size())
        return;
    applyEntry(row, d->suggestions.at(index));
}

void BatchReviewViewModel::applyEntry(int row, const CatalogEntry& entry) {
    Draft* d = at(row);
    if (!d)
        return;
    // The entry can be an element of this draft's own suggestions, so its fields are copied before
    // that list is cleared.
    d->name = entry.name;
    d->slug = entry.slug;
    d->unit = entry.unit;
    d->daysFresh = entry.daysFresh;
    // Name and slug now come from the same entry, so resultOf must not derive a new slug from the
    // name.
    d->typedName = false;
    d->suggestions.clear();
    publish();
}

void BatchReviewViewModel::stepCount(int row, int delta) {
    Draft* d = at(row);
    // At a limit the step is refused before the haptic, so the user feels a tick only when the
    // count moves.
    if (!d || (delta < 0 && d->count <= 1) || (delta > 0 && d->count >= PantryQuantity::maxCount))
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    d->count += delta;
    publish();
}

void BatchReviewViewModel::stepDays(int row, int delta) {
    Draft* d = at(row);
    // A step down is refused at 1 day or less; unlike the count, a step up has no limit.
    if (!d || (delta < 0 && d->daysFresh <= 1))
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    d->daysFresh += delta;
    publish();
}

void BatchReviewViewModel::setUnit(int row, const QString& unit) {
    Draft* d = at(row);
    if (!d)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    d->unit = unit;
    publish();
}

void BatchReviewViewModel::setWeight(int row, const QString& text) {
    Draft* d = at(row);
    if (!d)
        return;
    bool ok = false;
    const double grams = text.trimmed().toDouble(&ok);
    // A weight is never below 0: "-5" reads as no weight, like any other text that is no weight.
    d->weightG = ok && std::isfinite(grams) && grams >= 0 ? std::optional<double>(grams) : std::nullopt;
    publish();
}

void BatchReviewViewModel::discard(int row) {
    Draft* d = at(row);
    // Only the first row can be discarded, the one publish marks with isFirst. The draft is just
    // flagged, so undo can bring it back; the queue hears of it in confirmAll.
    if (!d || row != 0 || d->discarded)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    d->discarded = true;
    publish();
}

void BatchReviewViewModel::undo(int row) {
    Draft* d = at(row);
    if (!d || !d->discarded)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    d->discarded = false;
    publish();
}

ScanResult BatchReviewViewModel::resultOf(const Draft& d) {
    const QString typed = d.name.trimmed();
    const QString name = typed.isEmpty() ? QStringLiteral("Unnamed") : typed;
    QString slug = d.slug;
    // A change of case or outer spaces is no rename: with "Milk" recognised, " milk " keeps the
    // slug, while "Oat milk" gets a new one from itemKey. A blank name becomes "Unnamed" but keeps
    // a recognised slug.
    const bool renamed = d.typedName && !typed.isEmpty() && typed.toLower() != d.recognisedName.trimmed().toLower();
    if (renamed || slug.isEmpty())
        slug = itemKey(name);
    return ScanResult{name, d.count, d.unit, d.weightG, d.daysFresh, slug, d.confidence};
}

void BatchReviewViewModel::confirmAll() {
    if (m_confirmed)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    int kept = 0;
    for (const Draft& d : std::as_const(m_drafts)) {
        if (d.discarded) {
            if (m_queue)
                m_queue->discard(d.jobId);
            continue;
        }
        // The queue and the pantry are given the same result, so name, slug and count agree in
        // both.
        const ScanResult result = resultOf(d);
        if (m_queue)
            m_queue->confirm(d.jobId, result);
        if (m_pantry) {
            PantryItem item;
            item.count = result.count;
            item.unit = result.unit;
            item.name = result.name;
            item.slug = result.slug;
            item.daysLeft = result.daysFresh;
            m_pantry->add(item);
        }
        ++kept;
    }
    // The count is set before the signal, so confirmedText is right when the view reads it. The
    // rows themselves haven't changed, so the signal goes out without a publish.
    m_confirmedCount = kept;
    m_confirmed = true;
    emit draftsChanged();
}

QList<CatalogEntry> BatchReviewViewModel::search(const QString& text, int limit) const {
    // Blank text or a missing ingredient source gives no entries, the same rule setName follows
    // for its suggestions.
    if (text.trimmed().isEmpty() || !m_ingredients)
        return {};
    return m_ingredients->search(text, limit);
}
