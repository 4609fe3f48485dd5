#pragma once

// The text of a PDF file as pdftotext -layout reads it (pages separated by form
// feeds, runs of blanks kept), or nothing when pdftotext is not installed.
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <optional>

namespace zorvan::testing_support {

inline std::optional<QString> pdfText(const QString &fileName)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zorvan::testing_support
