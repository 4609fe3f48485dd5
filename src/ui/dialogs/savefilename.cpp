#include "ui/dialogs/savefilename.h"


#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zorvan {

namespace {

bool agreesToReplace(QWidget *parent, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    Question question;
    question.text = QCoreApplication::translate("Savefilename", "%1 already exists.\nDo you want to replace it?")
                        .arg(shown);
    question.buttons = {QCoreApplication::translate("Savefilename", "Replace"),
                        QCoreApplication::translate("Savefilename", "Cancel")};
    question.defaultButton = 1;
    question.escapeButton = 1;
    return dialogs().ask(parent, question) == 0;
}

} // namespace

QString withDefaultSuffix(const QString &fileName, const QString &suffix)
{
    if (suffix.isEmpty() || fileName.isEmpty() || QFileInfo(fileName).fileName().contains(u'.'))
        return fileName;
    return fileName + u'.' + suffix;
}

std::optional<QString> askSaveFileName(QWidget *parent, FileDialogRequest request, SaveDialogKind kind)
{
    for (;;) {
        const std::optional<QString> chosen = kind == SaveDialogKind::Picture
                                                  ? dialogs().savePictureFileName(parent, request)
                                                  : dialogs().saveFileName(parent, request);
        if (!chosen || chosen->isEmpty())
            return std::nullopt;
        const QString path = withDefaultSuffix(*chosen, request.defaultSuffix);
        if (path == *chosen || !request.confirmOverwrite || !QFileInfo::exists(path) ||
            agreesToReplace(parent, path))
            return path;
        // Asked again with the full name, as the dialog stays open after a no.
        request.fileName = path;
        request.directory = QFileInfo(path).absolutePath();
    }
}

void offerBesideWorkout(FileDialogRequest &request, const QString &workoutFile, const QString &suffix)
{
    if (workoutFile.isEmpty())
        return;
    const QFileInfo workout(workoutFile);
    request.directory = workout.absolutePath();
    request.fileName = QDir(request.directory).filePath(workout.completeBaseName() + u'.' + suffix);
}

} // namespace zorvan
