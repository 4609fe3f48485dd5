#pragma once

#include "settings/settingsstore.h"

#include <QString>

// What the program says of its preferences file, in the active language: the
// window at its start and exit and the command-line exports alike.
namespace zorvan {

// The message for a store that could not be read or written, in the active
// language, with the path concerned and the system's reason on lines of their own.
QString storeProblemText(const StoreProblem &problem);
// The message that an unreadable preferences file was kept under `backupPath`.
QString backupNoticeText(const QString &backupPath);

} // namespace zorvan
