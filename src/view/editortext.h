#pragma once

#include "base/regularfile.h"
#include "base/textlines.h"
#include "formats/activity.h"

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTextDocument;

// The editor (fileTextMemo) as the working copy of a file: its lines, and what the
// document remembers of the file it shows. The file commands fill and save it;
// the graphs and the selection read its lines.
namespace zorvan {

// The file's whole lines, kept with a document that shows them cut or is still
// being filled, and the state on disk the document was loaded from or last
// saved to. Owned by the document.
class DocumentFile : public QObject
{
  public:
    explicit DocumentFile(QTextDocument *document);
    TextLines lines; // while the document is filled, and for good when it shows them cut
    bool cut = false;
    qsizetype longLine = -1; // the first longest line (from 0) and its length, when cut
    qsizetype longLength = 0;
    QString path;
    FileStamp stamp;
    // The file began with a UTF-8 byte-order mark, which the lines leave out
    // and a save writes back in front of them.
    bool byteOrderMark = false;
    // The format the file was read from: a FIT, TCX or GPX file shows as the
    // HRM text made of it and is never written over; its R-R beats, if any,
    // as the HRM text of a beat-to-beat recording.
    SourceFormat format = SourceFormat::Hrm;
    QString beatsText;
};

// The document's file state, or null when it has none.
DocumentFile *documentFile(const QTextDocument *document);

// The document's file state, made when it has none.
DocumentFile &attachedFile(QTextDocument *document);

// Remembers `lines` as the document's lines until it changes or goes, so that
// editorLines costs no copy of its text meanwhile.
void keepEditorLines(const QTextDocument *document, TextLines lines);

// True when the editor shows a file cut to a line length it can lay out (read-only).
bool isEditorTextCut(const QPlainTextEdit &editor);

// True when the editor's text can be saved now: it is all in and not cut.
bool isEditorSavable(const QPlainTextEdit &editor);

// The editor's lines, one per block of its document, the last one included
// even when it is empty; an empty editor has no lines. Characters are the
// editor's own (a no-break space stays one). While a file's text is still going
// in, or when the editor shows it cut, these are the file's lines. The lines of
// a document that has not changed since they were last taken are kept, so
// repeated rebuilds over an unchanged editor cost no copy of its text.
TextLines editorLines(const QPlainTextEdit &editor);

} // namespace zorvan
