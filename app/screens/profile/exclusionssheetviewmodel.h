#pragma once
// The excluded-ingredients sheet: a working list copied from the profile when
// the sheet opens, grown from the entry field (trimmed, lower case, no
// repeats) and shrunk by the chips' remove buttons, written only by Done.

#include "state/profilecontroller.h"
#include "widgets/announcer.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class ExclusionsSheetViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileController* profile MEMBER m_profile NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    // Tells an entry added: its chip comes out of the focus, which stays in the field.
    Q_PROPERTY(Announcer* announcer MEMBER m_announcer NOTIFY inputsChanged)

    Q_PROPERTY(QStringList items READ items NOTIFY itemsChanged)

public:
    explicit ExclusionsSheetViewModel(QObject* parent = nullptr);

    [[nodiscard]] const QStringList& items() const { return m_items; }

    // The field's text, from its add button or its submit key (no haptic). The
    // page clears the field whatever this adds.
    Q_INVOKABLE void add(const QString& typed);
    // A chip's remove button: a selection click, then the first equal item goes.
    Q_INVOKABLE void remove(const QString& item);
    // Done: the working list is stored and the sheet closes.
    Q_INVOKABLE void done();

signals:
    void inputsChanged();
    void itemsChanged();
    void closeRequested();

private:
    void started() override;

    QPointer<ProfileController> m_profile;
    QPointer<HapticFeedback> m_haptics;
    QPointer<Announcer> m_announcer;
    QStringList m_items;
};
