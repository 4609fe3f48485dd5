#include "analysis/hrvcsv.h"

namespace zorvan {

namespace {

QByteArray number(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

QByteArray optional(const std::optional<double> &value, int decimals)
{
    return value ? number(*value, decimals) : QByteArray();
}

} // namespace

QByteArray hrvCsv(const HrvSeries &series, const HrvFigures &f, Alpha1Settings alpha1)
{
    const std::optional<HrvSpectrum> &s = f.spectrum;
    const std::vector<Alpha1Window> windows = alpha1Windows(series, alpha1);
    const Alpha1Thresholds t = alpha1Thresholds(windows);
    const bool fitted = t.windows >= kThresholdMinWindows;
    const std::pair<const char *, QByteArray> rows[] = {
        {"beats", QByteArray::number(qulonglong(f.beats))},
        {"artefacts", QByteArray::number(qulonglong(f.artefacts))},
        {"mean_nn_ms", optional(f.meanNn, 3)},
        {"mean_hr_bpm", optional(f.meanHeartRate, 3)},
        {"sdnn_ms", optional(f.sdnn, 3)},
        {"rmssd_ms", optional(f.rmssd, 3)},
        {"pnn50_percent", optional(f.pnn50, 3)},
        {"sd1_ms", optional(f.sd1, 3)},
        {"sd2_ms", optional(f.sd2, 3)},
        {"lf_ms2", s ? number(s->lf, 3) : QByteArray()},
        {"hf_ms2", s ? number(s->hf, 3) : QByteArray()},
        {"lf_hf", s ? optional(s->lfHf, 4) : QByteArray()},
        {"corrected_percent", number(series.artefacts().foundPercent(), 3)},
        {"alpha1", optional(f.alpha1, 4)},
        {"aerobic_threshold_bpm", optional(t.aerobicHeartRate, 1)},
        {"anaerobic_threshold_bpm", optional(t.anaerobicHeartRate, 1)},
        {"threshold_r2", fitted ? number(t.r2, 4) : QByteArray()},
        {"threshold_windows", QByteArray::number(qulonglong(t.windows))},
    };
    QByteArray out;
    out.reserve(qsizetype(series.size()) * 28 + 400);
    out += "figure,value\n";
    for (const auto &[name, value] : rows)
        out += QByteArray(name) + ',' + value + '\n';
    out += "\nbeat,time_s,rr_ms,artefact\n";
    const std::vector<double> &intervals = series.intervalsMs();
    const std::vector<double> &times = series.beatTimes();
    for (std::size_t i = 0; i < series.size(); ++i) {
        out += QByteArray::number(qulonglong(i + 1));
        out += ',';
        out += number(times[i], 3);
        out += ',';
        out += QByteArray::number(intervals[i], 'g', 12);
        out += series.isArtefact(i) ? ",1\n" : ",0\n";
    }
    out += "\ntime_s,alpha1,mean_hr_bpm,artefact_percent\n";
    for (const Alpha1Window &w : windows) {
        out += number(w.time, 3);
        out += ',';
        out += number(w.alpha1, 4);
        out += ',';
        out += number(w.meanHeartRate, 2);
        out += ',';
        out += number(w.artefactPercent, 2);
        out += '\n';
    }
    return out;
}

} // namespace zorvan
