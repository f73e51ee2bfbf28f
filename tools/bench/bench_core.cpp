// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one song change inside the program, and an endurance run: the real main window
// with its watcher and controller, driven directly, against a loopback receiver in this process.
//
//   velumar-bench-core --dir FOLDER [--runs N] [--changes N]
//
// Processing cost: the song file is replaced, then one watcher tick is delivered; measured from
// the tick to the arrival of the request's last byte at the receiver, N times. Each new file is
// stamped a second old, so the program reads it at once: the settle time, a wait, is not counted.
// Endurance: N changes fed through the change handler as fast as it goes; the resident set before
// and after, and the handler's time per change.
// Every change runs as its own turn of the event loop, as in the program, so whatever the window
// defers (paints, deferred deletes) is done between changes. Prints "key value" lines.
#include "BenchReceiver.h"
#include "BenchSupport.h"

#include "ui/UF_Quorvel.h"
#include "ui_UF_Quorvel.h"
#include "watch/UP_NotifyFile.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int RequestWaitMs = 5000;
constexpr int WarmUpChanges = 200;

struct Options {
    std::string dir;
    int runs = 500;
    int changes = 10000;
};

// Consecutive texts differ in length, so a tick notices the change by its size even when the
// file system's time stamps are coarser than the pace of the changes.
std::string songText(const char* prefix, int i) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %06d%s", prefix, i, i % 2 ? "." : "");
    return text;
}

class Bench {
public:
    Bench(const Options& options, TFormQuorvel& form) : m_options(options), m_form(form) {}

    void start() {
        m_song = m_options.dir + "/CurrentSong.txt";
        // Shorter than every measured song: the first one may follow within one tick of the file
        // system's clock, and only its size tells the watcher that it is new.
        bench::replaceFile(m_song, "Start song");
        m_form.ui->EditHost->setText(QStringLiteral("http://127.0.0.1"));
        m_form.ui->EditPort->setText(QString::number(m_receiver.port()));
        m_form.ui->EditTextFile->setText(QString::fromStdString(m_song));
        // Started as the user starts it: the start song goes out once, then the file is watched.
        m_form.ui->ButtonStart->click();
        BenchReceiver::Arrival arrival;
        if (!m_form.Running() || !m_receiver.waitForCount(++m_expected, RequestWaitMs, arrival))
            return fail("the adaptor did not start");
        m_costs.reserve(std::size_t(m_options.runs));
        next(&Bench::costStep);
    }

private:
    // Runs step once more in a later turn of the event loop.
    void next(void (Bench::*step)()) {
        QTimer::singleShot(0, &m_form, [this, step] { (this->*step)(); });
    }

    void fail(const char* what) {
        std::printf("error %s\n", what);
        std::fflush(stdout);
        QCoreApplication::exit(1);
    }

    void costStep() {
        ++m_index;
        bench::replaceFile(m_song, songText("Cost song", m_index), true);
        const bench::Clock::time_point tick = bench::Clock::now();
        m_form.FNotifier->TimerTick();
        const bench::Clock::time_point done = bench::Clock::now();
        BenchReceiver::Arrival arrival;
        if (!m_receiver.waitForCount(++m_expected, RequestWaitMs, arrival))
            return fail("the tick sent no request");
        m_costs.push_back(bench::msBetween(tick, arrival.lastByte));
        m_handler.push_back(bench::msBetween(tick, done));
        if (int(m_costs.size()) < m_options.runs)
            return next(&Bench::costStep);
        m_index = 0;
        next(&Bench::warmUpStep);
    }

    // One change through the handler; true when its request arrived.
    bool change(const char* prefix, double& handlerMs) {
        ++m_index;
        bench::replaceFile(m_song, songText(prefix, m_index), true);
        const bench::Clock::time_point begin = bench::Clock::now();
        m_form.FileChanged(m_form.FNotifier);
        handlerMs = bench::msBetween(begin, bench::Clock::now());
        BenchReceiver::Arrival arrival;
        return m_receiver.waitForCount(++m_expected, RequestWaitMs, arrival);
    }

    void warmUpStep() {
        double ms = 0;
        if (!change("Warm-up song", ms))
            return fail("a warm-up change sent no request");
        if (m_index < WarmUpChanges)
            return next(&Bench::warmUpStep);
        m_index = 0;
        next(&Bench::enduranceBegin);
    }

    void enduranceBegin() {
        m_rssBefore = bench::statusKiB("VmRSS");
        m_enduranceStart = bench::Clock::now();
        next(&Bench::enduranceStep);
    }

    void enduranceStep() {
        double ms = 0;
        if (!change("Endurance song", ms))
            return fail("an endurance change sent no request");
        m_enduranceHandlerMs += ms;
        if (m_index < m_options.changes)
            return next(&Bench::enduranceStep);
        next(&Bench::finish);
    }

    void finish() {
        const double wallMs = bench::msBetween(m_enduranceStart, bench::Clock::now());
        const long rssAfter = bench::statusKiB("VmRSS");
        std::vector<double> sorted = m_costs;
        std::sort(sorted.begin(), sorted.end());
        std::printf("cost_runs %zu\n", m_costs.size());
        std::printf("cost_min_ms %.3f\n", sorted.front());
        std::printf("cost_median_ms %.3f\n", bench::median(m_costs));
        std::printf("cost_p90_ms %.3f\n", sorted[sorted.size() * 9 / 10]);
        std::printf("cost_max_ms %.3f\n", sorted.back());
        std::printf("handler_median_ms %.3f\n", bench::median(m_handler));
        std::printf("endurance_changes %d\n", m_options.changes);
        std::printf("endurance_rss_before_kib %ld\n", m_rssBefore);
        std::printf("endurance_rss_after_kib %ld\n", rssAfter);
        std::printf("endurance_handler_ms_per_change %.4f\n",
                    m_enduranceHandlerMs / m_options.changes);
        std::printf("endurance_wall_ms_per_change %.4f\n", wallMs / m_options.changes);
        std::printf("peak_rss_kib %ld\n", bench::statusKiB("VmHWM"));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const Options& m_options;
    TFormQuorvel& m_form;
    BenchReceiver m_receiver;
    std::string m_song;
    int m_index = 0;
    long m_expected = 0;
    std::vector<double> m_costs;
    std::vector<double> m_handler;
    long m_rssBefore = 0;
    bench::Clock::time_point m_enduranceStart;
    double m_enduranceHandlerMs = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows")); // as the program does
    QApplication::setQuitOnLastWindowClosed(false);

    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--dir")
            options.dir = argv[i + 1];
        else if (key == "--runs")
            options.runs = std::atoi(argv[i + 1]);
        else if (key == "--changes")
            options.changes = std::atoi(argv[i + 1]);
    }
    if (options.dir.empty() || options.runs < 1 || options.changes < 1) {
        std::fprintf(stderr, "usage: %s --dir FOLDER [--runs N] [--changes N]\n", argv[0]);
        return 2;
    }

    TFormQuorvel form;
    form.show(); // reports are painted, as in the program
    Bench bench(options, form);
    QTimer::singleShot(0, &form, [&bench] { bench.start(); });
    return application.exec();
}
