#pragma once

#include <QString>

class QPlainTextEdit;

// Puts a whole file's text into the editor without freezing the window. The
// editor's document is built on a worker thread (laying out a large text takes
// most of the time of opening a file); meanwhile the window keeps painting, and
// user input waits until the new document is attached. The old document is
// released on a worker thread as well. The call returns when the editor holds
// the text, unmodified, with an empty undo history.
namespace zorvan {

void replaceEditorText(QPlainTextEdit &editor, const QString &text);

} // namespace zorvan
