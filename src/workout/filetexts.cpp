#include "workout/filetexts.h"

#include "formats/fileformat.h"
#include "ui/language/ids.h"

namespace zorvan {

QString fileFailureReason(const FileFailure &failure)
{
    switch (failure.kind) {
    case FileFailure::Kind::NotRegular:
        return inLanguage(
            QStringLiteral("Det er ikke en almindelig fil (men en mappe, en enhed eller et rør)."),
            QStringLiteral("This is not an ordinary file (but a folder, a device or a pipe)."));
    case FileFailure::Kind::TooLarge:
        return inLanguage(QStringLiteral("Filen er større end 1 GiB."),
                          QStringLiteral("The file is larger than 1 GiB."));
    case FileFailure::Kind::Utf16Text:
    case FileFailure::Kind::Utf32Text: {
        const QString encoding =
            failure.kind == FileFailure::Kind::Utf16Text ? QStringLiteral("UTF-16") : QStringLiteral("UTF-32");
        return inLanguage(QStringLiteral("Filen er %1-tekst, hvilket HRM-filer ikke er."),
                          QStringLiteral("The file is %1 text, which HRM files are not."))
            .arg(encoding);
    }
    case FileFailure::Kind::System:
        break;
    }
    return failure.systemReason;
}

QString fileFailureText(const QString &path, const FileFailure &failure)
{
    QString text = ids(u"IDS_175");
    if (!path.isEmpty())
        text += u'\n' + path;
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
    case ActivityReadError::UnknownFormat:
    case ActivityReadError::BadHeader:
        return inLanguage(QStringLiteral("Filens %1-hoved kan ikke læses."),
                          QStringLiteral("The file's %1 header cannot be read."))
            .arg(format);
    case ActivityReadError::NoRecords:
        return inLanguage(QStringLiteral("%1-filen har ingen målinger."),
                          QStringLiteral("The %1 file holds no records."))
            .arg(format);
    case ActivityReadError::NotWellFormed:
        return inLanguage(QStringLiteral("%1-filen er ikke gyldig XML, før den første måling."),
                          QStringLiteral("The %1 file is not well-formed XML before its first record."))
            .arg(format);
    }
    return {};
}

} // namespace zorvan
