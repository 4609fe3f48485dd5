#include "hrm/commands/editorloader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

namespace zorvan {

namespace {

// Documents this loader made carry this property, so that only they are
// released on a worker (the editor deletes its own first document itself).
constexpr char OwnedMark[] = "zorvanLoadedDocument";

// About this much text goes into the document between two looks at the event
// loop; each piece ends after a line break.
constexpr qsizetype PieceCharacters = 256 * 1024;
// The event loop gets a turn when a piece took at least this long.
constexpr qint64 TurnAfterMs = 40;

// One thread for the whole run deletes the documents the editor no longer
// shows; it is stopped when the application ends.
QThread *releaseThread()
{
    static QThread *thread = nullptr;
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("document release"));
        thread->start(QThread::LowPriority);
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
            delete thread;
            thread = nullptr;
        });
    }
    return thread;
}

void releaseInBackground(QTextDocument *document)
{
    document->setParent(nullptr);
    document->moveToThread(releaseThread());
    document->deleteLater();
}

qsizetype pieceEnd(const QString &text, qsizetype from)
{
    qsizetype end = std::min(text.size(), from + PieceCharacters);
    if (end == text.size())
        return end;
    const qsizetype lineBreak = text.indexOf(u'\n', end);
    return lineBreak < 0 ? text.size() : lineBreak + 1;
}

} // namespace

void replaceEditorText(QPlainTextEdit &editor, const QString &text,
                       const std::function<void()> &whileBuilding)
{
    // The editor's document is attached while it is empty: attaching a full one
    // would give every block a layout of its own. The text then goes in piece by
    // piece, and between pieces the window repaints (user input waits).
    QTextDocument *old = editor.document();
    const bool oldIsOurs = old && old->property(OwnedMark).toBool();
    auto *document = new QTextDocument(&editor);
    document->setProperty(OwnedMark, true);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(editor.font());
    document->setUndoRedoEnabled(false);
    editor.setDocument(document);
    if (oldIsOurs)
        releaseInBackground(old);

    if (whileBuilding)
        whileBuilding();

    QTextCursor cursor(document);
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = pieceEnd(text, from);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringView(text).sliced(from, end - from).toString());
        from = end;
        if (sinceTurn.elapsed() >= TurnAfterMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceTurn.restart();
        }
    }
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    editor.moveCursor(QTextCursor::Start);
}

} // namespace zorvan
