/*
 * A QDateEdit that takes its display format from the default QLocale when built and again on a
 * language change, so the locale must be switched before that event arrives.
 */
#include "datepicker.h"

#include <QEvent>
#include <QLocale>

namespace zorvan {

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // QDateEdit would spend Tab on stepping through its sections.
    return QAbstractSpinBox::focusNextPrevChild(next);
}

void DatePicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    QDateEdit::changeEvent(event);
}

} // namespace zorvan
