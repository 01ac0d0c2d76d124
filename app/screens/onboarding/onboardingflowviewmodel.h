#pragma once
// The onboarding questionnaire for QML: the draft of answers, the current step
// and everything the header, the pages and the bottom button show for it. Every
// step change reports its screen, every button tap the step's answer. Nothing
// reaches the profile before completion, which asks for notification permission
// and then writes every answer at once; the profile's onboarding flag then makes
// the root router replace the flow, so completion touches nothing of the flow
// after setting it.

#include "data/onboardingdraft.h"
#include "screens/onboarding/onboardingoptions.h"
#include "screens/onboarding/onboardingpreview.h"
#include "services/analytics.h"
#include "services/notificationservice.h"
#include "state/profilecontroller.h"
#include "state/recipecatalog.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

class OnboardingFlowViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileController* profile MEMBER m_profile NOTIFY inputsChanged)
    Q_PROPERTY(Analytics* analytics MEMBER m_analytics NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(NotificationService* notifications MEMBER m_notifications NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    // Step (an OnboardingStep) and chrome.
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    // Every step in the order shown.
    Q_PROPERTY(QList<int> steps READ steps CONSTANT)
    Q_PROPERTY(QString screenName READ screenName NOTIFY stepChanged)
    Q_PROPERTY(bool headerVisible READ headerVisible NOTIFY stepChanged)
    Q_PROPERTY(bool buttonVisible READ buttonVisible NOTIFY stepChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY stepChanged)
    Q_PROPERTY(int progressStep READ progressStep NOTIFY stepChanged)
    Q_PROPERTY(int progressTotal READ progressTotal CONSTANT)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY draftChanged)

    // The draft.
    Q_PROPERTY(QString referralSource READ referralSource NOTIFY draftChanged)
    Q_PROPERTY(QStringList struggles READ struggles NOTIFY draftChanged)
    Q_PROPERTY(QString goal READ goal NOTIFY draftChanged)
    Q_PROPERTY(int householdSize READ householdSize NOTIFY draftChanged)
    Q_PROPERTY(QString householdLabel READ householdLabel NOTIFY draftChanged)
    Q_PROPERTY(bool canRemovePerson READ canRemovePerson NOTIFY draftChanged)
    Q_PROPERTY(bool canAddPerson READ canAddPerson NOTIFY draftChanged)
    Q_PROPERTY(QStringList dietaryRestrictions READ dietaryRestrictions NOTIFY draftChanged)
    Q_PROPERTY(QStringList allergies READ allergies NOTIFY draftChanged)
    Q_PROPERTY(QStringList cuisinePreferences READ cuisinePreferences NOTIFY draftChanged)
    Q_PROPERTY(bool vegetarianMode READ vegetarianMode NOTIFY draftChanged)
    Q_PROPERTY(QStringList mealTypes READ mealTypes NOTIFY draftChanged)
    Q_PROPERTY(QString prepStyle READ prepStyle NOTIFY draftChanged)
    Q_PROPERTY(bool completing READ completing NOTIFY completingChanged)

    // The plan preview's texts for the draft.
    Q_PROPERTY(QStringList checkItems READ checkItems NOTIFY draftChanged)
    Q_PROPERTY(QStringList echoChips READ echoChips NOTIFY draftChanged)
    Q_PROPERTY(QString prepStyleText READ prepStyleText NOTIFY draftChanged)
    Q_PROPERTY(QString fridgeText READ fridgeText NOTIFY draftChanged)
    Q_PROPERTY(QString recipesText READ recipesText NOTIFY draftChanged)

    // The answer lists, in display order.
    Q_PROPERTY(QString strugglesTitle READ strugglesTitle CONSTANT)
    Q_PROPERTY(QList<OnboardingOption> struggleOptions READ struggleOptions CONSTANT)
    Q_PROPERTY(QString goalsTitle READ goalsTitle CONSTANT)
    Q_PROPERTY(QList<OnboardingOption> goalOptions READ goalOptions CONSTANT)
    Q_PROPERTY(QString dietaryTitle READ dietaryTitle CONSTANT)
    Q_PROPERTY(QList<OnboardingOption> dietaryOptions READ dietaryOptions CONSTANT)
    Q_PROPERTY(QString allergiesTitle READ allergiesTitle CONSTANT)
    Q_PROPERTY(QList<OnboardingOption> allergyOptions READ allergyOptions CONSTANT)
    Q_PROPERTY(QString mealTypesTitle READ mealTypesTitle CONSTANT)
    Q_PROPERTY(QList<OnboardingOption> mealTypeOptions READ mealTypeOptions CONSTANT)
    Q_PROPERTY(QString prepStylesTitle READ prepStylesTitle CONSTANT)
    Q_PROPERTY(QList<OnboardingOption> prepStyleOptions READ prepStyleOptions CONSTANT)
    Q_PROPERTY(QList<CuisineCard> cuisineCards READ cuisineCards CONSTANT)
    Q_PROPERTY(QString referralTitle READ referralTitle CONSTANT)
    Q_PROPERTY(QList<ReferralOption> referralOptions READ referralOptions CONSTANT)

public:
    explicit OnboardingFlowViewModel(QObject* parent = nullptr);

    [[nodiscard]] const OnboardingDraft& draft() const { return m_draft; }
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] static QList<int> steps();
    [[nodiscard]] QString screenName() const;
    [[nodiscard]] bool headerVisible() const;
    [[nodiscard]] bool buttonVisible() const;
    [[nodiscard]] QString buttonLabel() const;
    [[nodiscard]] int progressStep() const;
    [[nodiscard]] static int progressTotal();
    [[nodiscard]] bool buttonEnabled() const;

    [[nodiscard]] QString referralSource() const { return m_draft.referralSource.value_or(QString()); }
    [[nodiscard]] QStringList struggles() const { return m_draft.struggles; }
    [[nodiscard]] QString goal() const { return m_draft.goal.value_or(QString()); }
    [[nodiscard]] int householdSize() const { return m_draft.householdSize; }
    [[nodiscard]] QString householdLabel() const;
    [[nodiscard]] bool canRemovePerson() const;
    [[nodiscard]] bool canAddPerson() const;
    [[nodiscard]] QStringList dietaryRestrictions() const { return m_draft.dietaryRestrictions; }
    [[nodiscard]] QStringList allergies() const { return m_draft.allergies; }
    [[nodiscard]] QStringList cuisinePreferences() const { return m_draft.cuisinePreferences; }
    [[nodiscard]] bool vegetarianMode() const;
    [[nodiscard]] QStringList mealTypes() const { return m_draft.mealTypes; }
    [[nodiscard]] QString prepStyle() const { return m_draft.prepStyle.value_or(QString()); }
    [[nodiscard]] bool completing() const { return m_completing; }
    [[nodiscard]] QStringList checkItems() const;
    [[nodiscard]] QStringList echoChips() const;
    [[nodiscard]] QString prepStyleText() const;
    [[nodiscard]] QString fridgeText() const;
    [[nodiscard]] QString recipesText() const;

    // Picked afresh at each call, for a page being created: the demo's items
    // (two recipes) and the preview's mini cards (four, fewer when the catalog
    // is short).
    Q_INVOKABLE [[nodiscard]] QList<DemoItem> demoItems() const;
    Q_INVOKABLE [[nodiscard]] QList<MiniCard> previewCards() const;

    [[nodiscard]] static QString strugglesTitle();
    [[nodiscard]] static QList<OnboardingOption> struggleOptions();
    [[nodiscard]] static QString goalsTitle();
    [[nodiscard]] static QList<OnboardingOption> goalOptions();
    [[nodiscard]] static QString dietaryTitle();
    [[nodiscard]] static QList<OnboardingOption> dietaryOptions();
    [[nodiscard]] static QString allergiesTitle();
    [[nodiscard]] static QList<OnboardingOption> allergyOptions();
    [[nodiscard]] static QString mealTypesTitle();
    [[nodiscard]] static QList<OnboardingOption> mealTypeOptions();
    [[nodiscard]] static QString prepStylesTitle();
    [[nodiscard]] static QList<OnboardingOption> prepStyleOptions();
    [[nodiscard]] static QList<CuisineCard> cuisineCards();
    [[nodiscard]] static QString referralTitle();
    [[nodiscard]] static QList<ReferralOption> referralOptions();

    // The bottom button (after its own haptic): a second medium haptic, the
    // step's answer, the next step. Ignored while the button is disabled or hidden.
    Q_INVOKABLE void continueTapped();
    // The header's back control and the demo's own back.
    Q_INVOKABLE void back();
    // The plan preview reports its screen once more when it is shown (the step
    // change reported it already).
    Q_INVOKABLE void previewShown();
    // The demo's continue.
    Q_INVOKABLE void demoContinued();

    // Answers; each tap gives a medium haptic first.
    Q_INVOKABLE void selectReferral(const QString& id);
    Q_INVOKABLE void toggleStruggle(const QString& id);
    Q_INVOKABLE void selectGoal(const QString& id);
    Q_INVOKABLE void removePerson();
    Q_INVOKABLE void addPerson();
    Q_INVOKABLE void toggleDietary(const QString& id);
    Q_INVOKABLE void toggleAllergy(const QString& id);
    Q_INVOKABLE void toggleCuisine(const QString& id);
    Q_INVOKABLE void toggleMealType(const QString& id);
    Q_INVOKABLE void selectPrepStyle(const QString& id);

    // "See my plan →": reports the prep days, asks for notification permission,
    // then writes the answers into the profile and marks onboarding complete.
    // Further taps while it runs are ignored.
    Q_INVOKABLE void complete();
    // The same, for callers that wait for the end.
    QCoro::Task<> completeAsync();

signals:
    void inputsChanged();
    void stepChanged();
    void draftChanged();
    void completingChanged();

private:
    // The flow was shown: the start event, then the first screen view.
    void started() override;
    void goTo(int step);
    void answerTap();
    void changeDraft(const std::function<void(OnboardingDraft&)>& change);

    QPointer<ProfileController> m_profile;
    QPointer<Analytics> m_analytics;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<NotificationService> m_notifications;
    QPointer<HapticFeedback> m_haptics;
    OnboardingDraft m_draft;
    int m_step = 0;
    bool m_completing = false;
};
