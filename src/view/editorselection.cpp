#include "view/editorselection.h"

#include "base/textlines.h"
#include "view/editorloader.h"
#include "view/editortext.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace zorvan {

EditorSelection::~EditorSelection()
{
    QObject::disconnect(m_watch);
}

void EditorSelection::reset(const TextLines &lines, std::int32_t SampleStartLine, std::int32_t ScanEndLine,
                            const SampleLayout &layout)
{
    m_layout = layout;
    m_selectionCache.reset(lines, SampleStartLine, ScanEndLine, ++m_revision, layout);
}

void EditorSelection::attach(QTextDocument *document)
{
    QObject::disconnect(m_watch);
    m_cachedDocument = nullptr;
    if (!document || document->blockCount() != m_selectionCache.lineCount())
        return;
    m_cachedDocument = document;
    m_blockCount = document->blockCount();
    m_watch = QObject::connect(
        document, &QTextDocument::contentsChange, document,
        [this, document](int position, int, int added) { changed(document, position, added); });
}

SelectionValues EditorSelection::refresh(const QPlainTextEdit &editor, const SelectionInput &input)
{
    QTextDocument *document = editor.document();
    // A document still being filled holds the lines the cache was built from.
    const bool current = isFollowing(document) || isEditorFilling(editor);
    if (!current || m_layout != input.layout ||
        !m_selectionCache.matches(m_revision, input.SampleStartLine, input.ScanEndLine)) {
        reset(editorLines(editor), input.SampleStartLine, input.ScanEndLine, input.layout);
        attach(document);
    }
    return cachedAverage(input);
}

SelectionValues EditorSelection::cachedAverage(const SelectionInput &input)
{
    SelectionValues values = m_selectionCache.average(input.Interval, input.ClockOffset, input.bottomMin,
                                                      input.bottomMax, input.limits);
    // The temperature lies above the samples: its values are those of the last build.
    values.temperature = averageTemperature(input);
    return values;
}

// Lines first .. first + oldCount − 1 became first .. first + newCount − 1: the
// blocks from the change's position to the end of the added text, less the
// blocks the document gained.
void EditorSelection::changed(QTextDocument *document, int position, int added)
{
    if (document != m_cachedDocument)
        return;
    const int first = document->findBlock(position).blockNumber();
    QTextBlock last = document->findBlock(position + added);
    if (!last.isValid())
        last = document->lastBlock();
    const int newCount = last.blockNumber() - first + 1;
    const int blocks = document->blockCount();
    const int oldCount = newCount - (blocks - m_blockCount);
    m_blockCount = blocks;
    QTextBlock block;
    const auto lineText = [&](std::int64_t i) {
        block = block.isValid() && block.blockNumber() + 1 == i ? block.next()
                                                                : document->findBlockByNumber(int(i));
        return block.text();
    };
    m_selectionCache.linesChanged(first, oldCount, newCount, lineText, ++m_revision);
}

} // namespace zorvan
