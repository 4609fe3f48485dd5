#pragma once

#include <QString>
#include <QStringView>

// The one look-up of the texts the window composes at run time ("IDS_175" and the
// like), in the active interface language.
namespace zorvan {

QString ids(QStringView id);

// A text of this program's own that the language tables do not carry, chosen by
// the active language (1 Danish, 2 English).
QString inLanguage(const QString &danish, const QString &english);

} // namespace zorvan
