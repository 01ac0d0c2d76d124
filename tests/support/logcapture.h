#pragma once
// Collects the debug log while it lives, so a test can check that a line was
// written, or that none was. Only one capture at a time.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture() {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] QStringList lines() const {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    [[nodiscard]] bool contains(const QString& line) const { return lines().contains(line); }
    // Lines that start with `prefix`.
    [[nodiscard]] QStringList startingWith(const QString& prefix) const {
        QStringList out;
        for (const QString& line : lines())
            if (line.startsWith(prefix))
                out.append(line);
        return out;
    }
    void clear() {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (LogCapture* capture = s_current) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_lines.append(message);
        }
    }

    static inline LogCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
