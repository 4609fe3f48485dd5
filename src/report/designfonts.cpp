#include "report/designfonts.h"

#include <QFont>
#include <QStringList>

namespace zorvan {

void substituteDesignFonts()
{
    const struct
    {
        const char *family;
        const char *substitutes[2];
    } table[] = {
        {"Comic Sans MS", {"Comic Neue", "Comic Neue Angular"}},
        {"Arial", {"Liberation Sans", "Arimo"}},
        {"MS Sans Serif", {"Liberation Sans", "Arimo"}},
    };
    for (const auto &row : table) {
        const QString family = QLatin1String(row.family);
        for (const char *substitute : row.substitutes) {
            if (!QFont::substitutes(family).contains(QLatin1String(substitute)))
                QFont::insertSubstitution(family, QLatin1String(substitute));
        }
    }
}

} // namespace zorvan
