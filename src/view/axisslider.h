#pragma once

#include <QSlider>

// A slider that sets one bound of a value axis beside the main chart. Its position
// runs the other way from the axis (position 0 at the top of a vertical slider is
// the largest bound), so the bound it sets is axisTop − value(). Assistive technology
// reads that bound as the slider's value, from axisTop − maximum() to
// axisTop − minimum(): the heart-rate axis's upper limit at its top reads 250, not 0.
namespace zorvan {

class AxisSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(int axisTop READ axisTop WRITE setAxisTop)

  public:
    explicit AxisSlider(QWidget *parent = nullptr);

    int axisTop() const { return m_axisTop; }
    void setAxisTop(int top) { m_axisTop = top; }

    // The bound this slider sets now, in the axis's units.
    int axisValue() const { return m_axisTop - value(); }
    void setAxisValue(int bound) { setValue(m_axisTop - bound); }

  private:
    int m_axisTop = 0;
};

} // namespace zorvan
