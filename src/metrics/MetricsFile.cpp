// SPDX-License-Identifier: GPL-3.0-or-later
#include "metrics/MetricsFile.h"

#include "destinations/TextFileWrites.h"
#include "metrics/Metrics.h"

#include <QDir>
#include <QTimer>

#include <algorithm>

MetricsFile::MetricsFile(const Metrics& metrics, const QString& path,
                         std::function<void(const QString&)> log, QObject* parent)
    : QObject(parent), m_metrics(metrics), m_path(path), m_log(std::move(log)),
      m_writes(new TextFileWrites(this)), m_soon(new QTimer(this)), m_refresh(new QTimer(this)) {
    m_soon->setSingleShot(true);
    connect(m_soon, &QTimer::timeout, this, &MetricsFile::write);
    m_refresh->setInterval(RefreshMs);
    connect(m_refresh, &QTimer::timeout, this, &MetricsFile::write);
    connect(&metrics, &Metrics::changed, this, &MetricsFile::changed);
    m_refresh->start();
    // The first write waits for the event loop, so the figures of a start are in it already.
    m_soon->start(0);
}

MetricsFile::~MetricsFile() = default;

void MetricsFile::writeLast(int waitMs) {
    m_soon->stop();
    m_refresh->stop();
    // Behind a write still under way, never before it: the file ends with these figures.
    m_writes->writeAndWait(m_path, m_metrics.render(), waitMs);
}

void MetricsFile::changed() {
    if (m_soon->isActive())
        return;
    const qint64 since = m_lastWrite.isValid() ? m_lastWrite.elapsed() : qint64(LeastGapMs);
    m_soon->start(int(std::clamp(qint64(LeastGapMs) - since, qint64(0), qint64(LeastGapMs))));
}

void MetricsFile::write() {
    m_soon->stop();
    m_lastWrite.start();
    // The next refresh counts from this write: changes keep the file young as well.
    m_refresh->start();
    // A write that has not ended yet holds the newest text behind it; older texts are dropped.
    m_writes->write(m_path, m_metrics.render(),
                    [this](const TextFileWrite& result) { ended(result); });
}

void MetricsFile::ended(const TextFileWrite& result) {
    const bool ok = result.kind == TextFileWrite::Kind::Written;
    if (ok && m_failing) {
        m_failing = false;
        m_log(QStringLiteral("Metrics file written again: ") + QDir::toNativeSeparators(m_path));
    } else if (!ok && !m_failing) {
        m_failing = true;
        m_log(QStringLiteral("Metrics file not written: %1; tried again at the next change, and "
                             "every %2 s")
                  .arg(result.error.text)
                  .arg(RefreshMs / 1000));
    }
    // Another program holding the file (an exporter reading it on Windows) lets go soon.
    if (result.kind == TextFileWrite::Kind::Busy && !m_soon->isActive())
        m_soon->start(LeastGapMs);
    emit written(ok, result.error);
}
