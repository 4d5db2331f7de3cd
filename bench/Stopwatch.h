#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

namespace bench {

/// Wall time since it was made.
class Stopwatch
{
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

/// Processor time of the calling thread since it was made: unlike wall time, it leaves out the time in
/// which other programs had the processor.
class ThreadClock
{
public:
    double seconds() const { return now() - m_start; }

private:
    static double now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    double m_start = now();
};

/// Timings of repeated runs.
class Samples
{
public:
    void add(double seconds) { m_values.push_back(seconds); }
    double mean() const
    {
        return m_values.empty() ? 0
                                : std::accumulate(m_values.begin(), m_values.end(), 0.0) / m_values.size();
    }
    double median()
    {
        if (m_values.empty())
            return 0;
        const auto middle = m_values.begin() + static_cast<std::ptrdiff_t>(m_values.size() / 2);
        std::nth_element(m_values.begin(), middle, m_values.end());
        return *middle;
    }

private:
    std::vector<double> m_values;
};

} // namespace bench
