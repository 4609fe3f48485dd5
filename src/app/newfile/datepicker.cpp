#include "datepicker.h"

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

} // namespace zorvan
