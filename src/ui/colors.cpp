#include "ui/colors.h"

#include "chart/contrast.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPalette>
#include <QVariant>

namespace zorvan {

namespace {

constexpr char KeptColor[] = "zorvanColor";
constexpr char WrittenShade[] = "zorvanShade";
constexpr char TextRole[] = "zorvanColorRole";

QPalette::ColorRole backgroundOf(QPalette::ColorRole text)
{
    return text == QPalette::ButtonText ? QPalette::Button : QPalette::Window;
}

// The colour set on `widget` while its palette still shows the shade made of
// it; a palette changed by other code since then speaks for itself.
QColor keptColor(const QWidget *widget, QPalette::ColorRole role)
{
    const QColor shown = widget->palette().color(QPalette::Active, role);
    const QVariant kept = widget->property(KeptColor);
    if (kept.isValid()) {
        const QColor color = kept.value<QColor>();
        if (readableOn(color, widget->palette().color(QPalette::Active, backgroundOf(role)), ReadableContrast) ==
            shown)
            return color;
    }
    return shown;
}

// Writes the shade of the kept colour for the widget's present background into
// the palette's active and inactive groups (a disabled control keeps the usual
// grey); true when the palette changed.
bool writeShade(QWidget *widget, const QColor &color, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    const QColor shade =
        readableOn(color, palette.color(QPalette::Active, backgroundOf(role)), ReadableContrast);
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole written : {role, role == QPalette::WindowText ? QPalette::Text : role}) {
            if (palette.color(group, written) != shade) {
                palette.setColor(group, written, shade);
                changed = true;
            }
        }
    }
    widget->setProperty(WrittenShade, shade);
    if (changed)
        widget->setPalette(palette);
    return changed;
}

// Makes the shade again when the desktop's palette changes under a coloured
// text (a switch to a dark theme), so that it stays legible on the new background.
class ShadeKeeper : public QObject
{
  public:
    static ShadeKeeper &instance()
    {
        static ShadeKeeper keeper;
        return keeper;
    }
    void watch(QWidget *widget, QPalette::ColorRole role)
    {
        widget->setProperty(TextRole, int(role));
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::PaletteChange)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QVariant kept = widget->property(KeptColor);
        const auto role = QPalette::ColorRole(widget->property(TextRole).toInt());
        // A text colour set by other code since then is left as it is.
        if (kept.isValid() && widget->palette().color(QPalette::Active, role) == widget->property(WrittenShade).value<QColor>())
            writeShade(widget, kept.value<QColor>(), role);
        return false;
    }
};

void setKeptColor(QWidget *widget, const QColor &color, QPalette::ColorRole role)
{
    widget->setProperty(KeptColor, color);
    writeShade(widget, color, role);
    ShadeKeeper::instance().watch(widget, role);
}

} // namespace

QColor buttonColor(const QAbstractButton *button)
{
    return keptColor(button, QPalette::ButtonText);
}

void setButtonColor(QAbstractButton *button, const QColor &color)
{
    setKeptColor(button, color, QPalette::ButtonText);
}

QColor fontColor(const QWidget *widget)
{
    return keptColor(widget, QPalette::WindowText);
}

void setFontColor(QWidget *widget, const QColor &color)
{
    setKeptColor(widget, color, QPalette::WindowText);
}

} // namespace zorvan
