/*
 * Keeps the answers in m_draft and the position in m_step, and derives what QML reads about them
 * through the rules, options and preview helpers. Answer taps pass through changeDraft() and step
 * moves through goTo(), the only places that modify the two, so change signals stay in one spot
 * each. completeAsync() ends the path by carrying the draft over a permission request into the
 * profile. The collaborators are QPointers tested before use, so an absent analytics or haptics
 * object costs only its own effect.
 */
#include "screens/onboarding/onboardingflowviewmodel.h"

#include "data/catalog.h"
#include "screens/onboarding/onboardingoptions.h"
#include "screens/onboarding/onboardingpreview.h"
#include "screens/onboarding/onboardingrules.h"
#include "screens/onboarding/recipepicker.h"
#include "services/analytics.h"
#include "services/notificationservice.h"
#include "state/profilecontroller.h"
#include "state/recipecatalog.h"
#include "utils/bindinput.h"
#include "widgets/hapticfeedback.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;
namespace Rules = OnboardingRules;
namespace Options = OnboardingOptions;

OnboardingFlowViewModel::OnboardingFlowViewModel(QObject* parent) : ViewModel(parent) {}

// Both bounds are inclusive, the same range that goTo() accepts.
QList<int> OnboardingFlowViewModel::steps() {
    QList<int> all;
    for (int step = OnboardingStep::first; step <= OnboardingStep::last; ++step)
        all.append(step);
    return all;
}

QString OnboardingFlowViewModel::screenName() const { return Rules::screenName(m_step); }
bool OnboardingFlowViewModel::headerVisible() const { return Rules::headerVisible(m_step); }
bool OnboardingFlowViewModel::buttonVisible() const { return Rules::buttonVisible(m_step); }
QString OnboardingFlowViewModel::buttonLabel() const { return Rules::buttonLabel(m_step); }
int OnboardingFlowViewModel::progressStep() const { return Rules::progressStep(m_step); }
int OnboardingFlowViewModel::progressTotal() { return Rules::progressTotal; }
// Depends on the step as well as the draft, yet its property notifies through draftChanged alone;
// goTo() therefore has to emit that signal too.
bool OnboardingFlowViewModel::buttonEnabled() const { return Rules::buttonEnabled(m_step, m_draft); }
QString OnboardingFlowViewModel::householdLabel() const { return Rules::householdLabel(m_draft.householdSize); }
// Guards the lower end: a household of 2 can shrink to 1, and at 1 the control is off.
bool OnboardingFlowViewModel::canRemovePerson() const { return m_draft.householdSize > 1; }
bool OnboardingFlowViewModel::canAddPerson() const { return m_draft.householdSize < Rules::maxHousehold; }
bool OnboardingFlowViewModel::vegetarianMode() const { return Rules::vegetarianMode(m_draft.dietaryRestrictions); }

QStringList OnboardingFlowViewModel::checkItems() const { return OnboardingPreview::checkItems(m_draft); }
QStringList OnboardingFlowViewModel::echoChips() const { return OnboardingPreview::echoChips(m_draft); }
QString OnboardingFlowViewModel::prepStyleText() const { return OnboardingPreview::prepStyleText(m_draft.prepStyle); }
QString OnboardingFlowViewModel::fridgeText() const { return OnboardingPreview::fridgeText(m_draft); }
QString OnboardingFlowViewModel::recipesText() const { return OnboardingPreview::recipesText(m_draft); }

// This is an invokable without a change signal, so a page keeps the list it fetched even if the
// draft changes later. Without a catalog the list is empty.
QList<DemoItem> OnboardingFlowViewModel::demoItems() const {
    if (!m_recipes)
        return {};
    return OnboardingPreview::demoItems(pickRecipes(m_draft, m_recipes->catalog().recipes(), 2));
}

QList<MiniCard> OnboardingFlowViewModel::previewCards() const {
    QList<MiniCard> out;
    if (!m_recipes)
        return out;
    for (const Recipe& recipe : pickRecipes(m_draft, m_recipes->catalog().recipes()))
        out.append(OnboardingPreview::miniCard(recipe));
    return out;
}

QString OnboardingFlowViewModel::strugglesTitle() { return Options::struggles().title; }
QList<OnboardingOption> OnboardingFlowViewModel::struggleOptions() { return Options::struggles().options; }
QString OnboardingFlowViewModel::goalsTitle() { return Options::goals().title; }
QList<OnboardingOption> OnboardingFlowViewModel::goalOptions() { return Options::goals().options; }
QString OnboardingFlowViewModel::dietaryTitle() { return Options::dietary().title; }
QList<OnboardingOption> OnboardingFlowViewModel::dietaryOptions() { return Options::dietary().options; }
QString OnboardingFlowViewModel::allergiesTitle() { return Options::allergies().title; }
QList<OnboardingOption> OnboardingFlowViewModel::allergyOptions() { return Options::allergies().options; }
QString OnboardingFlowViewModel::mealTypesTitle() { return Options::mealTypes().title; }
QList<OnboardingOption> OnboardingFlowViewModel::mealTypeOptions() { return Options::mealTypes().options; }
QString OnboardingFlowViewModel::prepStylesTitle() { return Options::prepStyles().title; }
QList<OnboardingOption> OnboardingFlowViewModel::prepStyleOptions() { return Options::prepStyles().options; }
QString OnboardingFlowViewModel::referralTitle() { return Options::referralTitle(); }

QList<CuisineCard> OnboardingFlowViewModel::cuisineCards() { return Options::cuisines(); }

QList<ReferralOption> OnboardingFlowViewModel::referralOptions() { return Options::referralOptions(); }

// goTo() reports only the screens it moves to, so the initial one has to be reported here.
void OnboardingFlowViewModel::started() {
    if (!m_analytics)
        return;
    OnboardingAnalytics(*m_analytics).log();
    m_analytics->onboardingScreen(Rules::screenName(m_step));
}

// Steps out of range and the current step are dropped silently, so callers may pass m_step + 1 or
// m_step - 1 without checking the ends.
void OnboardingFlowViewModel::goTo(int step) {
    if (step < OnboardingStep::first || step > OnboardingStep::last || step == m_step)
        return;
    // The step is stored before the signals go out, because bindings re-read the getters while the
    // signals are being delivered.
    m_step = step;
    emit stepChanged();
    emit draftChanged(); // the button's state follows the step
    if (m_analytics)
        m_analytics->onboardingScreen(Rules::screenName(step));
}

void OnboardingFlowViewModel::continueTapped() {
    if (!Rules::buttonVisible(m_step) || !Rules::buttonEnabled(m_step, m_draft))
        return;
    if (m_haptics)
        m_haptics->mediumImpact();
    // The answer has to be taken before goTo(), while m_step still names the step being left. A
    // step for which answerFor() yields nothing advances without a report.
    if (const auto answer = Rules::answerFor(m_step, m_draft); answer && m_analytics)
        m_analytics->onboardingAnswer(answer->screen, answer->value);
    goTo(m_step + 1);
}

void OnboardingFlowViewModel::back() {
    // Only the header's steps and the demo itself go back.
    if (Rules::headerVisible(m_step) || m_step == OnboardingStep::RecipeDemo)
        goTo(m_step - 1);
}

// Names the Generating screen outright instead of reading m_step, so the report does not depend on
// the current step.
void OnboardingFlowViewModel::previewShown() {
    if (m_analytics)
        m_analytics->onboardingScreen(Rules::screenName(OnboardingStep::Generating));
}

// The step changes before this returns, so a quick second tap fails the check and neither reports
// nor advances again.
void OnboardingFlowViewModel::demoContinued() {
    if (m_step != OnboardingStep::RecipeDemo)
        return;
    if (m_analytics)
        m_analytics->onboardingAnswer(u"recipe_demo"_s, u"continued"_s);
    goTo(m_step + 1);
}

void OnboardingFlowViewModel::answerTap() {
    if (m_haptics)
        m_haptics->mediumImpact();
}

// Applies the change to a copy and compares, so QML is notified only of a real difference.
// Choosing the same goal twice, for instance, emits draftChanged once. New answer setters should
// go through here to keep that rule.
void OnboardingFlowViewModel::changeDraft(const std::function<void(OnboardingDraft&)>& change) {
    OnboardingDraft next = m_draft;
    change(next);
    if (next == m_draft)
        return;
    m_draft = std::move(next);
    emit draftChanged();
}

// A single choice: tapping the selected id again gives the haptic but leaves the draft as it is,
// and does not clear the choice.
void OnboardingFlowViewModel::selectReferral(const QString& id) {
    answerTap();
    changeDraft([&](OnboardingDraft& d) { d.referralSource = id; });
}

void OnboardingFlowViewModel::toggleStruggle(const QString& id) {
    answerTap();
    changeDraft([&](OnboardingDraft& d) { d.struggles = Rules::toggled(d.struggles, id); });
}

void OnboardingFlowViewModel::selectGoal(const QString& id) {
    answerTap();
    changeDraft([&](OnboardingDraft& d) { d.goal = id; });
}

// The limit is checked before answerTap(), so a tap at the limit gives no haptic either.
void OnboardingFlowViewModel::removePerson() {
    if (!canRemovePerson())
        return;
    answerTap();
    changeDraft([](OnboardingDraft& d) { d.householdSize = Rules::clampHousehold(d.householdSize - 1); });
}

// Mirrors removePerson() at the upper end: from maxHousehold - 1 one tap reaches the maximum, and
// the next is ignored.
void OnboardingFlowViewModel::addPerson() {
    if (!canAddPerson())
        return;
    answerTap();
    changeDraft([](OnboardingDraft& d) { d.householdSize = Rules::clampHousehold(d.householdSize + 1); });
}

void OnboardingFlowViewModel::toggleDietary(const QString& id) {
    answerTap();
    changeDraft([&](OnboardingDraft& d) { d.dietaryRestrictions = Rules::toggled(d.dietaryRestrictions, id); });
}

void OnboardingFlowViewModel::toggleAllergy(const QString& id) {
    answerTap();
    changeDraft([&](OnboardingDraft& d) { d.allergies = Rules::toggled(d.allergies, id); });
}

// Cuisines go through dishToggle() instead of the plain toggled() that the struggles, dietary and
// allergy lists use.
void OnboardingFlowViewModel::toggleCuisine(const QString& id) {
    answerTap();
    changeDraft([&](OnboardingDraft& d) { d.cuisinePreferences = Rules::dishToggle(d.cuisinePreferences, id); });
}

void OnboardingFlowViewModel::toggleMealType(const QString& id) {
    answerTap();
    // The rule receives both the list before the tap and the toggled one, so it can tell what the
    // tap changed. Both arguments are evaluated before the assignment, so the first is still the
    // old list.
    changeDraft(
        [&](OnboardingDraft& d) { d.mealTypes = Rules::mealTypeRule(d.mealTypes, Rules::toggled(d.mealTypes, id)); });
}

void OnboardingFlowViewModel::selectPrepStyle(const QString& id) {
    answerTap();
    changeDraft([&](OnboardingDraft& d) { d.prepStyle = id; });
}

// Dropping the returned task does not cancel it; a QCoro coroutine runs on to its end by itself.
void OnboardingFlowViewModel::complete() { completeAsync(); }

QCoro::Task<> OnboardingFlowViewModel::completeAsync() {
    if (m_completing || m_step != OnboardingStep::Generating)
        co_return;
    // Set before the first suspension so that a second call returns at once. It is not reset
    // anywhere here, so one view model completes at most once.
    m_completing = true;
    emit completingChanged();
    if (m_analytics)
        m_analytics->onboardingAnswer(u"prep_days"_s, 3);

    QPointer<OnboardingFlowViewModel> self(this);
    // Stays false when there is no notification service, and the profile then gets notifications
    // switched off.
    bool granted = false;
    if (QPointer<NotificationService> notifications = m_notifications)
        granted = co_await notifications->requestPermission();
    // If the flow was destroyed while the permission request was pending, the answers are
    // discarded and the profile stays untouched.
    if (!self)
        co_return;

    // Setting the onboarding flag drops the flow and this view model with it:
    // from here on only locals are used.
    const OnboardingDraft draft = m_draft;
    // These copies are QPointers, not raw pointers, so they turn null if their objects are
    // destroyed along with the flow.
    const QPointer<ProfileController> profile = m_profile;
    const QPointer<Analytics> analytics = m_analytics;
    if (profile) {
        profile->setStruggles(draft.struggles);
        profile->setGoal(draft.goal);
        profile->setHouseholdSize(draft.householdSize);
        profile->setDietaryRestrictions(draft.dietaryRestrictions);
        profile->setAllergies(draft.allergies);
        profile->setCuisinePreferences(draft.cuisinePreferences);
        profile->setMealTypes(draft.mealTypes);
        profile->setPrepStyle(draft.prepStyle);
        profile->setPrepDaysPerWeek(draft.prepDaysPerWeek);
        // Reminders are on only when the user allowed notifications.
        profile->setNotificationsEnabled(granted);
        profile->setOnboardingComplete();
    }
    // Tested only now, after the profile calls, since setting the flag may have taken the
    // analytics object away.
    if (analytics)
        analytics->onboardingComplete();
}
