#pragma once

#include <cstddef>
#include <vector>

// The beats of an R-R recording (an HRM file whose samples are the times from
// one heart beat to the next): the accepted intervals in milliseconds and the
// time of each beat in seconds from the start of the recording, in file order.
// Values of 0 or below and lines that do not convert are no beats. Beat k lies
// at (StartDelay + the sum of intervals 0 .. k) / 1000 seconds.
namespace zorvan {

struct BeatSeries
{
    std::vector<double> rrIntervalsMs;
    std::vector<double> beatTimes; // seconds, same length as rrIntervalsMs

    std::size_t size() const { return rrIntervalsMs.size(); }
    bool isEmpty() const { return rrIntervalsMs.empty(); }
};

} // namespace zorvan
