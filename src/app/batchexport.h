#pragma once

// The exports run from the command line, without a window on screen:
//   zorvan --export-report OUT.pdf [--landscape] [--language da|de|en] [--comment TEXT] FILE.hrm
//   zorvan --export-chart OUT.png|OUT.bmp [--size WxH] FILE.hrm
//   zorvan --export-hrv OUT.csv FILE.hrm
//   zorvan --convert OUT.hrm FILE
//
// The runner reads the stored preferences and the workout file and builds what the main
// window would show right after File > Open (workout/workoutbuild.h), without creating any window
// or editor, and writes the report or the chart picture the window's own actions would give.
// It never shows a dialog and never saves the preferences; every message goes to `messages`,
// each line starting with "zorvan: ". It needs a QGuiApplication (fonts and painting).

#include <QStringList>

class QTextStream;

namespace zorvan {

class SettingsStore;

// The exit status of an export.
enum ExportStatus : int
{
    ExportDone = 0,
    ExportFailed = 1,   // the workout cannot be opened or the output cannot be written
    ExportBadUsage = 2, // the command line is incomplete or wrong
};

// Runs the export that `arguments` (without the program name) ask for and gives its status.
// `store` (not owned) holds the preferences; without one the program's own file is read.
// The language and dialogs in force before the call are in force again after it.
int runBatchExport(const QStringList &arguments, QTextStream &messages, SettingsStore *store = nullptr);

} // namespace zorvan
