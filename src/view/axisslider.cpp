#include "view/axisslider.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace zorvan {

namespace {

class AxisSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
  public:
    explicit AxisSliderAccessible(AxisSlider *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(slider()->axisValue());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return slider()->axisValue(); }
    void setCurrentValue(const QVariant &value) override { slider()->setAxisValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->axisTop() - slider()->minimum(); }
    QVariant minimumValue() const override { return slider()->axisTop() - slider()->maximum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

  private:
    AxisSlider *slider() const { return static_cast<AxisSlider *>(widget()); }
};

QAccessibleInterface *axisSliderAccessible(const QString &, QObject *object)
{
    auto *slider = qobject_cast<AxisSlider *>(object);
    return slider ? new AxisSliderAccessible(slider) : nullptr;
}

} // namespace

AxisSlider::AxisSlider(QWidget *parent) : QSlider(parent)
{
    static const bool accessibilityInstalled = (QAccessible::installFactory(axisSliderAccessible), true);
    Q_UNUSED(accessibilityInstalled);
    // A move tells assistive technology the bound it now sets, not the position.
    connect(this, &QSlider::valueChanged, this, [this] {
        QAccessibleValueChangeEvent event(this, axisValue());
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace zorvan
