/*
 * Drives a SelectionCache from the change signals of a real QTextDocument and checks after each
 * random edit that its averages equal those of a full read by averageSelection. DocumentFollower
 * turns character positions into line counts and numbers the revisions. It is attached after the
 * document is filled and the cache reset, so that both start from the same lines.
 */
#include "analysis/selectioncache.h"

#include <gtest/gtest.h>

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <random>

namespace zorvan {
namespace {

// Follows a document's contentsChange in line terms: the block of the change's
// position, the blocks covering the added characters, and the change of the
// block count for the lines removed.
class DocumentFollower
{
  public:
    // The connection's context is the document while the lambda captures this, so the follower
    // must stay alive as long as the document is edited.
    DocumentFollower(QTextDocument &document, SelectionCache &cache) : m_document(document), m_cache(cache)
    {
        m_blockCount = document.blockCount();
        QObject::connect(&document, &QTextDocument::contentsChange, &document,
                         [this](int position, int, int added) { changed(position, added); });
    }
    std::uint64_t revision() const { return m_revision; }

  private:
    void changed(int position, int added)
    {
        const int first = m_document.findBlock(position).blockNumber();
        QTextBlock last = m_document.findBlock(position + added);
        // The end position can lie beyond the text, where findBlock returns an invalid block.
        if (!last.isValid())
            last = m_document.lastBlock();
        const int newCount = last.blockNumber() - first + 1;
        const int blocks = m_document.blockCount();
        // A line break typed inside a line gives newCount 2 and one block more, so oldCount is 2 -
        // 1 = 1. Joining two lines gives newCount 1 and one block fewer, so oldCount is 1 + 1 = 2.
        const int oldCount = newCount - (blocks - m_blockCount);
        m_blockCount = blocks;
        QTextBlock block;
        const auto lineText = [&](std::int64_t i) {
            // A request for the line after the previous one steps to the next block and spares the
            // lookup by number.
            block = block.isValid() && block.blockNumber() + 1 == i ? block.next()
                                                                    : m_document.findBlockByNumber(int(i));
            return block.text();
        };
        m_cache.linesChanged(first, oldCount, newCount, lineText, ++m_revision);
    }

    QTextDocument &m_document;
    SelectionCache &m_cache;
    int m_blockCount = 0;
    std::uint64_t m_revision = 0;
};

// The editor's lines: one per block, an empty last block too.
TextLines linesOf(const QTextDocument &document)
{
    return TextLines(document.toPlainText() + u'\n');
}

TEST(DocumentChange, TypingPastingAndDeletingMatchAFullRead)
{
    std::mt19937 rng(77);
    QString text = u"[Params]\nInterval=2\n[HRData]"_qs;
    for (int k = 0; k < 1500; ++k)
        text += u'\n' + QString::number(90 + int(rng() % 150)) + u'\t' + QString::number(int(rng() % 500)) +
                u'\t' + QString::number(50 + int(rng() % 100));
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    document.setPlainText(text);
    SelectionCache cache;
    cache.reset(linesOf(document), 3, 1503);
    DocumentFollower follower(document, cache);

    static const char16_t *typed[] = {u"1", u"\t", u"\n", u"x", u"\n120\t300\t80\n130\t310\t85", u"7"};
    for (int edit = 0; edit < 150; ++edit) {
        QTextCursor cursor(&document);
        // characterCount includes the final block separator, which is no valid cursor position.
        const int length = document.characterCount() - 1;
        cursor.setPosition(int(rng() % (length + 1)));
        const int reach = rng() % 10 == 0 ? int(rng() % 2000) : int(rng() % 3);
        cursor.setPosition(std::min(length, cursor.position() + reach), QTextCursor::KeepAnchor);
        if (rng() % 20 == 0)
            cursor.select(QTextCursor::Document);
        // Repeating zero times inserts an empty string, which leaves a pure deletion of the
        // selected text.
        cursor.insertText(QStringView(typed[rng() % std::size(typed)]).toString().repeated(int(rng() % 3)));
        if (rng() % 4 == 0)
            document.undo();

        SelectionInput in;
        in.SampleStartLine = 3;
        in.ScanEndLine = 1503;
        in.Interval = 2;
        // Whole seconds as day fractions: with samples 2 s apart, bounds often fall exactly on a
        // sample's time.
        in.bottomMin = double(rng() % 3000) / 86400.0;
        in.bottomMax = in.bottomMin + double(rng() % 3000) / 86400.0;
        const SelectionValues expected = averageSelection(linesOf(document), in);
        const SelectionValues got = cache.average(2, 0, in.bottomMin, in.bottomMax, in.limits);
        ASSERT_EQ(got.heartRate, expected.heartRate) << "edit " << edit;
        ASSERT_EQ(got.speed, expected.speed) << "edit " << edit;
        ASSERT_EQ(got.cadence, expected.cadence) << "edit " << edit;
        ASSERT_EQ(cache.lineCount(), document.blockCount());
    }
    EXPECT_TRUE(cache.matches(follower.revision(), 3, 1503));
}

} // namespace
} // namespace zorvan
