#pragma once

#include <cstddef>
#include <vector>

// The figures of one client's run: the time to connect and sign in, then every sequential
// round trip's time.
struct RoundTrips {
    double connectMs = 0;
    std::vector<double> samplesUs; // one per round trip, in the order they ran
    double seconds = 0; // wall time of the whole sequence of round trips
    double cpuSeconds = 0; // the client process's CPU time over that sequence

    double perSecond() const;
    double cpuUsPerRoundTrip() const;
    double medianUs() const;
    // Nearest rank: the smallest sample that at least `share` of the samples do not exceed.
    double percentileUs(double share) const;
};
