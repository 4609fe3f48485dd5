#pragma once

#include <QWidget>

#include <functional>

// Work that should wait until a window has shown its first frame: the file named on the
// command line is read once the window, its menus and panels are on the screen, so that
// the user never looks at an empty window while it opens.
namespace zorvan {

// Runs `then` once, from the event loop, after the shown window `window` has been exposed
// and painted; or after `longest` milliseconds when it is not (a minimised window, a
// platform that exposes nothing).
void afterFirstFrame(QWidget &window, std::function<void()> then, int longest = 1000);

} // namespace zorvan
