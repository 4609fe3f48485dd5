#pragma once

#include "analysis/selection.h"
#include "analysis/selectioncache.h"

#include <QMetaObject>
#include <QPointer>
#include <QTextDocument>

#include <cstdint>

class QPlainTextEdit;

// The "Selection" averages over the editor's text, answered from a
// SelectionCache that follows the editor's document edit by edit, so that a
// refresh does no work proportional to the file.
//
// A rebuild hands over the lines it read (reset) and, once the editor holds
// exactly those lines, the document to follow (attach). From then on every
// contentsChange of that document is turned into line terms for the cache.
// A refresh finds the cache stale when the editor shows another document (a
// file was opened), the sample range or the line layout (a file of another
// device) is no longer the cache's; it then reads
// the editor once in full and follows its document from there.
//
// Owned by the main window; the document is the editor's (watched, not owned).
namespace zorvan {

class TextLines;

class EditorSelection
{
  public:
    EditorSelection() = default;
    ~EditorSelection();
    EditorSelection(const EditorSelection &) = delete;
    EditorSelection &operator=(const EditorSelection &) = delete;

    // Parses lines SampleStartLine .. ScanEndLine of `lines`. Touches nothing
    // but the cache, so it may run on another thread while the GUI thread
    // neither edits the editor nor calls this object; attach() follows.
    void reset(const TextLines &lines, std::int32_t SampleStartLine, std::int32_t ScanEndLine,
               const SampleLayout &layout = {});
    // Follows `document`, which must hold the text last given to reset(). A
    // document whose block count is not that text's line count (one still
    // being filled) is not followed; the next refresh reads the editor again.
    void attach(QTextDocument *document);

    // The averages over the editor's current text (see the class comment).
    SelectionValues refresh(const QPlainTextEdit &editor, const SelectionInput &input);
    // The averages over the text the cache holds now, without looking at the
    // editor: for the rebuild, while the editor may still be filling.
    SelectionValues cachedAverage(const SelectionInput &input);

    bool isFollowing(const QTextDocument *document) const
    {
        return m_cachedDocument && m_cachedDocument == document;
    }
    std::uint64_t revision() const { return m_revision; }

  private:
    void changed(QTextDocument *document, int position, int added);

    SelectionCache m_selectionCache;
    SampleLayout m_layout; // of the text last given to reset()
    std::uint64_t m_revision = 0;
    int m_blockCount = 0;
    QPointer<QTextDocument> m_cachedDocument;
    QMetaObject::Connection m_watch;
};

} // namespace zorvan
