#pragma once
// The batch review of ready scans: one draft per ready job with a result (in
// queue order, built once when the page starts; later jobs add none), edited
// in place with the ingredient catalog's help, then confirmed together: kept
// drafts go into the pantry and their jobs are confirmed, discarded ones are
// discarded in the queue.
//
// Counts are kept within 1 … 9999 from the start, so nothing lands on the
// grocery list and merged counts cannot overflow. A name typed to something
// other than the recognised one (no suggestion picked after) is stored under
// the typed name's key, not the recognised product's.

#include "data/scanresult.h"
#include "screens/scan/reviewdraft.h"
#include "services/catalogservice.h"
#include "state/pantrycontroller.h"
#include "state/scanqueuecontroller.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QPointer>
#include <QtQmlIntegration>

#include <optional>

class BatchReviewViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScanQueueController* queue MEMBER m_queue NOTIFY inputsChanged)
    Q_PROPERTY(PantryController* pantry MEMBER m_pantry NOTIFY inputsChanged)
    Q_PROPERTY(CatalogService* ingredients MEMBER m_ingredients NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    // ReviewDraft rows.
    Q_PROPERTY(GadgetListModel* drafts READ drafts CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY draftsChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY draftsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY draftsChanged)
    Q_PROPERTY(bool confirmed READ confirmed NOTIFY draftsChanged)
    Q_PROPERTY(QString confirmedText READ confirmedText NOTIFY draftsChanged)
    Q_PROPERTY(QStringList units READ units CONSTANT)

public:
    explicit BatchReviewViewModel(QObject* parent = nullptr);

    static constexpr double flagBelow = 0.75;

    [[nodiscard]] RecordListModel<ReviewDraft>* drafts() { return &m_rows; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString buttonLabel() const;
    [[nodiscard]] bool empty() const { return m_drafts.isEmpty(); }
    [[nodiscard]] bool confirmed() const { return m_confirmed; }
    [[nodiscard]] QString confirmedText() const;
    [[nodiscard]] static QStringList units();
    // "AI · 75%": the confidence as a whole percentage.
    [[nodiscard]] static QString confidenceText(double confidence);

    // The name field as typed: suggestions follow (at most 4; none for blank text).
    Q_INVOKABLE void setName(int row, const QString& text);
    // A suggestion chip, or an entry from the replace sheet.
    Q_INVOKABLE void applySuggestion(int row, int index);
    Q_INVOKABLE void applyEntry(int row, const CatalogEntry& entry);
    Q_INVOKABLE void stepCount(int row, int delta);
    Q_INVOKABLE void stepDays(int row, int delta);
    Q_INVOKABLE void setUnit(int row, const QString& unit);
    Q_INVOKABLE void setWeight(int row, const QString& text);
    // Only the first card discards; Undo brings a draft back.
    Q_INVOKABLE void discard(int row);
    Q_INVOKABLE void undo(int row);
    Q_INVOKABLE void confirmAll();
    Q_INVOKABLE void suggestMeals() { emit openMealSuggestions(); }
    Q_INVOKABLE void goToPantry() { emit closeRequested(); }

    // The catalog's entries for the replace sheet.
    Q_INVOKABLE [[nodiscard]] QList<CatalogEntry> search(const QString& text, int limit) const;

    // What a confirmed draft stores: the result for the queue (name trimmed,
    // "Unnamed" when blank; the key as above).
    struct Draft {
        QString jobId;
        QString recognisedName;
        QString name;
        int count = 1;
        QString unit;
        std::optional<double> weightG;
        int daysFresh = 1;
        QString slug;
        double confidence = 0;
        bool photo = false;
        QString imagePath;
        bool discarded = false;
        bool typedName = false; // typed after the last suggestion
        QList<CatalogEntry> suggestions;
    };
    [[nodiscard]] static ScanResult resultOf(const Draft& draft);

signals:
    void inputsChanged();
    void draftsChanged();
    void openMealSuggestions();
    void closeRequested();

private:
    void started() override;
    void publish();
    [[nodiscard]] Draft* at(int row);

    QPointer<ScanQueueController> m_queue;
    QPointer<PantryController> m_pantry;
    QPointer<CatalogService> m_ingredients;
    QPointer<HapticFeedback> m_haptics;
    QList<Draft> m_drafts;
    bool m_confirmed = false;
    int m_confirmedCount = 0;
    RecordListModel<ReviewDraft> m_rows{[](const ReviewDraft& d) { return d.jobId; }};
};
