#pragma once

// The report form's own texts: the captions of its fixed labels and the strings its code
// looks up by id, as English source texts of the context "Report", translated by the
// catalogue of the interface language.

#include <QString>
#include <QStringList>

namespace zorvan {

// The caption of the named report element in the interface language; empty for an element
// that keeps the text it has.
QString reportCaption(const QString &elementName);
// The same caption as designed: the English source text.
QString reportDesignedCaption(const QString &elementName);

// The text of a string id of the report form ("IDS_0" ...), matched without regard to case;
// empty for an unknown id.
QString reportString(const QString &id);

// The word after the file name in the heading of a further page of the report: "continued".
QString reportContinuedText();

// Names of the form (first) and of the elements whose captions the language sets, in the
// order they are applied.
const QStringList &reportCaptionedElements();

} // namespace zorvan
