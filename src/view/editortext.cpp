#include "view/editortext.h"

#include "view/editorloader.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

namespace zorvan {

namespace {

// The lines last taken from an editor's document, valid until that document
// changes or goes.
struct EditorSnapshot
{
    QPointer<const QTextDocument> document;
    QMetaObject::Connection watch;
    TextLines lines;
};

EditorSnapshot &snapshot()
{
    static EditorSnapshot cache;
    return cache;
}

} // namespace

DocumentFile::DocumentFile(QTextDocument *document) : QObject(document)
{
    setObjectName(QStringLiteral("zorvanDocumentFile"));
}

DocumentFile *documentFile(const QTextDocument *document)
{
    return document ? document->findChild<DocumentFile *>(QStringLiteral("zorvanDocumentFile"),
                                                          Qt::FindDirectChildrenOnly)
                    : nullptr;
}

DocumentFile &attachedFile(QTextDocument *document)
{
    DocumentFile *file = documentFile(document);
    return file ? *file : *new DocumentFile(document);
}

void keepEditorLines(const QTextDocument *document, TextLines lines)
{
    EditorSnapshot &cache = snapshot();
    QObject::disconnect(cache.watch);
    cache.document = document;
    cache.lines = std::move(lines);
    cache.watch = QObject::connect(document, &QTextDocument::contentsChanged, [document] {
        // The loader's own pieces are the lines already kept.
        if (isDocumentFilling(*document))
            return;
        EditorSnapshot &stale = snapshot();
        QObject::disconnect(stale.watch);
        stale.document = nullptr;
        stale.lines = TextLines();
    });
}

bool isEditorTextCut(const QPlainTextEdit &editor)
{
    const DocumentFile *file = documentFile(editor.document());
    return file && file->cut;
}

bool isEditorSavable(const QPlainTextEdit &editor)
{
    return !isEditorFilling(editor) && !isEditorTextCut(editor);
}

TextLines editorLines(const QPlainTextEdit &editor)
{
    const QTextDocument *document = editor.document();
    if (const DocumentFile *file = documentFile(document); file && (file->cut || isEditorFilling(editor)))
        return file->lines;
    const EditorSnapshot &cache = snapshot();
    if (cache.document && cache.document == document)
        return cache.lines;
    // The raw text keeps every character as typed (the plain text would turn a
    // no-break space into a space); both separators end a line.
    QString text = document->toRawText();
    separatorsToLineFeeds(text);
    // A break after the last block makes every block a line, an empty last one too.
    if (!text.isEmpty())
        text += u'\n';
    TextLines lines(std::move(text));
    keepEditorLines(document, lines);
    return lines;
}

} // namespace zorvan
