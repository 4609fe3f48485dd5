#include "app/firstframe.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace zorvan {

namespace {

// Waits for the first expose of the window: Qt paints and flushes the widgets while it
// handles that event, so a call queued from here runs after the frame is on the screen.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget &window, std::function<void()> then, int longest)
        : QObject(&window), m_then(std::move(then))
    {
        if (QWindow *handle = window.windowHandle())
            handle->installEventFilter(this);
        QTimer::singleShot(longest, this, [this] { runOnce(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { runOnce(); });
        return false;
    }

private:
    void runOnce()
    {
        if (!m_then)
            return;
        const std::function<void()> then = std::move(m_then);
        m_then = nullptr;
        deleteLater();
        then();
    }

    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget &window, std::function<void()> then, int longest)
{
    // Already on the screen: nothing to wait for but the current event.
    if (window.windowHandle() && window.windowHandle()->isExposed()) {
        QTimer::singleShot(0, &window, std::move(then));
        return;
    }
    new FirstFrameWatch(window, std::move(then), longest);
}

} // namespace zorvan
