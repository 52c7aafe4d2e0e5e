/*
 * Derives rates and order statistics from the raw samples. Each method returns 0 when it has
 * nothing to divide by or pick from, and sorts only a copy, so samplesUs keeps its run order.
 */
#include "bench/hub/RoundTrips.h"

#include <algorithm>
#include <cmath>

double RoundTrips::perSecond() const
{
    return seconds > 0 ? static_cast<double>(samplesUs.size()) / seconds : 0;
}

double RoundTrips::cpuUsPerRoundTrip() const
{
    return samplesUs.empty() ? 0 : cpuSeconds * 1e6 / static_cast<double>(samplesUs.size());
}

double RoundTrips::medianUs() const
{
    if (samplesUs.empty())
        return 0;
    std::vector<double> sorted = samplesUs;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // Samples 1, 2, 4, 9 give (2 + 4) / 2 = 3.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double RoundTrips::percentileUs(double share) const
{
    if (samplesUs.empty())
        return 0;
    std::vector<double> sorted = samplesUs;
    std::sort(sorted.begin(), sorted.end());
    const auto rank
        = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    // Ranks count from 1: for 10 samples and share 0.99, ceil(9.9) = 10 picks index 9. The clamp
    // makes share 0 pick the smallest sample.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
