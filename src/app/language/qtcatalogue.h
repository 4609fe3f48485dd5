#pragma once

// Qt's own texts (the buttons and labels of the standard dialogs, the context
// menus of the editors) in the interface language: in Danish the toolkit's
// Danish catalogue "qtbase_da" from Qt's translations folder is installed in
// the application, in English none. Without the catalogue on the system the
// toolkit stays English; nothing else changes.
namespace zorvan {

// Installs the catalogue for `language` (1 Danish, 2 English) in place of the
// one installed before. True when the toolkit now speaks that language (always
// for English), false when the Danish catalogue could not be loaded.
bool useQtCatalogue(int language);

} // namespace zorvan
