#pragma once

// The command line of the batch exports, read without any window:
//   zorvan --export-report OUT.pdf [--landscape] [--language da|en] [--comment TEXT] FILE.hrm
//   zorvan --export-chart OUT.png|OUT.bmp [--size WxH] FILE.hrm
// Options may stand in any order after the export option; the last argument that is no
// option is the workout file.

#include "report/reporttexts.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorvan {

struct ExportRequest
{
    enum class Kind { Report, Chart };
    Kind kind = Kind::Report;
    QString outputFile;
    QString workoutFile;
    bool landscape = false;                   // report: the landscape graph page
    std::optional<ReportLanguage> language;   // report: none = the stored language
    std::optional<QString> comment;           // report: none = today's date, as the comment box gives
    std::optional<QSize> size;                // chart: none = the chart's on-screen size
};

struct ExportCommand
{
    bool isExport = false;                // the arguments ask for an export at all
    std::optional<ExportRequest> request; // set when they are complete and valid
    QString error;                        // why not, for the user
};

// `arguments` without the program name.
ExportCommand parseExportCommand(const QStringList &arguments);

} // namespace zorvan
