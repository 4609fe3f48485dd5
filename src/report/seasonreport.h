#pragma once

#include "analysis/seasonfigures.h"
#include "report/reportpage.h"

#include <QString>

#include <vector>

// The season's report page: portrait A4 with the folder and the span of the
// season at the top, the weekly load, fitness-fatigue-form and morning HRV
// charts in a grid of two by two (millimetres: each 88 × 62), and the season
// table under them; rows that do not fit go on further pages under the same
// column headings. Texts in `language` (1 Danish, 2 English), numbers and
// dates in the default locale, as the season window shows them.
namespace zorvan {

ReportPage seasonReportPage(const QString &folder, const std::vector<WorkoutFigures> &rows, int language);

} // namespace zorvan
