#pragma once

#include <QDateEdit>

// A date field with a drop-down calendar in the short date format of QLocale(), which
// follows a change of the interface language.
// Tab leaves the field, as it does every other field of a form; the arrow keys
// and typing move between day, month and year.
namespace zorvan {

class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;
};

} // namespace zorvan
