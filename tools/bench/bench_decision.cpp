// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one decision of the delivery core, without a window, a file or a socket: a song
// change goes in, the read's outcome and the receiver's reply are fed back, and every output
// (the read, the request, the status, the log line) is taken out. Titles alternate, so each
// change is news and goes out.
//
//   velumar-bench-decision [--batches N] [--changes N]
//
// Prints "key value" lines: the median time of one whole change in microseconds over N batches.
#include "BenchSupport.h"

#include "events/DeliveryCore.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int drain(DeliveryCore& core, const DeliveryCore::ReadOutcome& read, const HttpResult& reply) {
    int outputs = 0;
    while (const std::optional<DeliveryCore::Output> out = core.next()) {
        ++outputs;
        if (out->kind == DeliveryCore::Output::Kind::ReadSong)
            core.readDone(read);
        else if (out->kind == DeliveryCore::Output::Kind::Send)
            core.replied(reply);
        else if (out->kind == DeliveryCore::Output::Kind::StartWatching)
            core.watchStarted(QString());
    }
    return outputs;
}

} // namespace

int main(int argc, char** argv) {
    int batches = 50;
    int changes = 20000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--batches") == 0)
            batches = std::stoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--changes") == 0)
            changes = std::stoi(argv[i + 1]);
    }
    const QString path = QStringLiteral("/srv/playout/CurrentSong.txt");
    const DeliveryCore::ReadOutcome songs[] = {
        {DeliveryCore::ReadOutcome::Kind::Read, QStringLiteral("Nina Vale - Harbour Lights"), path},
        {DeliveryCore::ReadOutcome::Kind::Read, QStringLiteral("Ada Reyes - Coração"), path},
    };
    const HttpResult ok{QStringLiteral("OK"), HttpFailure::None, true, 200};

    DeliveryCore core;
    core.command(DeliveryCore::Command::StartStop, DeliveryCore::Origin::User,
                 {QStringLiteral("http://127.0.0.1"), QStringLiteral("8181"), path});
    drain(core, songs[0], ok);
    if (!core.running()) {
        std::fprintf(stderr, "the core did not start\n");
        return 1;
    }
    std::vector<double> perChange;
    long outputs = 0;
    for (int batch = 0; batch < batches; ++batch) {
        const bench::Clock::time_point start = bench::Clock::now();
        for (int i = 0; i < changes; ++i) {
            core.fileChanged();
            outputs += drain(core, songs[(i + 1) % 2], ok);
        }
        perChange.push_back(bench::msBetween(start, bench::Clock::now()) * 1000.0 / changes);
    }
    std::printf("decision_us %.3f\n", bench::median(perChange));
    std::printf("decision_outputs %.1f\n", double(outputs) / (double(batches) * changes));
    return 0;
}
