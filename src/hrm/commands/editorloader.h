#pragma once

#include <QString>

#include <functional>

class QPlainTextEdit;

// Puts a whole file's text into the editor without freezing the window: a new
// document is attached while empty and filled piece by piece, and the window
// repaints between the pieces (user input waits until the text is in). The old
// document is released on a worker thread. The call returns when the editor
// holds the text, unmodified, with an empty undo history.
namespace zorvan {

// `whileBuilding`, when given, runs before the text goes in, so that work on
// the same text (the graphs) shows while the editor fills.
void replaceEditorText(QPlainTextEdit &editor, const QString &text,
                       const std::function<void()> &whileBuilding = {});

} // namespace zorvan
