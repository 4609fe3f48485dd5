/*
 * Both functions follow the one active language that Language holds, read afresh at each call.
 */
#include "ui/language/ids.h"

#include "ui/language/language.h"

namespace zorvan {

QString ids(QStringView id)
{
    return Language::text(id);
}

QString inLanguage(const QString &danish, const QString &english)
{
    return Language::language() == Danish ? danish : english;
}

} // namespace zorvan
