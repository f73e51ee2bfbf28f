// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events/ShownText.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class Metrics;
class QTimer;
class TextFileWrites;
struct TextFileWrite;

// Keeps a file with the figures for an exporter's textfile collector: replaced whole (a reader
// sees the old text or the new, never a part) when a figure changes, at most once a second, and
// every RefreshMs besides, so that the file's age tells a monitoring server that the program
// hangs. Writes run on a thread of the file's own (TextFileWrites): a file system that hangs holds
// up neither the event loop nor the deliveries. A file that cannot be written is told once, through
// `log`, and once more when it is written again; nothing else stops.
class MetricsFile : public QObject {
    Q_OBJECT
public:
    static constexpr int RefreshMs = 30000;
    static constexpr int LeastGapMs = 1000;

    MetricsFile(const Metrics& metrics, const QString& path,
                std::function<void(const QString& line)> log, QObject* parent = nullptr);
    ~MetricsFile() override;
    MetricsFile(const MetricsFile&) = delete;
    MetricsFile& operator=(const MetricsFile&) = delete;

    QString path() const { return m_path; }
    // The program ends: the figures go out now, behind a write still under way (never overtaken
    // by it), and this waits up to waitMs for the file, so that the last one says what the program
    // did last, not that it still runs. A file system that hangs keeps the thread, not the end.
    void writeLast(int waitMs);

signals:
    // A write ended: written, or not (with the system's reason).
    void written(bool ok, const ShownText& error);

private:
    void changed();
    void write();
    void ended(const TextFileWrite& result);

    const Metrics& m_metrics;
    QString m_path;
    std::function<void(const QString&)> m_log;
    TextFileWrites* m_writes = nullptr;
    QTimer* m_soon = nullptr;    // a change waits for the least gap since the last write
    QTimer* m_refresh = nullptr; // the file's age shows that the program lives
    QElapsedTimer m_lastWrite;
    bool m_failing = false;
};
