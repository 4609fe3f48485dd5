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
    {"PrintVektaForm", u"Udskriv HRM filel", u"Print HRM file"},
    {"QRLabel1", u"Pulsdata", u"HRM Data"},
    {"QRLabel16", u"Pulsdata", u"HRM Data"},
    {"QRLabel18", u"Pulsdata", u"HRM Data"},
    {"QRLabel7", u"Puls splittider", u"HR Splittimes"},
    {"QRLabel21", u"Fart splittider", u"Speed Splittimes"},
    {"QRLabel22", u"Total    Split   aktual    min.   ave.   max.",
     u"Total    Split   actual    min.   ave.   max."},
    {"QRLabel23", u"Total   Split  km   km tot.   km/t (split)  km/t (tot.)",
     u"Total   Split  km   km tot.   km/t (split)  km/t (tot.)"},
    {"QRLabel2", u".....", u""},
    {"QRLabel3", u".....", u""},
    {"QRLabel4", u".....", u""},
    {"QRLabel5", u".....", u""},
    {"QRLabel6", u".....", u""},
    {"QRLabel8", u".....", u""},
    {"QRLabel9", u".....", u""},
    {"QRLabel10", u".....", u""},
    {"QRLabel11", u".....", u""},
    {"QRLabel12", u".....", u""},
    {"QRLabel13", u".....", u""},
    {"QRLabel14", u".....", u""},
    {"QRLabel15", u".....", u""},
    {"QRLabel25", u".....", u""},
    {"QRLabel43", u".....", u""},
    {"QRLabel34", u"..........", u""},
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
