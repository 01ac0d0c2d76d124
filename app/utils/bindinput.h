#pragma once
// A view model's input is a shared controller or service that its page hands in
// (`profile: Profile`); one it reacts to has a setter over this function (one it
// only calls is a MEMBER property, widgets/viewmodel.h). Setting one keeps a
// guarded pointer, drops every connection
// the view model held to the previous object, and connects the new object's
// signals to the view model's reaction with typed connects. A setter stays one line:
//
//   void setProfile(ProfileController* p) { if (bindInput(this, m_profile, p, &Self::refresh,
//                                                         &ProfileController::profileChanged)) emit inputsChanged(); }

#include <QObject>
#include <QPointer>

// Returns whether the input changed. Every signal named is connected to `react`;
// signals with arguments may feed a reaction that takes none.
template <typename Owner, typename T, typename React, typename... Signals>
bool bindInput(Owner* owner, QPointer<T>& input, T* value, [[maybe_unused]] React react, Signals... notifiers) {
    if (input == value)
        return false;
    if (input)
        QObject::disconnect(input, nullptr, owner, nullptr);
    input = value;
    if (value)
        (QObject::connect(value, notifiers, owner, react), ...);
    return true;
}
