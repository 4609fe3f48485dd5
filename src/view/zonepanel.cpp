#include "view/zonepanel.h"

#include "analysis/zonetext.h"
#include "chart/chartwidget.h"
#include "hrm/commands/ids.h"
#include "view/colors.h"
#include "view/mainchart.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include <vector>

namespace zorvan {

void fillBandPie(const ViewControls &c, const std::array<std::int32_t, 3> &counts,
                 const std::array<QAbstractButton *, 3> &colorButtons)
{
    Series &pie = c.Chart4->series(MainSeries::Series13);
    pie.clear();
    const QStringView labels[] = {u"IDS_56", u"IDS_57", u"IDS_58"};
    for (int i = 0; i < 3; ++i)
        pie.add(i, counts[i], buttonColor(colorButtons[i]), ids(labels[i]));
}

void writeZoneLabels(const std::array<QLabel *, 3> &times, const std::array<QLabel *, 3> &shares,
                     const std::array<std::int32_t, 3> &counts, std::int32_t DataPerPoint, const Recording &r)
{
    if (r.Interval == 0)
        return;
    for (int i = 0; i < 3; ++i) {
        if (r.PointCount == 0) {
            times[i]->setText(QString::fromUtf16(EmptyZoneText));
            shares[i]->setText(QString::fromUtf16(EmptyZoneText));
            continue;
        }
        times[i]->setText(ZoneTimeText(counts[i], DataPerPoint, r.Interval).value_or(QString()));
        shares[i]->setText(ZoneShareText(counts[i], r.PointCount));
    }
}

void SpeedButton13Click(const ViewControls &c, const Recording &r, std::int32_t DataPerPoint)
{
    const bool speedView = c.SpeedButton13->isChecked();
    const std::array<std::int32_t, 3> &counts = speedView ? r.SpeedBandCounts : r.CadenceBandCounts;
    const std::array<QAbstractButton *, 3> buttons = speedView
                                                         ? std::array{c.BitBtn13, c.BitBtn14, c.BitBtn15}
                                                         : std::array{c.BitBtn8, c.BitBtn9, c.BitBtn10};
    c.Label17->setText(ids(speedView ? u"IDS_218" : u"IDS_222"));
    fillBandPie(c, counts, buttons);
    if (r.Interval == 0)
        return;
    const std::array<QLabel *, 3> times = {c.Label18, c.Label53, c.Label54};
    const std::array<QLabel *, 3> shares = {c.Label55, c.Label56, c.Label57};
    writeZoneLabels(times, shares, counts, DataPerPoint, r);
    for (int i = 0; i < 3; ++i) {
        setFontColor(times[i], buttonColor(buttons[i]));
        setFontColor(shares[i], buttonColor(buttons[i]));
    }
}

void CheckBox1Click(const ViewControls &c, const QObject *sender)
{
    using namespace MainSeries;
    const struct
    {
        QCheckBox *box;
        std::vector<int> series;
    } rows[] = {
        {c.CheckBox3, {Series4, Series8}}, {c.CheckBox2, {Series3, Series7}},
        {c.CheckBox1, {Series2, Series6}}, {c.CheckBox4, {Series1}},
        {c.CheckBox5, {Series9}},          {c.CheckBox6, {Series10}},
    };
    for (const auto &row : rows) {
        if (row.box != sender)
            continue;
        Chart &chart = c.Chart1->chart();
        for (int index : row.series)
            chart.series(index).setActive(row.box->isChecked());
    }
}

} // namespace zorvan
