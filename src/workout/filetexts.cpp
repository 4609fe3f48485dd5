/*
 * Puts failures to open or read a workout file into words for the user. Failures of the file
 * itself and failures of its content are worded by separate functions, and an empty result means
 * there is nothing to add. The full message for a file failure is built from the reason, so the
 * two always agree.
 */
#include "workout/filetexts.h"

#include "formats/fileformat.h"

#include <QCoreApplication>

namespace zorvan {

QString fileFailureReason(const FileFailure &failure)
{
    switch (failure.kind) {
    case FileFailure::Kind::NotRegular:
        return QCoreApplication::translate("Filetexts", "This is not an ordinary file (but a folder, a device or a pipe).");
    case FileFailure::Kind::TooLarge:
        return QCoreApplication::translate("Filetexts", "The file is larger than 1 GiB.");
    case FileFailure::Kind::Utf16Text:
    case FileFailure::Kind::Utf32Text: {
        const QString encoding =
            failure.kind == FileFailure::Kind::Utf16Text ? QStringLiteral("UTF-16") : QStringLiteral("UTF-32");
        return QCoreApplication::translate("Filetexts", "The file is %1 text, which HRM files are not.")
            .arg(encoding);
    }
    // The system's own words, which may be empty, are returned below the switch.
    case FileFailure::Kind::System:
        break;
    }
    return failure.systemReason;
}

QString fileFailureText(const QString &path, const FileFailure &failure)
{
    QString text = QCoreApplication::translate("Filetexts", "Did not find the attached file!");
    if (!path.isEmpty())
        text += u'\n' + path;
    // The path and the reason are each added only when present, so no blank lines appear.
    if (const QString reason = fileFailureReason(failure); !reason.isEmpty())
        text += u'\n' + reason;
    return text;
}

QString workoutReadFailureReason(const WorkoutRead &read)
{
    const QString format = formatName(read.format);
    switch (read.error) {
    case ActivityReadError::None:
        break;
    // An unknown format shares the header message; %1 is then whatever formatName gives for that
    // format.
    case ActivityReadError::UnknownFormat:
    case ActivityReadError::BadHeader:
        return QCoreApplication::translate("Filetexts", "The file's %1 header cannot be read.")
            .arg(format);
    case ActivityReadError::NoRecords:
        return QCoreApplication::translate("Filetexts", "The %1 file holds no records.")
            .arg(format);
    case ActivityReadError::NotWellFormed:
        return QCoreApplication::translate("Filetexts", "The %1 file is not well-formed XML before its first record.")
            .arg(format);
    }
    return {};
}

} // namespace zorvan
