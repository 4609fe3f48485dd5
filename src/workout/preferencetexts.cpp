#include "workout/preferencetexts.h"

#include "base/filenames.h"
#include "ui/language/ids.h"
#include "ui/language/language.h"

#include <QDir>

namespace zorvan {

namespace {

QString inActiveLanguage(const char *danish, const char *english)
{
    return Language::language() == Danish ? QString::fromUtf8(danish) : QString::fromUtf8(english);
}

} // namespace

QString storeProblemText(const StoreProblem &problem)
{
    using Kind = StoreProblem::Kind;
    QString text;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::NoLocation:
        return inActiveLanguage("Der er ingen mappe til indstillingerne, så de kan ikke gemmes.",
                                "There is no configuration folder, so the preferences cannot be saved.");
    case Kind::CannotCreateFolder:
        text = inActiveLanguage("Mappen til indstillingerne kunne ikke oprettes:",
                                "The folder for the preferences could not be created:");
        break;
    case Kind::NotARegularFile:
        text = inActiveLanguage("Indstillingsfilen er ikke en almindelig fil og bliver ikke brugt:",
                                "The preferences file is not a regular file and is not used:");
        break;
    case Kind::IsAFolder:
        text = inActiveLanguage("Indstillingerne kunne ikke gemmes, for der er en mappe med filens navn:",
                                "The preferences could not be saved: a folder has the file's name:");
        break;
    case Kind::CannotRead:
        text = inActiveLanguage("Indstillingsfilen kunne ikke læses og bliver ikke ændret:",
                                "The preferences file could not be read and is left unchanged:");
        break;
    case Kind::CannotBackUp:
        text = inActiveLanguage("Den ulæselige indstillingsfil kunne ikke kopieres til",
                                "The unreadable preferences file could not be copied to");
        text += u'\n' + QDir::toNativeSeparators(problem.path) + u'\n' +
                inActiveLanguage("Den bliver ikke ændret.", "It is left unchanged.");
        return problem.reason.isEmpty() ? text : text + u'\n' + problem.reason;
    case Kind::CannotWrite:
        text = inActiveLanguage("Indstillingerne kunne ikke gemmes i", "The preferences could not be saved to");
        break;
    case Kind::LinkRefused:
        return ids(u"IDS_PrefsLinkRefused")
            .arg(QDir::toNativeSeparators(displayFileName(problem.path)),
                 QDir::toNativeSeparators(displayFileName(problem.reason)));
    case Kind::TooLarge:
        return ids(u"IDS_PrefsTooLarge")
            .arg(QDir::toNativeSeparators(displayFileName(problem.path)),
                 QDir::toNativeSeparators(displayFileName(problem.path + QStringLiteral(".bak"))));
    case Kind::ValueRefused: // path: the value's name
        text = inActiveLanguage("Denne indstilling kunne ikke gemmes:", "This preference could not be saved:");
        break;
    }
    text += u'\n' + QDir::toNativeSeparators(problem.path);
    if (!problem.reason.isEmpty())
        text += u'\n' + problem.reason;
    return text;
}

QString backupNoticeText(const QString &backupPath)
{
    return inActiveLanguage("Den gamle indstillingsfil kunne ikke læses. Den er gemt som",
                            "The old preferences file could not be read. It has been kept as") +
           u'\n' + QDir::toNativeSeparators(backupPath) + u'\n' +
           inActiveLanguage("og en ny fil er skrevet.", "and a new file has been written.");
}

} // namespace zorvan
