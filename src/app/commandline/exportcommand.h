#pragma once

// The command line of the batch exports, read without any window:
//   zorvan --export-report OUT.pdf [--landscape] [--language da|de|en] [--comment TEXT] FILE.hrm
//   zorvan --export-chart OUT.png|OUT.bmp [--size WxH] FILE.hrm
//   zorvan --export-hrv OUT.csv FILE.hrm
//   zorvan --convert OUT.hrm FILE
//   zorvan --export-summary OUT.csv PATH...  (files and folders)
// Options may stand in any order; the one argument that is no option (or every argument
// after "--") is the workout file.
//
// The options live in two tables: one row per kind of export (the option that names the
// output file) and one row per modifier (with the kinds it applies to). Adding an export
// is adding a row to each table it needs. The same tables feed the program's --help.

#include "report/reporttexts.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace zorvan {

// The chart picture's size when --size does not say.
inline constexpr QSize DefaultChartPictureSize(800, 600);

struct ExportRequest
{
    enum class Kind
    {
        Report,
        Chart,
        Hrv,
        Convert,
        Summary
    };
    Kind kind = Kind::Report;
    QString outputFile;
    QString workoutFile;
    QStringList workoutFiles; // summary: every file named, workoutFile the first
    bool landscape = false;                 // report: the landscape graph page
    std::optional<int> language;            // report: the language's number; none = the stored one
    std::optional<QString> comment;         // report: none = today's date, as the comment box gives
    QSize size = DefaultChartPictureSize;   // chart picture, pixels
};

struct ExportCommand
{
    bool isExport = false;                // the arguments ask for an export at all
    std::optional<ExportRequest> request; // set when they are complete and valid
    QString error;                        // why not, for the user (also: a modifier without an export)
};

// The largest chart picture an export draws: a side and the whole area in pixels.
constexpr int MaxPictureSide = 10000;
constexpr qint64 MaxPictureArea = 64'000'000;

// One kind of export: its option (without dashes), the value it takes and the file name
// suffixes (lower case, without the dot) the output may have; none: any.
struct ExportKindOption
{
    ExportRequest::Kind kind;
    const char *name;
    const char *valueName;
    const char *description;
    QStringList suffixes;
};

// The kinds of export, in the order --help lists them.
const QList<ExportKindOption> &exportKindOptions();

// The row of `kind`.
const ExportKindOption &exportKindOption(ExportRequest::Kind kind);

// Adds the export options and their modifiers to `parser`.
void addExportOptions(QCommandLineParser &parser);

// One line per kind of export: "zorvan --export-chart OUT.png|OUT.bmp [--size WxH] FILE.hrm".
QStringList exportSynopsis();

// Whether any export option was found by the last parse of `parser`.
bool asksForExport(const QCommandLineParser &parser);

// The export that `parser` found, after its parse() gave `parsed`. Not an export when no
// export option was given.
ExportCommand readExportCommand(const QCommandLineParser &parser, bool parsed);

// Why the last parse of `parser` failed on `arguments` (without the program name), for the
// user, naming an unknown option with the dashes it was given with: "Unknown option '-x'.".
QString parseErrorText(const QCommandLineParser &parser, const QStringList &arguments);

// `arguments` without the program name.
ExportCommand parseExportCommand(const QStringList &arguments);

} // namespace zorvan
