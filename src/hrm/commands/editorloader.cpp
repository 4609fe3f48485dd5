#include "hrm/commands/editorloader.h"

#include <QEventLoop>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QThread>

namespace zorvan {

namespace {

// Documents this loader made carry this property, so that only they are
// released on a worker (the editor deletes its own first document itself).
constexpr char OwnedMark[] = "zorvanLoadedDocument";

void releaseInBackground(QTextDocument *document)
{
    document->setParent(nullptr);
    QThread *worker = QThread::create([document] { delete document; });
    document->moveToThread(worker);
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

} // namespace

void replaceEditorText(QPlainTextEdit &editor, const QString &text, const std::function<void()> &whileBuilding)
{
    QThread *guiThread = editor.thread();
    const QFont font = editor.font();
    QTextDocument *built = nullptr;

    QThread *worker = QThread::create([&] {
        auto *document = new QTextDocument;
        document->setDocumentLayout(new QPlainTextDocumentLayout(document));
        document->setDefaultFont(font);
        document->setUndoRedoEnabled(false);
        document->setPlainText(text);
        document->setUndoRedoEnabled(true);
        document->setModified(false);
        document->moveToThread(guiThread);
        built = document;
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    if (whileBuilding)
        whileBuilding();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;

    // Judged before the switch: the editor deletes a first document of its own.
    QTextDocument *old = editor.document();
    const bool oldIsOurs = old && old->property(OwnedMark).toBool();
    built->setProperty(OwnedMark, true);
    built->setParent(&editor);
    editor.setDocument(built);
    if (oldIsOurs)
        releaseInBackground(old);
}

} // namespace zorvan
