#include "view/scrollpanel.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zorvan {

namespace {

// Room kept right and below the last control, as the design has.
constexpr int DesignMargin = 4;

// The least size that shows every child of `widget` where it stands.
QSize childrenExtent(const QWidget &widget)
{
    const QRect used = widget.childrenRect();
    return QSize(used.right() + 1 + DesignMargin, used.bottom() + 1 + DesignMargin);
}

// Keeps a scroll area at its panel's fixed width (or height), plus the scroll
// bar's width (or height) while the area is too short (or narrow) for the panel.
// The other side comes from the parent's layout, so the two never chase each other.
class FixedSideKeeper : public QObject
{
  public:
    FixedSideKeeper(QScrollArea &area, const QWidget &panel, bool vertical, int side)
        : QObject(&area), m_area(area), m_panel(panel), m_vertical(vertical), m_side(side)
    {
        m_area.installEventFilter(this);
        fit();
    }

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

  private:
    void fit()
    {
        const bool scrolls = m_vertical ? m_area.height() < m_panel.minimumHeight()
                                        : m_area.width() < m_panel.minimumWidth();
        const QScrollBar *bar = m_vertical ? m_area.verticalScrollBar() : m_area.horizontalScrollBar();
        const int extra = scrolls ? (m_vertical ? bar->sizeHint().width() : bar->sizeHint().height()) : 0;
        if (m_vertical)
            m_area.setFixedWidth(m_side + extra);
        else
            m_area.setFixedHeight(m_side + extra);
    }

    QScrollArea &m_area;
    const QWidget &m_panel;
    bool m_vertical;
    int m_side;
};

QScrollArea *makeArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus, and the area scrolls to the one that has it.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    return area;
}

} // namespace

QScrollArea *scrollInPlace(QWidget &panel, bool vertical)
{
    QWidget *parent = panel.parentWidget();
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (!layout)
        return nullptr;
    // The layout holding the panel may be nested in the parent's own.
    QLayout *holder = layout;
    for (QLayout *inner : parent->findChildren<QLayout *>()) {
        if (inner->indexOf(&panel) >= 0)
            holder = inner;
    }
    const QSize extent = childrenExtent(panel);
    const int side = vertical ? panel.maximumWidth() : panel.maximumHeight();
    QScrollArea *area = makeArea(parent);
    area->setObjectName(panel.objectName() + QStringLiteral("Scroll"));
    delete holder->replaceWidget(&panel, area);
    if (vertical) {
        panel.setMinimumHeight(extent.height());
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        panel.setMinimumWidth(extent.width());
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    area->setWidget(&panel);
    new FixedSideKeeper(*area, panel, vertical, side);
    return area;
}

QWidget *scrollPage(QWidget &page)
{
    auto *content = new QWidget;
    content->setObjectName(page.objectName() + QStringLiteral("Content"));
    for (QWidget *child : page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        const bool shown = !child->isHidden();
        child->setParent(content);
        child->setGeometry(place);
        child->setVisible(shown);
    }
    content->setMinimumSize(childrenExtent(*content));
    QScrollArea *area = makeArea(&page);
    area->setObjectName(page.objectName() + QStringLiteral("Scroll"));
    area->setWidget(content);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return content;
}

} // namespace zorvan
