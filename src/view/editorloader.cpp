#include "view/editorloader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace zorvan {

namespace {

// Documents this loader made carry this property, so that only they are
// released on a worker (the editor deletes its own first document itself).
constexpr char OwnedMark[] = "zorvanLoadedDocument";

// Each piece is sized from the last one's speed to take about this long, so
// that the event loop gets a turn well within a tenth of a second.
constexpr double PieceTargetMs = 4;
// The event loop's turn comes after this much filling.
constexpr qint64 TurnAfterMs = 8;
// Filling goes on at once, without a turn of the event loop, for this long: a
// small file is in the editor when replaceEditorText returns.
constexpr qint64 AtOnceMs = 30;
constexpr qsizetype FirstPiece = 16 * 1024;
constexpr qsizetype SmallestPiece = 1024;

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

// The end of a piece that starts at `from` and holds about `size` characters:
// just after a line break, never between the CR and the LF of one.
qsizetype pieceEnd(QStringView text, qsizetype from, qsizetype size)
{
    const qsizetype end = std::min(text.size(), from + size);
    if (end == text.size())
        return end;
    const char16_t *data = text.utf16();
    for (qsizetype i = end; i < text.size(); ++i) {
        if (data[i] == u'\n')
            return i + 1;
        if (data[i] == u'\r')
            return i + 1 < text.size() && data[i + 1] == u'\n' ? i + 2 : i + 1;
    }
    return text.size();
}

// One fill of one document; a child of the editor, so that it ends with it.
class FillJob : public QObject
{
  public:
    FillJob(QPlainTextEdit &editor, QTextDocument *document, const QString &text, const EditorFill &fill)
        : QObject(&editor), m_editor(&editor), m_document(document), m_text(text),
          m_length(fill.length < 0 ? text.size() : std::min(fill.length, text.size())), m_fill(fill),
          m_cursor(document)
    {
        setObjectName(QStringLiteral("zorvanEditorFill"));
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { step(TurnAfterMs); });
        // Text set by someone else ends the fill where it stands: the document
        // is then theirs.
        QObject::connect(document, &QTextDocument::contentsChange, this, [this] {
            if (!m_inserting)
                finish(End::Interrupted);
        });
    }

    bool isDone() const { return m_from >= m_length; }

    // Fills for about `budgetMs`; finishes the fill when the text is in.
    void step(qint64 budgetMs)
    {
        if (!m_editor || !m_document || m_editor->document() != m_document) {
            retire();
            return;
        }
        QElapsedTimer spent;
        spent.start();
        while (!isDone() && spent.elapsed() < budgetMs) {
            QElapsedTimer piece;
            piece.start();
            const qsizetype end = pieceEnd(QStringView(m_text).first(m_length), m_from, m_pieceSize);
            m_cursor.movePosition(QTextCursor::End);
            m_inserting = true;
            m_cursor.insertText(QStringView(m_text).sliced(m_from, end - m_from).toString());
            m_inserting = false;
            // The editor's own cursor went along with the first piece; put back
            // at the start now, it stays there while the rest is appended (later
            // on, this would lay out everything up to the cursor).
            if (m_from == 0)
                m_editor->moveCursor(QTextCursor::Start);
            const double ms = std::max<double>(0.25, double(piece.nsecsElapsed()) / 1e6);
            const double scale = std::clamp(PieceTargetMs / ms, 0.5, 1.5);
            m_pieceSize = std::max(SmallestPiece, qsizetype(double(end - m_from) * scale));
            m_from = end;
        }
        if (!isDone()) {
            if (m_fill.progress)
                m_fill.progress(m_from, m_length);
            if (!m_timer.isActive())
                m_timer.start();
            return;
        }
        finish(End::Complete);
    }

  private:
    enum class End
    {
        Complete,
        Interrupted
    };

    void finish(End end)
    {
        if (m_finished)
            return;
        m_document->setUndoRedoEnabled(true);
        if (end == End::Complete)
            m_document->setModified(false);
        m_document->setProperty(FillingMark, false);
        const std::function<void()> filled = m_fill.filled;
        retire();
        if (filled)
            filled();
    }

  public:
    // Lets go of the document at once (it may be released on another thread
    // right after) and of the editor; the object itself goes later.
    void retire()
    {
        m_finished = true;
        if (m_document)
            QObject::disconnect(m_document, nullptr, this, nullptr);
        m_timer.stop();
        m_cursor = QTextCursor();
        m_text.clear();
        setParent(nullptr);
        deleteLater();
    }

    static constexpr char FillingMark[] = "zorvanFilling";

  private:
    QPointer<QPlainTextEdit> m_editor;
    QPointer<QTextDocument> m_document;
    QString m_text;
    qsizetype m_length;
    EditorFill m_fill;
    QTextCursor m_cursor;
    QTimer m_timer;
    qsizetype m_from = 0;
    qsizetype m_pieceSize = FirstPiece;
    bool m_inserting = false;
    bool m_finished = false;
};

FillJob *runningFill(const QPlainTextEdit &editor)
{
    return editor.findChild<FillJob *>(QStringLiteral("zorvanEditorFill"), Qt::FindDirectChildrenOnly);
}

} // namespace

void replaceEditorText(QPlainTextEdit &editor, const QString &text, const EditorFill &fill)
{
    if (FillJob *earlier = runningFill(editor))
        earlier->retire();

    // The editor's document is attached while it is empty: attaching a full one
    // would give every block a layout of its own.
    QTextDocument *old = editor.document();
    const bool oldIsOurs = old && old->property(OwnedMark).toBool();
    auto *document = new QTextDocument(&editor);
    document->setProperty(OwnedMark, true);
    document->setProperty(FillJob::FillingMark, true);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(editor.font());
    document->setUndoRedoEnabled(false);
    editor.setDocument(document);
    if (oldIsOurs)
        releaseInBackground(old);

    if (fill.whileBuilding)
        fill.whileBuilding();

    auto *job = new FillJob(editor, document, text, fill);
    job->step(AtOnceMs);
}

bool isEditorFilling(const QPlainTextEdit &editor)
{
    const QTextDocument *document = editor.document();
    return document && isDocumentFilling(*document);
}

bool isDocumentFilling(const QTextDocument &document)
{
    return document.property(FillJob::FillingMark).toBool();
}

void waitUntilFilled(QPlainTextEdit &editor)
{
    QPointer<QPlainTextEdit> alive(&editor);
    while (alive && isEditorFilling(*alive))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

} // namespace zorvan
