#pragma once

// The report form's own texts in both interface languages: the captions of its fixed labels,
// the placeholders of its value labels and the strings its code looks up by id. Kept in this
// one place so that the program's language tables can take them over without touching the
// layouts.

#include "workout/workoutview.h"

#include <QString>
#include <QStringList>

namespace zorvan {

// The caption of the named report element in that language; empty where the element keeps
// the text it has (an empty cell).
QString reportCaption(const QString &elementName, ReportLanguage language);

// The text of a string id of the report form ("IDS_0" ...), matched without regard to case;
// empty for an unknown id.
QString reportString(const QString &id, ReportLanguage language);

// The word after the file name in the heading of a further page of the report: "continued".
QString reportContinuedText(ReportLanguage language);

// Names of the form (first) and of the elements whose captions the language sets, in the
// order they are applied.
const QStringList &reportCaptionedElements();

} // namespace zorvan
