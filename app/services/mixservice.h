#pragma once
// The streamed mix call: the backend merges the plan's recipes into one cook
// timeline and answers with server-sent events, progress messages and then the
// merged timeline.
//
// mix() hands back a MixStream that does nothing until start(). The stream then
// emits progress() any number of times and ends with exactly one of done(),
// failed() or ended() (the backend closed the answer before the timeline),
// followed by finished(). Signals always come from the event loop, never from
// inside start(). Destroying the stream aborts the request at once, also from a
// slot connected to one of its signals.
//
// The call has no receive limit (the answer streams as long as the backend
// works) but gives up when connecting takes 10 s or when 120 s pass without any
// byte; both are failures that the backend did not report. So is a stream
// longer than its bound, one with more events than its bound, a line longer
// than its own, or a refusal whose body passes its own (AnswerLimits): none is
// held in memory past that. The stream is read in small pieces, one per turn
// of the event loop (HttpStream), so however fast lines come, the window keeps
// drawing and the pieces waiting stay few. A data line longer than a piece
// (the timeline's may be megabytes) is parsed on a worker; the lines after it
// wait, so events come out in the order of their lines.

#include "data/cartentry.h"
#include "data/recipe.h"
#include "platform/utf8linesplitter.h"
#include "services/mixeventreader.h"
#include "services/mixevents.h"

#include <QCoro/QCoroTask>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Analytics;
class BackendConnection;
class HttpStream;

// Why a mix stream failed: a failure the backend reported (`backend` set), or
// any other one (no backend, connection, time-out, a malformed stream).
struct MixFailure {
    std::optional<MixServiceException> backend;
    QString message;

    [[nodiscard]] bool isBackendFailure() const { return backend.has_value(); }
};

class MixStream : public QObject {
    Q_OBJECT
public:
    ~MixStream() override;

    // Runs the request once; later calls do nothing.
    void start();

signals:
    void progress(const MixProgressEvent& event);
    void done(const MixDoneEvent& event);
    void failed(const MixFailure& failure);
    void ended();
    void finished();

private:
    friend class MixService;
    MixStream(BackendConnection& connection, Analytics& analytics, QList<CartEntry> entries, QList<Recipe> recipes);

    QCoro::Task<> run();
    void onResponse(int status);
    void onData(const QByteArray& bytes);
    void onFinished();
    // The answer is over: all of it came (no failure) or no more will.
    void answerOver(std::optional<MixFailure> failure);
    // Queues the lines to be read; false (the answer failed) past the count of events.
    bool queue(QStringList lines);
    // Reads the lines waiting, in order, until one goes to the worker; ends
    // the stream once all are read and the answer is over.
    void readWaiting();
    void parsed();
    // Acts on what `read` makes of a line; false when the stream is over (or this object gone).
    bool handle(const std::function<MixEventReader::Result()>& read);
    void fail(MixFailure failure);
    void close();

    BackendConnection& m_connection;
    Analytics& m_analytics;
    QList<CartEntry> m_entries;
    QList<Recipe> m_recipes;
    std::unique_ptr<HttpStream> m_http;
    Utf8LineSplitter m_lines;
    MixEventReader m_reader;
    QStringList m_waiting; // lines not read yet
    // The object of a data line, or why it does not read.
    struct DataObject {
        std::optional<strictjson::Json> object;
        QString error;
    };
    QFutureWatcher<DataObject> m_parse;
    bool m_parsing = false;                    // a data line is on the worker; the lines after it wait
    bool m_answerOver = false;                 // all lines of the answer are in m_waiting or read
    std::optional<MixFailure> m_answerFailure; // why it ended early, told once those lines are read
    int m_status = 0;
    qint64 m_events = 0; // data lines so far
    QByteArray m_errorBody;
    bool m_started = false;
    bool m_closed = false;
};

// One per app, made beside the other backend services; the plan wizard reaches
// it as the QML singleton `Mix`.
class MixService : public QObject {
    Q_OBJECT
public:
    MixService(BackendConnection& connection, Analytics& analytics, QObject* parent = nullptr);

    // A stream over one mix call for the plan; `recipes` holds every entry's recipe.
    [[nodiscard]] std::unique_ptr<MixStream> mix(QList<CartEntry> entries, QList<Recipe> recipes);

private:
    BackendConnection& m_connection;
    Analytics& m_analytics;
};
