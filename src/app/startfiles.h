#pragma once

#include <QStringList>

// The files named on the command line when the main window starts: the first one opens as
// File > Open would open it; when there are more, a message in the active language names
// the ones left out (a window shows one file at a time).
namespace zorvan {

class MainWindow;

void openStartFiles(MainWindow &window, const QStringList &files);

} // namespace zorvan
