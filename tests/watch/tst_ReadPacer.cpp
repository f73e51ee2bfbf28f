// SPDX-License-Identifier: GPL-3.0-or-later
// When the song file is looked at and when a change is handed on to be read, on a clock the test
// moves: scripted orders of events, then random writers against a simulated file and watcher.
#include "support/FirstSeed.h"
#include "watch/QuietFile.h"
#include "watch/ReadPacer.h"

#include <QtTest>

#include <algorithm>
#include <optional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int Interval = 1000;
constexpr int Settle = QuietFile::SettleMs;
constexpr int MaxWait = QuietFile::MaxWaitMs;

// Entry n: a file of n bytes written at n; 0: no file.
TFileInfo entry(int n) {
    return n == 0 ? TFileInfo{} : TFileInfo{true, quint64(n), qint64(n)};
}

struct Step {
    enum What {
        Notice, // a notice of the file system
        Poll,   // the poll reported a change of entry `n`
        Look,   // a planned look found entry `n` (`changed`: the watcher reported it)
        Read,   // a read of entry `n` ended with `title` (none: failed); `forChange`
        Held,   // a change's read of entry `n` was refused, and the file is to be offered again
        HeldNoticeless, // the same, while no notices come
    };
    What what;
    qint64 at;
    int n = 0;
    qint64 quietMs = 0; // for Poll and Look: the age of the entry's stamp
    bool changed = true;
    std::optional<QString> title;
    bool forChange = true;
};

Step notice(qint64 at) {
    return {Step::Notice, at, 0, 0, true, std::nullopt, true};
}
Step poll(qint64 at, int n, qint64 quietMs) {
    return {Step::Poll, at, n, quietMs, true, std::nullopt, true};
}
Step look(qint64 at, int n, bool changed = false, qint64 quietMs = 0) {
    return {Step::Look, at, n, quietMs, changed, std::nullopt, true};
}
Step read(qint64 at, int n, std::optional<QString> title, bool forChange = true) {
    return {Step::Read, at, n, 0, true, std::move(title), forChange};
}
Step held(qint64 at, int n = 1) {
    return {Step::Held, at, n, 0, true, std::nullopt, true};
}

struct Outcome {
    QList<qint64> handedOn; // when changes were handed on to be read
    int renewals = 0;
};

Outcome play(ReadPacer& pacer, const QList<Step>& steps) {
    Outcome out;
    for (const Step& step : steps) {
        switch (step.what) {
        case Step::Notice:
            pacer.noticed(step.at);
            break;
        case Step::Poll:
            pacer.looked({entry(step.n), true, true, step.quietMs}, step.at);
            break;
        case Step::Look:
            pacer.looked({entry(step.n), step.changed, false, step.quietMs}, step.at);
            break;
        case Step::Read:
            pacer.readDone({entry(step.n), false, step.title, step.forChange}, step.at);
            break;
        case Step::Held:
        case Step::HeldNoticeless:
            pacer.readDone({entry(step.n), true, std::nullopt, true}, step.at);
            pacer.recheck(step.at, step.what == Step::Held);
            break;
        }
        if (pacer.takeRead())
            out.handedOn << step.at;
        if (pacer.takeRenew())
            ++out.renewals;
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Step)

class tst_ReadPacer : public QObject {
    Q_OBJECT
private slots:
    void scripted_data();
    void scripted();
    void readAtOnceOnlyWhatSettled();
    void randomWriters();
};

void tst_ReadPacer::scripted_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<qint64>>("handedOn");
    QTest::addColumn<qint64>("lookAt"); // -1: none
    QTest::addColumn<int>("renewals");

    const QString a = u"Artist - A"_s;
    const QString b = u"Artist - B"_s;

    // The settle.
    QTest::newRow("a change whose stamp is old is handed on at once")
        << QList<Step>{notice(990), poll(1000, 1, Settle)} << QList<qint64>{1000} << -1LL << 0;
    QTest::newRow("a fresh change waits for the settle")
        << QList<Step>{poll(1000, 1, 0)} << QList<qint64>{} << 1000LL + Settle << 1;
    QTest::newRow("a stamp partly old shortens the settle")
        << QList<Step>{poll(1000, 1, 10)} << QList<qint64>{} << 1000LL + Settle - 10 << 1;
    QTest::newRow("quiet at the settle's end: handed on")
        << QList<Step>{notice(999), look(1000, 1, true), look(1000 + Settle, 1)}
        << QList<qint64>{1000 + Settle} << -1LL << 0;
    QTest::newRow("changed again while settling: the settle begins anew")
        << QList<Step>{notice(999), look(1000, 1, true), look(1015, 2, true)} << QList<qint64>{}
        << 1015LL + Settle << 0;
    QTest::newRow("a later look's old stamp earns nothing: the writer may be between pieces")
        << QList<Step>{notice(999), look(1000, 1, true), look(1015, 2, true, Settle)}
        << QList<qint64>{} << 1015LL + Settle << 0;
    QList<Step> onAndOn{notice(0), look(0, 1, true)};
    for (int t = 20, n = 2; t < MaxWait; t += 20, ++n)
        onAndOn << look(t, n, true);
    QTest::newRow("changing on and on: the longest wait, then handed on as it stands")
        << onAndOn << QList<qint64>{} << qint64(MaxWait) << 0;
    onAndOn << look(MaxWait, 99, true);
    QTest::newRow("changing on and on: handed on at the longest wait")
        << onAndOn << QList<qint64>{MaxWait} << -1LL << 0;
    QTest::newRow("a read of the settling entry (a command's) serves the change")
        << QList<Step>{poll(1000, 1, 0), read(1005, 1, a, false)} << QList<qint64>{} << -1LL << 1;
    QTest::newRow("a read of an older entry does not")
        << QList<Step>{notice(0), look(0, 1, true), look(10, 2, true), read(12, 1, a, false)}
        << QList<qint64>{} << 10LL + Settle << 0;
    QTest::newRow("a file deleted: its absence settles like any entry")
        << QList<Step>{notice(0), look(0, 0, true), look(Settle, 0)} << QList<qint64>{Settle}
        << -1LL << 0;

    // Notices.
    QTest::newRow("a notice brings a look at once")
        << QList<Step>{notice(500)} << QList<qint64>{} << 500LL << 0;
    QTest::newRow("notices of one moment: one look, at the first")
        << QList<Step>{notice(500), notice(502)} << QList<qint64>{} << 500LL << 0;
    QTest::newRow("the look done, nothing is planned")
        << QList<Step>{notice(500), look(500, 1)} << QList<qint64>{} << -1LL << 0;
    QTest::newRow("same title twice from changes: a notice looks an interval after the read")
        << QList<Step>{read(0, 1, a), read(100, 2, a), notice(150)} << QList<qint64>{}
        << 100LL + Interval << 0;
    QTest::newRow("... and while a change settles, at once")
        << QList<Step>{read(0, 1, a), read(100, 2, a), poll(1100, 3, 0), notice(1110)}
        << QList<qint64>{} << 1110LL << 1;
    QTest::newRow("... and the poll's change is not held back")
        << QList<Step>{read(0, 1, a), read(100, 2, a), notice(150), poll(1050, 3, Settle)}
        << QList<qint64>{1050} << -1LL << 0;
    QTest::newRow("a command's reads do not pace the notices")
        << QList<Step>{read(0, 1, a, false), read(100, 2, a, false), notice(150)} << QList<qint64>{}
        << 150LL << 0;
    QTest::newRow("a new title ends the pacing")
        << QList<Step>{read(0, 1, a), read(100, 2, a), read(1100, 3, b), notice(1150)}
        << QList<qint64>{} << 1150LL << 0;
    QTest::newRow("a failed read ends the pacing")
        << QList<Step>{read(0, 1, a), read(100, 2, a), read(1100, 0, std::nullopt), notice(1150)}
        << QList<qint64>{} << 1150LL << 0;

    // The watch made afresh when the poll finds what no notice told of.
    QTest::newRow("the poll's change with no notice since the read: the watch is renewed")
        << QList<Step>{read(0, 1, a), poll(1000, 2, Settle)} << QList<qint64>{1000} << -1LL << 1;
    QTest::newRow("the poll's change after a notice: not")
        << QList<Step>{read(0, 1, a), notice(400), poll(1000, 2, Settle)} << QList<qint64>{1000}
        << -1LL << 0;
    QTest::newRow("a planned look's change: not")
        << QList<Step>{read(0, 1, a), look(1000, 2, true, Settle)} << QList<qint64>{1000} << -1LL
        << 0;

    // A file its writer holds.
    QTest::newRow("held: looked at again after 100 ms")
        << QList<Step>{held(0)} << QList<qint64>{} << 100LL << 0;
    QTest::newRow("held on: twice as long each time, up to the interval")
        << QList<Step>{held(0), held(100), held(300), held(700), held(1500)} << QList<qint64>{}
        << 1500LL + Interval << 0;
    QTest::newRow("held, while no notices come: the poll alone offers it again")
        << QList<Step>{{Step::HeldNoticeless, 0, 1, 0, true, std::nullopt, true}} << QList<qint64>{}
        << -1LL << 0;
    QTest::newRow("a read that went through ends the back-off")
        << QList<Step>{held(0), held(100), read(300, 1, a), held(400)} << QList<qint64>{} << 500LL
        << 0;
}

void tst_ReadPacer::scripted() {
    QFETCH(QList<Step>, steps);
    QFETCH(QList<qint64>, handedOn);
    QFETCH(qint64, lookAt);
    QFETCH(int, renewals);
    ReadPacer pacer(Interval);
    const Outcome out = play(pacer, steps);
    QCOMPARE(out.handedOn, handedOn);
    QCOMPARE(pacer.lookAt().value_or(-1), lookAt);
    QCOMPARE(out.renewals, renewals);
}

// A read that finds the entry handed on as quiet reads at once; one that finds another entry
// waits, unless its stamp is older than the settle time.
void tst_ReadPacer::readAtOnceOnlyWhatSettled() {
    ReadPacer pacer(Interval);
    QVERIFY(!pacer.mayReadAtOnce(entry(1), 0));
    QVERIFY(pacer.mayReadAtOnce(entry(1), Settle));
    play(pacer, {poll(0, 1, 0), look(Settle, 1)});
    QVERIFY(pacer.mayReadAtOnce(entry(1), 0));
    QVERIFY(!pacer.mayReadAtOnce(entry(2), 0));
    QVERIFY(!pacer.mayReadAtOnce(entry(0), 0));
    // Watching afresh: nothing handed on or planned stays.
    play(pacer, {notice(30), poll(40, 2, 0), held(50)});
    QVERIFY(pacer.lookAt());
    pacer.reset();
    QVERIFY(!pacer.mayReadAtOnce(entry(1), 0));
    QVERIFY(!pacer.lookAt());
}

// Random writers (whole files, two pieces, the same song ten times a second, a file held for a
// while) against a simulated file, its notices (some lost) and a watcher that polls once an
// interval after each read, all on a clock of whole milliseconds. Each round checks:
// - no change is handed on while the entry changed less than the settle time ago, unless the
//   longest wait since the change was reported has passed;
// - every change the watcher reports is handed on within the longest wait (a notice's pacing
//   never holds back what the poll found);
// - a writer of the same song ten times a second costs at most one read an interval (and the
//   two reads before the pacing begins);
// - a held file is looked at again within its back-off;
// - once the writers stop, the last thing written is read.
void tst_ReadPacer::randomWriters() {
    const unsigned first = firstSeed();
    for (unsigned round = 0; round < 30; ++round) {
        const unsigned seed = first + round;
        std::mt19937 random(seed);
        const auto between = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        QString broken;
        const auto check = [&broken, seed](bool ok, qint64 at, const QString& what) {
            if (!ok && broken.isEmpty())
                broken = u"seed %1, at %2 ms: %3"_s.arg(seed).arg(at).arg(what);
        };

        // The writers' plan.
        struct Write {
            qint64 at;
            QString title;
            bool deletes = false;
            qint64 heldUntil = 0;
        };
        QList<Write> writes;
        struct Span {
            qint64 from, to;
        };
        QList<Span> sameSongSpans;
        qint64 t = 100;
        for (int song = 0; t < 20000; ++song) {
            const QString title = u"Song %1"_s.arg(song);
            switch (between(0, 4)) {
            case 0:
                writes.append({t, title, false, 0});
                break;
            case 1: // two pieces, closer than the settle time
                writes.append({t, title.left(4), false, 0});
                t += between(1, Settle - 1);
                writes.append({t, title, false, 0});
                break;
            case 2: { // the same song ten times a second
                const qint64 from = t;
                for (int i = 0, n = between(10, 40); i < n; ++i, t += 100)
                    writes.append({t, title, false, 0});
                sameSongSpans.append({from, t});
                break;
            }
            case 3:
                writes.append({t, title, false, t + between(50, 2500)});
                break;
            case 4:
                writes.append({t, QString(), true, 0});
                break;
            }
            t += between(30, 2500);
        }
        const qint64 end = t + 5000;

        ReadPacer pacer(Interval);
        // The file: its version (0: none), stamp and title; a version is its entry.
        int version = 1;
        int made = 1;
        qint64 stamp = 0;
        QString content = u"Song start"_s;
        qint64 heldUntil = 0;
        qint64 lastWrite = -100000;
        const auto current = [&] { return version == 0 ? TFileInfo{} : entry(version); };
        const auto quietMs = [&](qint64 now) {
            return version == 0
                       ? qint64(0)
                       : std::clamp<qint64>(now - stamp - QuietFile::StampSlackMs, 0, Settle);
        };
        // The watcher.
        TFileInfo baseline = current();
        bool offerAgain = false;
        qint64 nextPoll = Interval;
        QList<qint64> notices;
        std::optional<qint64> reportedAt; // a change reported and not yet handed on
        QList<qint64> reads;
        QString lastRead = content;
        int heldBackOff = 0;
        std::optional<qint64> heldLookDue;

        const auto handOn = [&](qint64 now) {
            if (!pacer.takeRead())
                return;
            check(now - lastWrite >= Settle || now - *reportedAt >= MaxWait, now,
                  u"read %1 ms after a write"_s.arg(now - lastWrite));
            reportedAt.reset();
            const TFileInfo at = current();
            const bool refused = version != 0 && now < heldUntil;
            reads << now;
            baseline = at;
            offerAgain = false;
            if (!refused && version != 0)
                lastRead = content;
            pacer.readDone({at, refused,
                            refused || version == 0 ? std::nullopt : std::optional(content), true},
                           now);
            if (refused) {
                heldBackOff = heldBackOff == 0 ? 100 : std::min(heldBackOff * 2, Interval);
                heldLookDue = now + heldBackOff;
                offerAgain = true;
                pacer.recheck(now, true);
            } else {
                heldBackOff = 0;
                heldLookDue.reset();
            }
            nextPoll = now + Interval; // the poll begins a new period after a change's read
        };
        const auto watcherLook = [&](qint64 now, bool byPoll) {
            const TFileInfo seen = current();
            const bool changed = seen != baseline || offerAgain;
            if (changed) {
                baseline = seen;
                offerAgain = false;
                if (!reportedAt)
                    reportedAt = now;
            }
            if (changed || !byPoll)
                pacer.looked({seen, changed, byPoll, quietMs(now)}, now);
            if (!byPoll && heldLookDue && *heldLookDue <= now)
                heldLookDue.reset();
            handOn(now);
            pacer.takeRenew();
        };

        qsizetype nextWrite = 0;
        for (qint64 now = 0; now <= end && broken.isEmpty(); ++now) {
            while (nextWrite < writes.size() && writes[nextWrite].at == now) {
                const Write& w = writes[nextWrite++];
                version = w.deletes ? 0 : ++made;
                stamp = now - between(0, QuietFile::StampSlackMs - 1); // a coarse clock
                content = w.title;
                heldUntil = w.heldUntil;
                lastWrite = now;
                if (between(0, 9) > 0) // one notice in ten is lost
                    notices << now + between(0, 3);
            }
            while (!notices.isEmpty() && notices.constFirst() <= now) {
                notices.removeFirst();
                pacer.noticed(now);
            }
            if (now >= nextPoll) {
                nextPoll = now + Interval;
                watcherLook(now, true);
            }
            if (const auto at = pacer.lookAt(); at && *at <= now)
                watcherLook(now, false);
            check(!reportedAt || now - *reportedAt <= MaxWait, now,
                  u"a reported change waits %1 ms"_s.arg(now - reportedAt.value_or(now)));
            check(!heldLookDue || now <= *heldLookDue, now, u"a held file is not looked at"_s);
        }
        for (const Span& span : sameSongSpans) {
            const qsizetype within = std::count_if(reads.cbegin(), reads.cend(), [&](qint64 r) {
                return r >= span.from && r <= span.to;
            });
            check(within <= (span.to - span.from) / Interval + 3, span.from,
                  u"%1 reads of the same song in %2 ms"_s.arg(within).arg(span.to - span.from));
        }
        check(version == 0 || lastRead == content, end,
              u"the last song \"%1\" was never read (\"%2\" was)"_s.arg(content, lastRead));
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
}

QTEST_GUILESS_MAIN(tst_ReadPacer)
#include "tst_ReadPacer.moc"
