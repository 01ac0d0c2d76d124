#pragma once
// The user's changes the app could not keep. The controllers that store them
// show each change at once and write it in the background; a write the store
// refused or failed would otherwise look made and be gone at the next start.
// Each followed controller reports how its writes end: one that failed puts it
// on the list with its reason, one stored takes it off again. While any is on
// it, `message` says so ("Couldn't save your changes: the disk is full", the
// reason of the latest failure); it changes only when that text does, so the
// root shows it while the problem lasts and tells it once, however often the
// same write fails again. Nothing is retried: the next change writes anew.
//
// What opening the database came to is told in the same place, from the start
// and for the whole run (`startNotice`): a damaged file set aside and what was
// carried over from it, or a file that cannot be read or that a newer version
// made. A failed write's message takes its place while that failure lasts.

#include "db/databaserecovery.h"
#include "platform/savefailure.h"

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class SaveProblems : public QObject {
    Q_OBJECT
    // Empty while every followed controller's last write was stored and
    // opening the database had nothing to tell.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QString message() const { return m_message; }
    // "Couldn't save your changes: " and the reason in a few words.
    [[nodiscard]] static QString messageFor(SaveFailure failure);

    // What the user hears of `report` at start ("Your saved data could not be
    // read. …"); empty when there is nothing to tell.
    [[nodiscard]] static QString noticeFor(const OpeningReport& report);
    // Shown (and told) whenever no write failure is.
    void setStartNotice(const QString& notice);

    // Follows `controller`'s writeFailed(SaveFailure) and writeSucceeded() signals.
    template <typename Controller>
    void follow(Controller& controller) {
        const QObject* source = &controller;
        connect(&controller, &Controller::writeFailed, this,
                [this, source](SaveFailure failure) { failed(source, failure); });
        connect(&controller, &Controller::writeSucceeded, this, [this, source] { succeeded(source); });
    }

    // `source`'s last write failed, or was stored.
    void failed(const QObject* source, SaveFailure failure);
    void succeeded(const QObject* source);

signals:
    void messageChanged();

private:
    void update();

    // Sources whose last write failed, the latest failure last.
    QList<std::pair<const QObject*, SaveFailure>> m_failing;
    QString m_startNotice;
    QString m_message;
};
