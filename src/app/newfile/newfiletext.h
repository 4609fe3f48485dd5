#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The text of an HRM file typed by hand in the new-file dialog, composed without
// any window: the dialog reads its controls into NewFileValues, and
// newFileLines() turns them into the lines of the file. writeHrmFile() stores
// lines on disk as 8-bit text with CR LF after every line.
namespace zorvan {

// What the user typed, one field per control of the dialog.
struct NewFileValues
{
    QDate date;            // written with the short date format of fileTextLocale()
    QString startTime;     // masked text, separators included, e.g. "13:30:00"
    QString length;        // same form as startTime
    int intervalIndex = 1; // item of the interval list: "Alle", "5 sek", "15 sek", "60 sek"
    int upper3 = 220;
    int lower3 = 171;
    int upper2 = 170;
    int lower2 = 151;
    int upper1 = 150;
    int lower1 = 50;
    QString note;
    // The lines of the three value memos, one value per line (see memoLines()).
    QStringList heartRates;
    QStringList speeds;  // km/h with a decimal point or comma, e.g. "28.3"
    QStringList cadences;
};

// The "Interval=" code of an item of the interval list: 0, 5, 15 and 1 (the file
// format's code for 60 seconds). An index outside the list gives the code of the
// default item "5 sek".
int intervalCode(int index);

// A speed text in km/h as the whole number of tenths written in the file, rounded
// on the decimal digits as typed, an exact half to the even neighbour (28.25 gives
// 282, 28.35 gives 284). A point and a comma are both taken as the decimal
// separator; blanks around the number, a sign and an exponent ("2.83e1") are
// allowed. Anything else, or a result beyond 64 bits, is no number.
std::optional<qint64> speedTenths(QStringView text);

// One sample row: the heart-rate text as typed, then a tab and the speed in tenths
// if the speed text is not empty, then a tab and the cadence text if that is not
// empty. A non-empty speed text that is no number ends the row after the heart rate.
QString sampleRow(const QString &heartRate, const QString &speed, const QString &cadence);

// Every line of the new file, from "[Params]" to the last sample row: one sample
// row per heart-rate line; a speed or cadence memo shorter than the heart-rate
// memo reads as empty lines, a longer one has its extra lines ignored.
QStringList newFileLines(const NewFileValues &values);

// The lines of a memo's text: a line break at the very end adds no empty line,
// an empty line between two breaks counts, an empty text has no lines.
QStringList memoLines(const QString &text);

// The file's bytes: every line in the 8-bit code page followed by CR LF; a line
// break inside a line (CR LF, CR or LF) ends a line of the file as well.
QByteArray hrmFileBytes(const QStringList &lines);

// Writes hrmFileBytes(lines) to `path` atomically: the file is replaced only when
// all of it has been written. An existing file that may not be written (read-only)
// is left alone. Returns whether the file now holds the lines.
bool writeHrmFile(const QString &path, const QStringList &lines);

} // namespace zorvan
