/*
 * Times a number of frames, each an update followed by a draw, and reports medians, the slow tail
 * and the processor time as JSON. A few draws come first, without updates and outside the figures.
 */
#include "drive/Measure.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace fluffin {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Pictures load and shaders compile in these, so they are not counted.
constexpr int kWarmUpFrames = 3;

/// Of every thread of the process, the software renderer's too.
double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds are joined: 1 s and 500000 µs give 1500 ms.
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Rounds down to a measured value. Of 100 values, the share 0.99 gives 98.01 and so index 98,
    // the second largest. An empty list throws, so at least one frame is needed.
    return values.at(static_cast<size_t>(share * (values.size() - 1)));
}

}  // namespace

std::string Measure(int frames, const std::function<void()>& update, const std::function<int()>& draw) {
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    std::vector<double> updates;
    std::vector<double> wholes;
    int drawCalls = 0;
    const double cpuBefore = CpuMilliseconds();
    for (int i = 0; i < frames; ++i) {
        const Stopwatch::time_point start = Stopwatch::now();
        const auto elapsed = [&] {
            return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        };
        update();
        updates.push_back(elapsed());
        drawCalls = std::max(drawCalls, draw());
        // Measured from the same start as the update, so it covers both.
        wholes.push_back(elapsed());
    }
    // An average per frame over all threads, so it can exceed the frame's own time.
    const double cpu = (CpuMilliseconds() - cpuBefore) / frames;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return fmt::format(
        R"({{"update_ms":{:.3f},"frame_ms":{:.3f},"p99_ms":{:.3f},"draw_calls":{},"rss_mb":{},"cpu_ms":{:.3f}}}{})",
        Quantile(updates, 0.5), Quantile(wholes, 0.5), Quantile(wholes, 0.99), drawCalls, usage.ru_maxrss / 1024, cpu,
        '\n');
}

}  // namespace fluffin
