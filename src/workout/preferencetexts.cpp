/*
 * Words the problems of storing preferences as messages for the user. Most kinds choose an opening
 * sentence and share the ending that adds the path and, if there is one, the reason. Kinds whose
 * sentence has the path inside it, or needs no path, return from the switch themselves. What
 * `path` and `reason` hold depends on the kind, so a new kind has to settle that before it uses
 * the shared ending.
 */
#include "workout/preferencetexts.h"

#include "base/filenames.h"

#include <QCoreApplication>
#include <QDir>

namespace zorvan {

QString storeProblemText(const StoreProblem &problem)
{
    using Kind = StoreProblem::Kind;
    QString text;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::NoLocation:
        return QCoreApplication::translate("Preferencetexts", "There is no configuration folder, so the preferences cannot be saved.");
    case Kind::CannotCreateFolder:
        text = QCoreApplication::translate("Preferencetexts", "The folder for the preferences could not be created:");
        break;
    case Kind::NotARegularFile:
        text = QCoreApplication::translate("Preferencetexts", "The preferences file is not a regular file and is not used:");
        break;
    case Kind::IsAFolder:
        text = QCoreApplication::translate("Preferencetexts", "The preferences could not be saved: a folder has the file's name:");
        break;
    case Kind::CannotRead:
        text = QCoreApplication::translate("Preferencetexts", "The preferences file could not be read and is left unchanged:");
        break;
    // Here `path` is where the copy was to go, not the preferences file. It stands in the middle
    // of the message, so this case adds the reason itself and returns before the shared ending
    // would repeat the path.
    case Kind::CannotBackUp:
        text = QCoreApplication::translate("Preferencetexts", "The unreadable preferences file could not be copied to");
        text += u'\n' + QDir::toNativeSeparators(problem.path) + u'\n' +
                QCoreApplication::translate("Preferencetexts", "It is left unchanged.");
        return problem.reason.isEmpty() ? text : text + u'\n' + problem.reason;
    case Kind::CannotWrite:
        text = QCoreApplication::translate("Preferencetexts", "The preferences could not be saved to");
        break;
    // For this kind `reason` holds the link's target, not an explanation. Both names go into one
    // arg call, which replaces %1 and %2 in a single pass; with chained calls a file name
    // containing "%2" would itself be filled in.
    case Kind::LinkRefused:
        return QCoreApplication::translate("Preferencetexts", "The preferences file %1 is a symbolic link to %2, which is not a regular file of your own. Neither is changed, and the preferences have not been saved.")
            .arg(QDir::toNativeSeparators(displayFileName(problem.path)),
                 QDir::toNativeSeparators(displayFileName(problem.reason)));
    // The second name is the path with ".bak" appended, so a file prefs.ini is announced as kept
    // under prefs.ini.bak. This text must agree with the name used when the file is really kept.
    case Kind::TooLarge:
        return QCoreApplication::translate("Preferencetexts", "The preferences file %1 is larger than 1 MiB, more than preferences ever take, so it is hardly a preferences file. The preferences that can be read from it are used; File › Exit keeps the file as %2 and writes a new one.")
            .arg(QDir::toNativeSeparators(displayFileName(problem.path)),
                 QDir::toNativeSeparators(displayFileName(problem.path + QStringLiteral(".bak"))));
    case Kind::ValueRefused: // path: the value's name
        text = QCoreApplication::translate("Preferencetexts", "This preference could not be saved:");
        break;
    }
    text += u'\n' + QDir::toNativeSeparators(problem.path);
    // The reason is optional; without one the message ends with the path.
    if (!problem.reason.isEmpty())
        text += u'\n' + problem.reason;
    return text;
}

QString backupNoticeText(const QString &backupPath)
{
    // The sentence is translated in two halves around the path, so a translation has to read well
    // with the path on a line of its own between them.
    return QCoreApplication::translate("Preferencetexts", "The old preferences file could not be read. It has been kept as") +
           u'\n' + QDir::toNativeSeparators(backupPath) + u'\n' +
           QCoreApplication::translate("Preferencetexts", "and a new file has been written.");
}

} // namespace zorvan
