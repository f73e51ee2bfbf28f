// SPDX-License-Identifier: GPL-3.0-or-later
#include "destinations/DestinationHub.h"

#include "destinations/DestinationWorker.h"
#include "events/EventLog.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QPointer>
#include <QThread>

#include <optional>

class DestinationHub::Private {
public:
    QList<Destination> destinations;
    QHash<QString, DestinationResult> results;
    RetrySchedule schedule;
    HttpTimeouts timeouts;
    std::shared_ptr<DestinationClock> clock = DestinationClock::system();
    EventLog* log = nullptr;
    std::unique_ptr<QThread> thread;
    DestinationWorker* worker = nullptr; // lives in thread; deleted there when it ends
    int switchedOn = 0;
    int failing = 0;
    // The last song() since the last stop(): the receiver's title and the song's own.
    std::optional<std::pair<QString, QString>> onAir;

    // Runs `call` on the worker's thread, in the order given.
    template <typename Call> void post(Call call) {
        if (worker)
            QMetaObject::invokeMethod(
                worker, [w = worker, call] { call(*w); }, Qt::QueuedConnection);
    }
};

DestinationHub::DestinationHub(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

DestinationHub::~DestinationHub() {
    if (!d->thread)
        return;
    // The worker is deleted on its own thread as its loop ends; requests under way are dropped.
    d->thread->quit();
    if (d->thread->wait(QDeadlineTimer(EndWaitMs)))
        return;
    // Its thread does not end: something in it blocks where no time-out reaches (a system call
    // that hangs). The program is ending, and waiting would keep it from ending at all: the
    // thread is left behind, with nothing of it told to this hub any more. Deleting a running
    // QThread would abort the process, so it is not deleted.
    d->worker->disconnect(this);
    d->thread.release();
}

void DestinationHub::startWorker() {
    if (d->worker)
        return;
    qRegisterMetaType<DestinationResult>(); // crosses from the worker's thread in a signal
    d->thread = std::make_unique<QThread>();
    d->thread->setObjectName(QStringLiteral("Destinations"));
    d->worker = new DestinationWorker(d->schedule, d->timeouts, d->clock);
    d->worker->moveToThread(d->thread.get());
    connect(d->thread.get(), &QThread::finished, d->worker, &QObject::deleteLater);
    connect(d->worker, &DestinationWorker::resultChanged, this, &DestinationHub::received);
    connect(d->worker, &DestinationWorker::requestEnded, this, &DestinationHub::requestEnded);
    connect(d->worker, &DestinationWorker::logLine, this, [this](const QString& line) {
        if (d->log)
            d->log->write(line);
        emit logLine(line);
    });
    d->thread->start();
    d->post([list = d->destinations](DestinationWorker& w) { w.setDestinations(list); });
    if (d->onAir)
        d->post(
            [titles = *d->onAir](DestinationWorker& w) { w.song(titles.first, titles.second); });
}

void DestinationHub::setDestinations(const QList<Destination>& destinations) {
    d->destinations = destinations;
    QHash<QString, DestinationResult> kept;
    for (const Destination& destination : destinations) {
        if (d->results.contains(destination.id))
            kept.insert(destination.id, d->results.value(destination.id));
    }
    d->results = kept;
    if (!d->worker && switchedOn() > 0)
        startWorker(); // it takes the list as it starts
    else
        d->post([destinations](DestinationWorker& w) { w.setDestinations(destinations); });
    updateSummary();
    emit destinationsChanged(destinations);
}

QList<Destination> DestinationHub::destinations() const {
    return d->destinations;
}

void DestinationHub::song(const QString& receiverTitle, const QString& ownTitle) {
    d->onAir = std::pair(receiverTitle, ownTitle);
    d->post([receiverTitle, ownTitle](DestinationWorker& w) { w.song(receiverTitle, ownTitle); });
}

void DestinationHub::song(const QString& title) {
    song(title, title);
}

void DestinationHub::stop() {
    d->onAir.reset();
    d->post([](DestinationWorker& w) { w.stop(); });
}

void DestinationHub::test(const QString& id, const QString& title) {
    startWorker(); // the user's Test works for a destination switched off too
    d->post([id, title](DestinationWorker& w) { w.test(id, title); });
}

DestinationResult DestinationHub::result(const QString& id) const {
    return d->results.value(id);
}

int DestinationHub::switchedOn() const {
    return int(std::count_if(d->destinations.cbegin(), d->destinations.cend(),
                             [](const Destination& destination) { return destination.enabled; }));
}

int DestinationHub::failing() const {
    int count = 0;
    for (const Destination& destination : std::as_const(d->destinations)) {
        if (destination.enabled && d->results.value(destination.id).failing())
            ++count;
    }
    return count;
}

void DestinationHub::setSchedule(const RetrySchedule& schedule) {
    d->schedule = schedule;
}

void DestinationHub::setTimeouts(const HttpTimeouts& timeouts) {
    d->timeouts = timeouts;
}

void DestinationHub::setClock(std::shared_ptr<DestinationClock> clock) {
    d->clock = std::move(clock);
}

void DestinationHub::setLog(EventLog* log) {
    d->log = log;
}

void DestinationHub::received(const QString& id, const DestinationResult& result) {
    const bool known =
        std::any_of(d->destinations.cbegin(), d->destinations.cend(),
                    [&](const Destination& destination) { return destination.id == id; });
    if (!known)
        return; // removed while its result was on the way
    d->results.insert(id, result);
    emit resultChanged(id, result);
    updateSummary();
}

void DestinationHub::updateSummary() {
    const int on = switchedOn();
    const int failed = failing();
    if (on == d->switchedOn && failed == d->failing)
        return;
    d->switchedOn = on;
    d->failing = failed;
    emit summaryChanged(on, failed);
}
