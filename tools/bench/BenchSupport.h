// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <cstdlib>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Replaces the song file the way a careful playout program does: the new text goes to a
// temporary file that is renamed over the old one, so a poll never sees a half-written file.
// Returns the moment of the rename, the moment the change happened.
// `stampedOld`: the new file is stamped a second old, as from a writer long done, so the program
// reads it at once instead of after the settle time (a wait, not work).
inline Clock::time_point replaceFile(const std::string& path, const std::string& text,
                                     bool stampedOld = false) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::error_code error;
    if (stampedOld)
        std::filesystem::last_write_time(
            temporary, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1),
            error);
    const Clock::time_point now = Clock::now();
    if (error || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::perror(("rename to " + path).c_str());
        std::exit(1);
    }
    return now;
}

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The value below which `share` (0 to 1) of the values lie: the nearest rank.
inline double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(share * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// The resident set of this process ("VmRSS") or its peak ("VmHWM"), in KiB; -1 when unknown.
inline long statusKiB(const char* field, const std::string& pid = "self") {
    std::ifstream status("/proc/" + pid + "/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == std::string(field) + ":") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

} // namespace bench
