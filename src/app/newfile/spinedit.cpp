#include "spinedit.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace zorvan {

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    // The base class would re-interpret the text on every key; we read it on demand.
    setKeyboardTracking(false);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

int SpinEdit::value() const
{
    static const QRegularExpression wholeNumber(QStringLiteral("^ *[+-]?[0-9]+$"));
    const QString text = lineEdit()->text();
    bool ok = false;
    const int number = wholeNumber.match(text).hasMatch() ? text.trimmed().toInt(&ok) : 0;
    return ok ? number : m_minimum.value_or(0);
}

void SpinEdit::setValue(int value)
{
    lineEdit()->setText(QString::number(bounded(value)));
}

int SpinEdit::bounded(qint64 value) const
{
    if (m_minimum && value < *m_minimum)
        return *m_minimum;
    if (m_maximum && value > *m_maximum)
        return *m_maximum;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SpinEdit::stepBy(int steps)
{
    lineEdit()->setText(QString::number(bounded(qint64(value()) + steps)));
    selectAll();
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    // Keys that cannot belong to a whole number are refused; partial and
    // out-of-range numbers are allowed while typing.
    static const QRegularExpression allowed(QStringLiteral("^[ +\\-0-9]*$"));
    return allowed.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    const int current = value();
    if (bounded(current) != current)
        setValue(current);
}

} // namespace zorvan
