#pragma once

#include <QString>

#include <functional>

class QPlainTextEdit;
class QTextDocument;

// Puts a whole file's text into the editor without freezing the window: a new
// document is attached while empty and filled piece by piece, each piece sized
// to take a few milliseconds. The first pieces go in at once; when the text is
// not in after a short while, the rest goes in from the event loop, between
// user input and repaints; the caller keeps the editor read-only meanwhile
// (isEditorFilling). The old document is released on a worker thread.
namespace zorvan {

struct EditorFill
{
    // Runs before the text goes in, so that work on the same text (the graphs)
    // shows while the editor fills.
    std::function<void()> whileBuilding;
    // How far the fill has come (characters in, of all), while it runs from
    // the event loop.
    std::function<void(qsizetype done, qsizetype total)> progress;
    // Once the editor holds the whole text, unmodified, with an empty undo
    // history (possibly before replaceEditorText returns). Not called when the
    // fill is overtaken by another one or the editor goes.
    std::function<void()> filled;
    // How much of the text goes in, from its start (-1: all of it).
    qsizetype length = -1;
};

void replaceEditorText(QPlainTextEdit &editor, const QString &text, const EditorFill &fill = {});

// True while the editor's text is still going in.
bool isEditorFilling(const QPlainTextEdit &editor);
bool isDocumentFilling(const QTextDocument &document);

// Runs the event loop until the editor holds its whole text.
void waitUntilFilled(QPlainTextEdit &editor);

} // namespace zorvan
