#pragma once
// Tests set a view model's inputs as its page would: by property, which also
// reaches the one-line inputs that have no setter of their own.

#include <QObject>
#include <QVariant>
#include <QtGlobal>

template <typename T>
void setInput(QObject* viewModel, const char* name, T* value) {
    if (!viewModel->setProperty(name, QVariant::fromValue(value)))
        qFatal("%s has no input %s of that type", viewModel->metaObject()->className(), name);
}
