#pragma once

#include <QAbstractSpinBox>

#include <optional>

// A whole-number field with arrow buttons whose limits are optional and may be
// changed at any time without touching the value. The text is never corrected
// while the user types; the arrows step by one and bring the result into the
// limits, and a value outside the limits is pulled to the nearest limit when the
// field loses the focus. A text that is not a whole number reads as the minimum
// (0 without one). changed() is sent after every change of the text.
namespace zorvan {

class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed USER true)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    // The value of the text: leading blanks, an optional sign and decimal digits,
    // nothing after them; any other text gives the minimum (0 without one).
    int value() const;
    // Shows `value` brought into the limits.
    void setValue(int value);

    std::optional<int> minimum() const { return m_minimum; }
    std::optional<int> maximum() const { return m_maximum; }
    void setMinimum(std::optional<int> minimum) { m_minimum = minimum; }
    void setMaximum(std::optional<int> maximum) { m_maximum = maximum; }

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

signals:
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int bounded(qint64 value) const;

    std::optional<int> m_minimum;
    std::optional<int> m_maximum;
};

} // namespace zorvan
