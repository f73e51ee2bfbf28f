// SPDX-License-Identifier: GPL-3.0-or-later
// Change-to-request latency of the running program: this process is both the playout program
// (it rewrites the song file at random moments) and the event receiver, so the moment of each
// write and the arrival of the request it causes are read from one clock.
//
//   velumar-bench-latency --song PATH --port-file PATH --out PATH [--changes N] [--worst N]
//                         [--seed S]
//
// It listens on 127.0.0.1, writes its port to --port-file, waits for the program's first request
// (the auto start's test), then makes --changes changes at random moments and --worst changes at
// the worst moment: right after the reply to the previous change, so the poll that sees the change
// is the one a full period after the program's handler has re-armed its timer. For those the
// receiver answers after --reply-delay ms, as a busy receiver would, which moves the moment the
// handler re-arms the timer off any round time. It writes "key value"
// lines to --out and goes on answering requests (for the start-up runs that follow) until it is
// ended by a signal.
#include "BenchReceiver.h"
#include "BenchSupport.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int FirstRequestWaitMs = 60000;
constexpr int RequestWaitMs = 5000;
constexpr int SettleMs = 1500; // the program starts watching right after the test's reply
constexpr int PollMs = 1000;

void writeAtomically(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << text;
    }
    std::rename(temporary.c_str(), path.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    std::string song, portFile, outFile;
    int changes = 40;
    int worst = 10;
    int replyDelayMs = 300;
    unsigned seed = std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--song")
            song = argv[i + 1];
        else if (key == "--port-file")
            portFile = argv[i + 1];
        else if (key == "--out")
            outFile = argv[i + 1];
        else if (key == "--changes")
            changes = std::atoi(argv[i + 1]);
        else if (key == "--worst")
            worst = std::atoi(argv[i + 1]);
        else if (key == "--reply-delay")
            replyDelayMs = std::atoi(argv[i + 1]);
        else if (key == "--seed")
            seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
    }
    if (song.empty() || portFile.empty() || outFile.empty() || changes < 1 || worst < 0) {
        std::fprintf(stderr,
                     "usage: %s --song PATH --port-file PATH --out PATH [--changes N] "
                     "[--worst N] [--reply-delay MS] [--seed S]\n",
                     argv[0]);
        return 2;
    }

    BenchReceiver receiver;
    if (!receiver.isListening()) {
        std::perror("listen on 127.0.0.1");
        return 1;
    }
    writeAtomically(portFile, std::to_string(receiver.port()) + "\n");

    std::ostringstream out;
    BenchReceiver::Arrival arrival;
    if (!receiver.waitForCount(1, FirstRequestWaitMs, arrival)) {
        out << "error no request from the program's auto start\n";
        writeAtomically(outFile, out.str());
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));

    long expected = arrival.count;
    int lost = 0;
    int number = 0;
    // One change: the latency in ms, or a negative value when its request did not come.
    const auto change = [&]() -> double {
        char title[64];
        std::snprintf(title, sizeof title, "Latency song %03d", ++number);
        const bench::Clock::time_point written = bench::replaceFile(song, title);
        const bool arrived = receiver.waitForCount(++expected, RequestWaitMs, arrival);
        const std::string wanted = std::string("GET /?title=") + title + "&";
        if (!arrived || arrival.requestLine.compare(0, wanted.size(), wanted) != 0) {
            ++lost;
            expected = arrival.count;
            return -1;
        }
        return bench::msBetween(written, arrival.lastByte);
    };

    // A random moment: anywhere within two poll periods after the previous request, so the
    // writes fall on every phase of the poll.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause(100, 100 + 2 * PollMs);
    std::vector<double> latencies;
    for (int i = 0; i < changes; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        if (const double ms = change(); ms >= 0)
            latencies.push_back(ms);
    }
    std::vector<double> worstLatencies;
    receiver.setReplyDelayMs(replyDelayMs);
    for (int i = 0; i < worst; ++i) {
        receiver.waitForReplies(expected, RequestWaitMs, arrival);
        if (const double ms = change(); ms >= 0)
            worstLatencies.push_back(ms);
    }
    receiver.setReplyDelayMs(0); // the start-ups that follow get a prompt answer

    out << "changes " << changes << "\n"
        << "lost " << lost << "\n"
        << "seed " << seed << "\n";
    if (!latencies.empty()) {
        out << "min_ms " << *std::min_element(latencies.begin(), latencies.end()) << "\n"
            << "median_ms " << bench::median(latencies) << "\n"
            << "p99_ms " << bench::percentile(latencies, 0.99) << "\n"
            << "max_ms " << *std::max_element(latencies.begin(), latencies.end()) << "\n"
            << "samples_ms";
        for (double value : latencies)
            out << " " << value;
        out << "\n";
    }
    if (!worstLatencies.empty()) {
        out << "worst_changes " << worst << "\n"
            << "worst_reply_delay_ms " << replyDelayMs << "\n"
            << "worst_min_ms " << *std::min_element(worstLatencies.begin(), worstLatencies.end())
            << "\n"
            << "worst_median_ms " << bench::median(worstLatencies) << "\n"
            << "worst_max_ms " << *std::max_element(worstLatencies.begin(), worstLatencies.end())
            << "\n";
    }
    writeAtomically(outFile, out.str());

    // Keep answering until ended by the caller.
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(60));
}
