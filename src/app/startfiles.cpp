#include "app/startfiles.h"

#include "ui/dialogs/dialogs.h"
#include "app/mainwindow.h"
#include "base/filenames.h"

#include <QCoreApplication>

namespace zorvan {

void openStartFiles(MainWindow &window, const QStringList &files)
{
    if (files.isEmpty())
        return;
    // The name keeps its exact bytes: the file reading reaches names that are not UTF-8.
    window.openFile(absoluteFileName(files.first()));
    if (files.size() == 1)
        return;
    QStringList leftOut;
    for (qsizetype i = 1; i < files.size(); ++i)
        leftOut << displayFileName(files[i]);
    dialogs().message(&window, QCoreApplication::translate("Startfiles", "Only the first file was opened. These files were left out:") + QLatin1Char('\n') +
                                   leftOut.join(QLatin1Char('\n')));
}

} // namespace zorvan
