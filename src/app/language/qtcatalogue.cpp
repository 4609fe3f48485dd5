#include "app/language/qtcatalogue.h"

#include "app/language/languagetable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace zorvan {

bool useQtCatalogue(int language)
{
    // One catalogue at a time, kept for the run.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (language != Danish)
        return true;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(catalogue.get()))
        return false;
    installed = std::move(catalogue);
    return true;
}

} // namespace zorvan
