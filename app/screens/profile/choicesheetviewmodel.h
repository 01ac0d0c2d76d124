#pragma once
// The goal and measurement sheets: a list of choices, the current one checked,
// written to the profile at the first tap (then the sheet closes) or as the
// arrow keys move through them (the sheet stays open). The goal
// sheet starts with "Not set", which clears the goal; a stored value that no
// choice has leaves every choice unchecked. A choice changes the rows' checks
// in place, so the row an arrow moved to keeps its delegate and the focus.

#include "profilerows.h"
#include "state/profilecontroller.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class ChoiceSheetViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER m_kind NOTIFY inputsChanged)
    Q_PROPERTY(ProfileController* profile READ profile WRITE setProfile NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    // ProfileChoice rows, "Not set" first on the goal sheet.
    Q_PROPERTY(GadgetListModel* choices READ choices CONSTANT)

public:
    enum class Kind { Goal, Measurement };
    Q_ENUM(Kind)

    explicit ChoiceSheetViewModel(QObject* parent = nullptr);

    [[nodiscard]] ProfileController* profile() const { return m_profile; }
    void setProfile(ProfileController* p) {
        if (bindInput(this, m_profile, p, &ChoiceSheetViewModel::refresh, &ProfileController::profileChanged)) {
            refresh();
            emit inputsChanged();
        }
    }

    [[nodiscard]] QString title() const;
    [[nodiscard]] RecordListModel<ProfileChoice>* choices() { return &m_choices; }

    // A tap on a choice: a selection click, the value stored, the sheet closed.
    Q_INVOKABLE void choose(const QString& value);
    // An arrow key's choice: stored as a tap's, and the sheet stays open so
    // that the next arrow goes on from there.
    Q_INVOKABLE void select(const QString& value);

signals:
    void inputsChanged();
    void closeRequested();

private:
    void started() override;
    void refresh();

    Kind m_kind = Kind::Goal;
    QPointer<ProfileController> m_profile;
    QPointer<HapticFeedback> m_haptics;
    RecordListModel<ProfileChoice> m_choices{[](const ProfileChoice& c) { return c.value; }};
};
