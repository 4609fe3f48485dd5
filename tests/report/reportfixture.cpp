/*
 * Builds the input of the report tests and measures the images rendered from it. sampleInput fills
 * a whole WorkoutView with fixed texts, curves and zones, while the split-line functions make
 * lists of any length, both taking the first column from lapTime. pixelRect turns a place on the
 * page in millimetres into image pixels, the unit in which countPixels and countInk take their
 * area. Both counters cut that area to the image first, so a place beyond the edge counts nothing.
 */
#include "reportfixture.h"

#include "workout/workoutcharts.h"

#include <cmath>

namespace zorvan::test {

// Hours are not padded, minutes and seconds are: lap 59 is 3599 s and gives 0:59:59, lap 60 is
// 3660 s and gives 1:01:00.
QString lapTime(int lap)
{
    const int seconds = lap * 61;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The four values wrap at different laps (90, 80, 85, 95), which keeps the columns apart: lap 1
// ends in 101, 91, 96, 111. With `laps` below 1 the list is empty.
QStringList hrSplitLines(int laps)
{
    QStringList lines;
    for (int lap = 1; lap <= laps; ++lap)
        lines.append(lapTime(lap) + QStringLiteral("\t00:01:01\t%1\t%2\t%3\t%4")
                                        .arg(100 + lap % 90)
                                        .arg(90 + lap % 80)
                                        .arg(95 + lap % 85)
                                        .arg(110 + lap % 95));
    return lines;
}

// Lap 12 gives 0:12:12, 00:01:01, 00.4, 4.8, 22.0, 25.3: the fourth column adds 0.4 a lap, the
// fifth repeats every ten laps.
QStringList speedSplitLines(int laps)
{
    QStringList lines;
    for (int lap = 1; lap <= laps; ++lap)
        lines.append(
            lapTime(lap) +
            QStringLiteral("\t00:01:01\t00.4\t%1\t%2.0\t25.3").arg(lap * 0.4, 0, 'f', 1).arg(20 + lap % 10));
    return lines;
}

WorkoutView sampleInput(int language)
{
    WorkoutView input;
    // Installed before the chart template is made, and not put back on return; the texts below
    // stay the same in every language.
    installLanguage(language);
    input.comment = QStringLiteral("Interval session on the track");
    input.fileNameText = QStringLiteral("/home/runner/workouts/12122201.hrm");
    input.noteText = QStringLiteral("Note: easy legs");
    input.date = QStringLiteral("20261222");
    input.startTime = QStringLiteral("13:30:00.0");
    input.length = QStringLiteral("01:00:00.0");
    // Interval and data per point must agree with the loop below: 2 x 60 s a point, so 30 points
    // fill the hour given as length.
    input.interval = 60;
    input.dataPerPoint = 2;
    input.pointCountText = QStringLiteral("Points: 30");
    input.channel(Channel::HeartRate).averageText = QStringLiteral("HR:    142");
    input.channel(Channel::Cadence).averageText = QStringLiteral("Kad.:  88");
    input.channel(Channel::Speed).averageText = QStringLiteral("Speed: 27.5");
    input.channel(Channel::Altitude).averageText = QStringLiteral("Alt.:  412 m");
    input.channel(Channel::Power).averageText = QStringLiteral("Power: 231 W");
    // Zone limits, times and colours belong together by index, and the pie slices below repeat
    // them: 0:42 becomes the value 42.
    input.zoneLower = {50, 151, 171};
    input.zoneUpper = {150, 170, 220};
    input.zoneTimeTexts = {QStringLiteral("0:42"), QStringLiteral("0:31"), QStringLiteral("0:10")};
    input.zoneColors = {QColor(0, 128, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    // Split lists as the split tab writes them: columns separated by single tabs.
    input.hrSplitLines = {QStringLiteral("0:10:00\t00:10:00\t140\t120\t135\t150"),
                          QStringLiteral("0:20:00\t00:10:00\t150\t130\t145\t160"),
                          QStringLiteral("0:30:00\t00:10:00\t155\t142\t151\t166")};
    // The figures add up: 4.5 + 4.7 = 9.2, and 4.7 in ten minutes is 28.2 an hour.
    input.speedSplitLines = {QStringLiteral("0:10:00\t00:10:00\t04.5\t4.5\t27.0\t27.0"),
                             QStringLiteral("0:20:00\t00:10:00\t04.7\t9.2\t28.2\t27.6"),
                             QStringLiteral("0:30:00\t00:10:00\t04.6\t13.8\t27.6\t27.6")};
    input.channel(Channel::HeartRate).shown = true;
    input.channel(Channel::Speed).shown = false;
    input.channel(Channel::Cadence).shown = true;
    input.channel(Channel::Altitude).shown = true;
    input.channel(Channel::Power).shown = false;

    Chart chart = workoutChartTemplate();
    input.channel(Channel::HeartRate).series.setTitle(QStringLiteral("HR"));
    input.channel(Channel::HeartRate).series.setColor(QColor(0, 0, 255));
    input.channel(Channel::Speed).series.setTitle(QStringLiteral("Speed"));
    input.channel(Channel::Speed).series.setColor(QColor(0, 128, 0));
    input.channel(Channel::Speed).series.setVerticalAxis(VerticalAxis::Right);
    input.channel(Channel::Cadence).series.setTitle(QStringLiteral("Cadence"));
    input.channel(Channel::Cadence).series.setColor(QColor(128, 0, 0));
    input.channel(Channel::Cadence).series.setVerticalAxis(VerticalAxis::Right);
    input.channel(Channel::Altitude).series.setTitle(QStringLiteral("Altitude"));
    input.channel(Channel::Altitude).series.setColor(QColor(128, 0, 128));
    input.channel(Channel::Altitude).series.setOwnScale(OwnScale{false, 380, 440});
    input.channel(Channel::Power).series.setTitle(QStringLiteral("Power"));
    input.channel(Channel::Power).series.setColor(QColor(255, 128, 0));
    input.channel(Channel::Power).series.setOwnScale(OwnScale{});
    for (int r = 1; r <= 30; ++r) {
        // Time as a fraction of a day, so point 30 is 3600 / 86400, one hour. The leading 2.0
        // keeps the division from being done in integers, which would give 0.
        const double x = 2.0 * r * 60 / 86400;
        input.channel(Channel::HeartRate).series.add(x, 120 + r, QColor(), QString());
        input.channel(Channel::Speed).series.add(x, 20 + r % 7, QColor(), QString());
        input.channel(Channel::Cadence).series.add(x, 80 + r % 5, QColor(), QString());
        input.channel(Channel::Altitude).series.add(x, 400 + r, QColor(), QString());
        input.channel(Channel::Power).series.add(x, 200 + 2 * r, QColor(), QString());
    }
    // Hidden channels are added too; `shown` is not looked at here.
    for (const WorkoutView::ChannelView &channel : input.channels)
        chart.addSeries(channel.series);
    // A zoomed stretch: minutes 10 to 40 of the time axis, heart rate 100 to 200.
    chart.setAxisRange(AxisId::Bottom, 10.0 / 1440, 40.0 / 1440);
    chart.setAxisRange(AxisId::Left, 100, 200);
    input.mainChart = chart;

    input.zonePie.add(0, 42, input.zoneColors[0], QStringLiteral("Zone 1"));
    input.zonePie.add(1, 31, input.zoneColors[1], QStringLiteral("Zone 2"));
    input.zonePie.add(2, 10, input.zoneColors[2], QStringLiteral("Zone 3"));
    return input;
}

// The differences of red, green and blue are summed and the limit counts as close: (20, 20, 235)
// is 60 away from (0, 0, 255) and still matches at 60.
int countPixels(const QImage &image, const QRect &area, const QColor &color, int tolerance)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) <=
                tolerance)
                ++count;
        }
    }
    return count;
}

// The comparison is exact and includes alpha, so a faint grey pixel or a transparent one counts as
// ink.
int countInk(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++count;
        }
    }
    return count;
}

QRect pixelRect(const ReportPage &page, const QRectF &mm, int dpi)
{
    // At 254 dpi a millimetre is 10 pixels. The margins are added because `mm` starts at the
    // printable area while the image covers the whole sheet.
    const double k = dpi / 25.4;
    const QMarginsF margins = page.pageLayout().margins(QPageLayout::Millimeter);
    return QRectF((mm.left() + margins.left()) * k, (mm.top() + margins.top()) * k, mm.width() * k,
                  mm.height() * k)
        .toAlignedRect();
}

} // namespace zorvan::test
