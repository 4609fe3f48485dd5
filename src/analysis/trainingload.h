#pragma once

#include "analysis/curves.h"
#include "formats/hrm/header.h"

#include <array>
#include <cstdint>
#include <optional>

// The training load of one workout as a single number (TRIMP), in two
// classic forms, worked out from its heart rates over the recorded time.
//
// Banister's TRIMP: the sum over the recording of
//     Δt × HRr × a × e^(b × HRr),   HRr = (HR − rest) / (max − rest) clamped to 0 .. 1,
// with Δt in minutes, a = 0.64 and b = 1.92 for a male athlete, a = 0.86 and
// b = 1.67 for a female one.
// Edwards' TRIMP: the minutes at 50–60, 60–70, 70–80, 80–90 and 90–100 % of the
// maximum heart rate, weighted 1 to 5; each band holds its lower limit, and a
// heart rate above the maximum counts in the top band. Below 50 % counts nothing.
//
// Every sample lasts the file's interval at its own heart rate; a sample whose
// heart rate is missing (0) adds no load. In an R-R recording each beat lasts
// its interval at 60000 / interval beats per minute.
namespace zorvan {

enum class AthleteSex { Male, Female };

// The preference "Athlete": used where the file does not give the heart rates.
struct AthleteProfile
{
    AthleteSex sex = AthleteSex::Male;
    std::int32_t restingHeartRate = 60; // beats per minute
    std::int32_t maximumHeartRate = 190;
};

// The resting and maximum heart rate a workout's load is reckoned with.
struct HeartRateReference
{
    double resting = 60.0;
    double maximum = 190.0;
    AthleteSex sex = AthleteSex::Male;
    bool restingFromFile = false; // RestHR of the file, else the preference
    bool maximumFromFile = false; // MaxHR of the file
};

// The file's RestHR and MaxHR where it has them, each on its own; the profile's otherwise.
HeartRateReference heartRateReference(const RecordingHeader &header, const AthleteProfile &profile);

// A watch's file (FIT, TCX, GPX) has no heart-rate zones, so the text made of it
// says 0-0 for all three. Such a text (isConvertedText) whose zones are all 0
// takes three adjoining zones of the athlete's maximum heart rate instead, in
// whole beats: 60-70 %, above 70-80 % and above 80-100 % (190: 114-133, 134-152,
// 153-190). Any other header, an HRM file's with zones 0-0 among them, stays as
// it is. Returns whether the zones were set.
bool takeAthleteZonesWhereNone(RecordingHeader &header, const TextLines &lines, const AthleteProfile &profile);

constexpr int EdwardsBandCount = 5;

struct TrainingLoad
{
    double banister = 0.0;                           // Banister's TRIMP
    double edwards = 0.0;                            // Edwards' TRIMP
    std::array<double, EdwardsBandCount> bandMinutes{}; // minutes in the bands 50–60 % .. 90–100 %
    double minutes = 0.0;                            // recorded time with a heart rate
};

// Adds the load stretch by stretch.
class TrainingLoadSum
{
public:
    explicit TrainingLoadSum(const HeartRateReference &reference);
    // `seconds` at `heartRate` beats per minute; a heart rate of 0 or below adds nothing.
    void add(double seconds, double heartRate);
    const TrainingLoad &load() const { return m_load; }

private:
    HeartRateReference m_reference;
    double m_factor = 0.64;
    double m_exponent = 1.92;
    TrainingLoad m_load;
};

// The load of a build of one sample per point (DataPerPoint 1), whose samples
// lie `intervalSeconds` apart; beats of an R-R recording by their intervals.
// Nothing when the reference's maximum does not lie above its resting rate.
std::optional<TrainingLoad> trainingLoadOf(const CurveResult &singleSamples, std::int32_t intervalSeconds,
                                           const HeartRateReference &reference);

// The same from the file's text: builds its samples one a point first.
std::optional<TrainingLoad> trainingLoadOf(const TextLines &lines, const RecordingHeader &header,
                                           const HeartRateReference &reference);
std::optional<TrainingLoad> trainingLoadOf(const ByteLines &lines, const RecordingHeader &header,
                                           const HeartRateReference &reference);

// The settings of a build of one sample a point with every sample drawn, as the
// figures of a whole recording need it.
CurveSettings singleSampleSettings(const RecordingHeader &header);

} // namespace zorvan
