#pragma once

#include <QString>

#include <functional>

class QPlainTextEdit;

// Puts a whole file's text into the editor without freezing the window. The
// editor's document is built on a worker thread (laying out a large text takes
// most of the time of opening a file); meanwhile the window keeps painting, and
// user input waits until the new document is attached. The old document is
// released on a worker thread as well. The call returns when the editor holds
// the text, unmodified, with an empty undo history.
namespace zorvan {

// `whileBuilding`, when given, runs on the calling thread as soon as the worker
// has started, so other work on the same text overlaps the document's build.
void replaceEditorText(QPlainTextEdit &editor, const QString &text,
                       const std::function<void()> &whileBuilding = {});

} // namespace zorvan
