#pragma once
// The share sheet of one recipe: the three card formats with live previews,
// the selected format, and the capture that draws the selected card off
// screen, takes it as a picture at twice its size and shares it.
//
// A capture outlives the sheet: closed mid-capture, the sheet is left alone
// (busy is cleared only while it is shown), the off-screen card is removed in
// every case, and the share still goes ahead when the picture was taken.

#include "screens/share/sharecardcontent.h"
#include "screens/share/shareformatoption.h"
#include "screens/share/shareformats.h"
#include "state/recipecatalog.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"
#include "widgets/recipesharing.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <QQuickItem>

class ShareSheetViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecipeCatalog* recipes READ recipes WRITE setRecipes NOTIFY inputsChanged)
    Q_PROPERTY(RecipeSharing* sharing MEMBER m_sharing NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY inputsChanged)
    // The sheet is on screen; its page clears this when the sheet starts to close.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

    Q_PROPERTY(ShareCardContent card READ card NOTIFY inputsChanged)
    // ShareFormatOption rows in sheet order; `selected` follows the selection.
    Q_PROPERTY(GadgetListModel* formats READ formats CONSTANT)
    Q_PROPERTY(ShareFormats::Format selectedFormat READ selectedFormat NOTIFY selectedFormatChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY busyChanged)

public:
    static constexpr int captureDelayMs = 80;

    explicit ShareSheetViewModel(QObject* parent = nullptr);

    [[nodiscard]] RecipeCatalog* recipes() const { return m_recipes; }
    void setRecipes(RecipeCatalog* r) {
        if (bindInput(this, m_recipes, r, &ShareSheetViewModel::refresh))
            refresh();
    }
    [[nodiscard]] QString recipeId() const { return m_recipeId; }
    void setRecipeId(const QString& id);
    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown);

    [[nodiscard]] ShareCardContent card() const { return m_card; }
    // The subject the share carries: the recipe's name, empty for an unknown id.
    [[nodiscard]] QString subject() const { return m_subject; }
    [[nodiscard]] RecordListModel<ShareFormatOption>* formats() { return &m_formats; }
    [[nodiscard]] ShareFormats::Format selectedFormat() const { return m_selected; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString buttonLabel() const;

    // A format tile was tapped (also while busy: a running capture keeps its format).
    Q_INVOKABLE void selectFormat(ShareFormats::Format format);
    // "Share": captures the selected card off screen, beside the window of
    // `anchor` (the sheet), and shares it. Does nothing while busy.
    Q_INVOKABLE void share(QQuickItem* anchor);

signals:
    void inputsChanged();
    void shownChanged();
    void selectedFormatChanged();
    void busyChanged();

private:
    void refresh();
    void setBusy(bool busy);
    QCoro::Task<> captureAndShare(ShareFormats::Format format, QQuickItem* anchor);

    QPointer<RecipeCatalog> m_recipes;
    QPointer<RecipeSharing> m_sharing;
    QPointer<HapticFeedback> m_haptics;
    QString m_recipeId;
    bool m_shown = true;
    ShareCardContent m_card;
    QString m_subject;
    ShareFormats::Format m_selected = ShareFormats::Story;
    RecordListModel<ShareFormatOption> m_formats{
        [](const ShareFormatOption& option) { return ShareFormats::fileName(option.format); }, this};
    bool m_busy = false;
};
