#include "report/reporttexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace zorvan {

namespace {

struct Row
{
    const char *key;
    const char *text; // the English source text in the context "Report"
};

// The captions of the report's fixed labels. The first row is the form's title.
constexpr std::array<Row, 8> Captions = {{
    {"reportForm", QT_TRANSLATE_NOOP("Report", "Print HRM file")},
    {"reportTitleLabel", QT_TRANSLATE_NOOP("Report", "HRM Data")},
    {"reportCommentLabel", QT_TRANSLATE_NOOP("Report", "HRM Data")},
    {"graphTitleLabel", QT_TRANSLATE_NOOP("Report", "HRM Data")},
    {"heartRateSplitsCaption", QT_TRANSLATE_NOOP("Report", "HR Splittimes")},
    {"speedSplitsCaption", QT_TRANSLATE_NOOP("Report", "Speed Splittimes")},
    {"heartRateSplitsHeadings", QT_TRANSLATE_NOOP("Report", "Total    Split   actual    min.   ave.   max.")},
    {"speedSplitsHeadings", QT_TRANSLATE_NOOP("Report", "Total   Split  km   km tot.   km/t (split)  km/t (tot.)")},
}};

constexpr std::array<Row, 8> Strings = {{
    {"IDS_0", QT_TRANSLATE_NOOP("Report", "Date: ")},
    {"IDS_1", QT_TRANSLATE_NOOP("Report", "Starttime: ")},
    {"IDS_2", QT_TRANSLATE_NOOP("Report", "Total time: ")},
    {"IDS_3", QT_TRANSLATE_NOOP("Report", "Interval: ")},
    {"IDS_4", QT_TRANSLATE_NOOP("Report", "Zone 1: ")},
    {"IDS_6", QT_TRANSLATE_NOOP("Report", "Zone 2: ")},
    {"IDS_8", QT_TRANSLATE_NOOP("Report", "Zone 3:")},
    {"IDS_11", QT_TRANSLATE_NOOP("Report", "Data per point: ")},
}};

template <size_t N>
QString lookUp(const std::array<Row, N> &rows, const QString &key, Qt::CaseSensitivity cs)
{
    for (const Row &row : rows) {
        if (key.compare(QLatin1String(row.key), cs) == 0)
            return QCoreApplication::translate("Report", row.text);
    }
    return QString();
}

} // namespace

QString reportCaption(const QString &elementName)
{
    return lookUp(Captions, elementName, Qt::CaseSensitive);
}

QString reportDesignedCaption(const QString &elementName)
{
    for (const Row &row : Captions) {
        if (elementName == QLatin1String(row.key))
            return QString::fromUtf8(row.text);
    }
    return {};
}

QString reportString(const QString &id)
{
    return lookUp(Strings, id, Qt::CaseInsensitive);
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

QString reportContinuedText()
{
    return QCoreApplication::translate("Report", "continued", "the heading of a further page: file name (continued)");
}

} // namespace zorvan
