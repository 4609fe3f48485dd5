// EditorSelection on a real editor: the averages it gives after edits are those
// of a full read of the editor's text, and it gets them by following the
// document's changes, reading the editor again only when it must.
#include "view/editorselection.h"

#include "view/editortext.h"

#include <gtest/gtest.h>

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <random>

namespace zorvan {
namespace {

constexpr std::int32_t kStart = 3;
constexpr std::int32_t kEnd = 1503;

QString workoutText(std::mt19937 &rng)
{
    QString text = u"[Params]\nInterval=2\n[HRData]"_qs;
    for (int k = 0; k < kEnd - kStart + 1; ++k)
        text += u'\n' + QString::number(90 + int(rng() % 150)) + u'\t' + QString::number(int(rng() % 500)) +
                u'\t' + QString::number(50 + int(rng() % 100));
    return text;
}

SelectionInput inputOver(double from, double to)
{
    SelectionInput in;
    in.SampleStartLine = kStart;
    in.ScanEndLine = kEnd;
    in.Interval = 2;
    in.bottomMin = from;
    in.bottomMax = to;
    return in;
}

void expectSame(const SelectionValues &got, const SelectionValues &expected, int edit)
{
    for (int ch = 0; ch < kAllChannelCount; ++ch)
        ASSERT_EQ(got.value(Channel(ch)), expected.value(Channel(ch)))
            << "edit " << edit << ", channel " << ch;
}

// The selection as the window sets it up after a rebuild over the editor's text.
struct Followed
{
    QPlainTextEdit editor;
    EditorSelection selection;
    int changes = 0; // contentsChange signals of the editor's document

    explicit Followed(const QString &text)
    {
        editor.setPlainText(text);
        selection.reset(editorLines(editor), kStart, kEnd);
        selection.attach(editor.document());
        QObject::connect(editor.document(), &QTextDocument::contentsChange, [this] { ++changes; });
    }
};

TEST(EditorSelection, RandomEditsMatchAFullReadWhileItFollowsTheDocument)
{
    std::mt19937 rng(77);
    Followed f(workoutText(rng));
    QTextDocument *document = f.editor.document();
    const std::uint64_t start = f.selection.revision();

    static const char16_t *typed[] = {u"1", u"\t", u"\n", u"x", u"\n120\t300\t80\n130\t310\t85", u"7"};
    for (int edit = 0; edit < 150; ++edit) {
        QTextCursor cursor(document);
        const int length = document->characterCount() - 1;
        cursor.setPosition(int(rng() % (length + 1)));
        const int reach = rng() % 10 == 0 ? int(rng() % 2000) : int(rng() % 3);
        cursor.setPosition(std::min(length, cursor.position() + reach), QTextCursor::KeepAnchor);
        if (rng() % 20 == 0)
            cursor.select(QTextCursor::Document);
        cursor.insertText(QStringView(typed[rng() % std::size(typed)]).toString().repeated(int(rng() % 3)));
        if (rng() % 4 == 0)
            document->undo();

        const double from = double(rng() % 3000) / 86400.0;
        const SelectionInput in = inputOver(from, from + double(rng() % 3000) / 86400.0);
        expectSame(f.selection.refresh(f.editor, in), averageSelection(editorLines(f.editor), in), edit);
        // One step per change of the document, none for a fresh read.
        ASSERT_TRUE(f.selection.isFollowing(document));
        ASSERT_EQ(f.selection.revision(), start + std::uint64_t(f.changes)) << "edit " << edit;
    }
}

TEST(EditorSelection, ReadsTheEditorAgainWhenItsTextIsNoLongerTheCaches)
{
    struct Case
    {
        const char *name;
        std::function<void(Followed &, SelectionInput &)> change;
    };
    const Case cases[] = {
        {"AnotherDocument",
         [](Followed &f, SelectionInput &) {
             auto *document = new QTextDocument(&f.editor);
             document->setDocumentLayout(new QPlainTextDocumentLayout(document));
             document->setPlainText(f.editor.toPlainText().replace(u"\n1"_qs, u"\n2"_qs));
             f.editor.setDocument(document);
         }},
        {"AnotherSampleRange", [](Followed &, SelectionInput &in) { in.SampleStartLine = kStart + 40; }},
        {"AnotherLayout",
         [](Followed &, SelectionInput &in) {
             in.layout.fields = {0, 2, 1, SampleLayout::kAbsent, SampleLayout::kAbsent};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(5);
        Followed f(workoutText(rng));
        SelectionInput in = inputOver(0, 1);
        f.selection.refresh(f.editor, in);
        const std::uint64_t before = f.selection.revision();
        c.change(f, in);
        expectSame(f.selection.refresh(f.editor, in), averageSelection(editorLines(f.editor), in), 0);
        EXPECT_EQ(f.selection.revision(), before + 1); // one fresh read
        EXPECT_TRUE(f.selection.isFollowing(f.editor.document()));
    }
}

} // namespace
} // namespace zorvan
