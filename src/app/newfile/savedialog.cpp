#include "savedialog.h"

#include "ui/dialogs/savefilename.h"

#include <QStringList>

namespace zorvan {

SaveDialog::SaveDialog(QObject *parent)
    : QObject(parent)
{
}

std::optional<QString> SaveDialog::execute(QWidget *parent)
{
    FileDialogRequest request;
    request.fileName = m_fileName;
    request.filter = qtFilter(m_filter);
    request.defaultSuffix = defaultSuffix();
    request.confirmOverwrite = true;
    std::optional<QString> chosen = askSaveFileName(parent, request);
    if (chosen)
        m_fileName = *chosen;
    return chosen;
}

QString SaveDialog::defaultSuffix() const
{
    // The extension of the filter's first pattern: "*.hrm" gives "hrm".
    const QStringList parts = m_filter.split(u'|');
    if (parts.size() < 2)
        return {};
    const QString pattern = parts[1].split(u';').constFirst().trimmed();
    const QString suffix = pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : QString();
    return suffix.contains(u'*') ? QString() : suffix;
}

QString SaveDialog::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            // "*.*" means every file, also those without an extension.
            if (pattern.trimmed() == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        entries.append(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace zorvan
