#pragma once

class QScrollArea;
class QWidget;

// Panels whose controls stand at fixed places (the info panel, the strip above
// the chart, the Settings and Splittimes tabs) keep their design however small
// the window: where the window is smaller than the design, as on a small or a
// scaled screen, they scroll instead of being cut.
namespace zorvan {

// Puts `panel`, which stands in its parent's layout, into a scroll area that
// takes its place there. The panel keeps its fixed width (vertical scrolling)
// or height (horizontal scrolling), and the area adds the scroll bar's room to
// it only while the bar is shown. The panel's controls decide how far it scrolls.
QScrollArea *scrollInPlace(QWidget &panel, bool vertical);

// Moves the controls of the tab page `page` (which has no layout) onto a
// content widget that scrolls in both directions inside the page. The content
// grows with the page and never shrinks below the controls' extent. Returns
// the content widget, whose coordinates are the page's former ones.
QWidget *scrollPage(QWidget &page);

} // namespace zorvan
