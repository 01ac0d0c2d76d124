#pragma once
// The dietary-restrictions and allergies sheets: chips over the option list,
// a working set copied from the profile when the sheet opens (a tap removes a
// value or appends it), written only by Done.

#include "profilerows.h"
#include "state/profilecontroller.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class MultiSelectSheetViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind MEMBER m_kind NOTIFY inputsChanged)
    Q_PROPERTY(ProfileController* profile MEMBER m_profile NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    // ProfileChoice rows in option-list order.
    Q_PROPERTY(GadgetListModel* chips READ chips CONSTANT)

public:
    enum class Kind { Dietary, Allergies };
    Q_ENUM(Kind)

    explicit MultiSelectSheetViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString title() const;
    [[nodiscard]] RecordListModel<ProfileChoice>* chips() { return &m_chips; }
    [[nodiscard]] const QStringList& selection() const { return m_selection; }

    // A chip: a selection click, then the value leaves or joins the set.
    Q_INVOKABLE void toggle(const QString& value);
    // Done: the working set is stored and the sheet closes.
    Q_INVOKABLE void done();

signals:
    void inputsChanged();
    void closeRequested();

private:
    void started() override;
    void refresh();

    Kind m_kind = Kind::Dietary;
    QPointer<ProfileController> m_profile;
    QPointer<HapticFeedback> m_haptics;
    QStringList m_selection;
    RecordListModel<ProfileChoice> m_chips{[](const ProfileChoice& c) { return c.value; }};
};
