#include "report/reporttexts.h"

#include <QStringList>

#include <array>

namespace zorvan {

namespace {

struct Row
{
    const char *key;
    const char16_t *danish;
    const char16_t *english;
};

// Captions: an empty cell leaves the element's present text. The first row is the form's title.
constexpr std::array<Row, 24> Captions = {{
    {"reportForm", u"Udskriv HRM filel", u"Print HRM file"},
    {"reportTitleLabel", u"Pulsdata", u"HRM Data"},
    {"reportCommentLabel", u"Pulsdata", u"HRM Data"},
    {"graphTitleLabel", u"Pulsdata", u"HRM Data"},
    {"heartRateSplitsCaption", u"Puls splittider", u"HR Splittimes"},
    {"speedSplitsCaption", u"Fart splittider", u"Speed Splittimes"},
    {"heartRateSplitsHeadings", u"Total    Split   aktual    min.   ave.   max.",
     u"Total    Split   actual    min.   ave.   max."},
    {"speedSplitsHeadings", u"Total   Split  km   km tot.   km/t (split)  km/t (tot.)",
     u"Total   Split  km   km tot.   km/t (split)  km/t (tot.)"},
    {"reportFileNameLabel", u".....", u""},
    {"reportDateLabel", u".....", u""},
    {"reportStartTimeLabel", u".....", u""},
    {"reportTotalTimeLabel", u".....", u""},
    {"reportIntervalLabel", u".....", u""},
    {"reportZone1Label", u".....", u""},
    {"reportAverageHeartRateLabel", u".....", u""},
    {"reportAverageCadenceLabel", u".....", u""},
    {"reportAverageSpeedLabel", u".....", u""},
    {"reportPointCountLabel", u".....", u""},
    {"reportNoteLabel", u".....", u""},
    {"reportZone2Label", u".....", u""},
    {"reportZone3Label", u".....", u""},
    {"reportDataPerPointLabel", u".....", u""},
    {"graphFileNameLabel", u".....", u""},
    {"graphCommentLabel", u"..........", u""},
}};

constexpr std::array<Row, 8> Strings = {{
    {"IDS_0", u"Dato: ", u"Date: "},
    {"IDS_1", u"Starttid: ", u"Starttime: "},
    {"IDS_2", u"Total tid: ", u"Total time: "},
    {"IDS_3", u"Interval: ", u"Interval: "},
    {"IDS_4", u"Zone 1: ", u"Zone 1: "},
    {"IDS_6", u"Zone 2: ", u"Zone 2: "},
    {"IDS_8", u"Zone 3:", u"Zone 3:"},
    {"IDS_11", u"Data per punkt: ", u"Data per point: "},
}};

template <size_t N>
QString lookUp(const std::array<Row, N> &rows, const QString &key, ReportLanguage language, Qt::CaseSensitivity cs)
{
    for (const Row &row : rows) {
        if (key.compare(QLatin1String(row.key), cs) == 0)
            return QString::fromUtf16(language == ReportLanguage::Danish ? row.danish : row.english);
    }
    return QString();
}

} // namespace

QString reportCaption(const QString &elementName, ReportLanguage language)
{
    return lookUp(Captions, elementName, language, Qt::CaseSensitive);
}

QString reportString(const QString &id, ReportLanguage language)
{
    return lookUp(Strings, id, language, Qt::CaseInsensitive);
}

const QStringList &reportCaptionedElements()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Row &row : Captions)
            list.append(QLatin1String(row.key));
        return list;
    }();
    return names;
}

QString reportContinuedText(ReportLanguage language)
{
    return language == ReportLanguage::Danish ? QStringLiteral("fortsat") : QStringLiteral("continued");
}

} // namespace zorvan
