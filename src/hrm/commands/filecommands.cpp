/*
 * Moves an HRM file between the disk, the editor Memo1 and the info panel. Loading decodes the
 * bytes once, and that text feeds the header reader, the caller's callback and the editor. The
 * lines are then kept in one shared snapshot tied to the editor's document, and editorLines hands
 * them out until that document changes. Saving takes its lines from there too, ends them with CR
 * LF and replaces the file in one step. The document's modified flag links both ends: a finished
 * save clears it and confirmUnsavedEdits reads it.
 */
#include "hrm/commands/filecommands.h"

#include "app/dialogs/dialogs.h"
#include "format/textcodec.h"
#include "format/textlines.h"
#include "hrm/commands/editorloader.h"
#include "hrm/commands/ids.h"
#include "hrm/header.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSaveFile>
#include <QSpinBox>
#include <QTextDocument>

namespace zorvan {

namespace {

QString zoneCaption(int zone, std::int32_t lower, std::int32_t upper)
{
    return QStringLiteral("Zone %1: ").arg(zone) + QString::number(lower) + u'-' + QString::number(upper);
}

// A line break at the very end of a file makes no empty last line in the editor.
QString withoutFinalBreak(QString text)
{
    // The line feed goes before the carriage return, so CR LF counts as one break: "a\r\n" becomes
    // "a", while "a\n\n" becomes "a\n" and keeps its empty last line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

// The lines last taken from an editor's document, valid until that document
// changes or goes.
struct EditorSnapshot
{
    // QPointer turns null when the document is destroyed, so a later document at the same address
    // is not taken for this one.
    QPointer<const QTextDocument> document;
    QMetaObject::Connection watch;
    TextLines lines;
};

EditorSnapshot &snapshot()
{
    static EditorSnapshot cache;
    return cache;
}

void keepSnapshot(const QTextDocument *document, TextLines lines)
{
    EditorSnapshot &cache = snapshot();
    // The old watch must go first, or a change in the document kept before would empty the
    // snapshot of the new one.
    QObject::disconnect(cache.watch);
    cache.document = document;
    cache.lines = std::move(lines);
    cache.watch = QObject::connect(document, &QTextDocument::contentsChanged, [] {
        EditorSnapshot &stale = snapshot();
        QObject::disconnect(stale.watch);
        stale.document = nullptr;
        stale.lines = TextLines();
    });
}

} // namespace

namespace {

void showBaseTexts(const FileControls &c)
{
    c.Label3->setText(ids(u"IDS_0"));
    c.Label4->setText(ids(u"IDS_1"));
    c.Label5->setText(ids(u"IDS_2"));
    c.Label12->setText(ids(u"IDS_3"));
    c.Label13->setText(ids(u"IDS_4"));
    c.StaticText1->clear();
}

} // namespace

void ResetInfoPanel(const FileControls &c)
{
    showBaseTexts(c);
    c.StaticText2->clear();
    for (QLabel *label : {c.Label19, c.Label20, c.Label21})
        label->setText(QStringLiteral("...."));
}

void showFileHeader(const FileControls &c, const Recording &recording, const QString &CurrentFile)
{
    if (CurrentFile.isEmpty()) {
        showBaseTexts(c);
        return;
    }
    c.StaticText1->setText(QFileInfo(CurrentFile).fileName());
    c.Label3->setText(ids(u"IDS_0") + recording.Date);
    c.Label4->setText(ids(u"IDS_1") + recording.StartTime);
    c.Label5->setText(ids(u"IDS_189") + recording.Length);
    c.Label12->setText(ids(u"IDS_190") + QString::number(recording.Interval));
}

void SetFileActionsEnabled(const FileControls &c, bool enabled)
{
    c.SpeedButton6->setEnabled(enabled);
    c.SpeedButton9->setEnabled(enabled);
}

QString fileDialogFilter(QStringView barSeparated)
{
    const auto parts = barSeparated.split(u'|');
    QStringList filters;
    // Parts are taken in pairs, and a last part without a partner is dropped: "A|*.a;*.b|B" gives
    // "A (*.a *.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].toString();
        patterns.replace(u';', u' ');
        filters << parts[i].toString() + QStringLiteral(" (") + patterns + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> chooseHrmFile(QWidget *parent, OpenDialogState &state)
{
    FileDialogRequest request;
    request.title = inLanguage(QStringLiteral("Åbn Vektafil"), QStringLiteral("Open Vektafile"));
    request.directory = state.fileName.isEmpty() ? state.directory : QFileInfo(state.fileName).absolutePath();
    request.fileName = state.fileName;
    request.filter = fileDialogFilter(ids(u"IDS_10"));
    request.defaultSuffix = QStringLiteral("hrm");
    const std::optional<QString> chosen = dialogs().openFileName(parent, request);
    if (chosen)
        state.fileName = *chosen;
    return chosen;
}

// The checks that make a load return false come before the first change to a control, the
// recording or CurrentFile, so a false result leaves them as they were.
bool LoadHrmFile(const FileControls &c, Recording &recording, QString &CurrentFile, const QString &path,
                 const std::function<void(const TextLines &lines)> &whileEditorLoads)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs().message(c.form, ids(u"IDS_175"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so only error() tells a broken read from a
    // short or empty file.
    if (file.error() != QFileDevice::NoError) {
        dialogs().message(c.form, ids(u"IDS_175"));
        return false;
    }
    file.close();

    // The editor gets the text without its final break; as editor lines (one
    // per block) that is the file's lines.
    QString editorText = withoutFinalBreak(decode8Bit(bytes));
    // The break is put back so that the lines match the editor's blocks: a file "a\n\n" gives the
    // editor "a\n", two blocks, and the lines "a" and "". An empty text stays without lines.
    TextLines lines(editorText.isEmpty() ? QString() : editorText + u'\n');

    SetFileActionsEnabled(c, true);
    recording.setHeader(readHeader(lines));
    c.SpinEdit7->setValue(recording.Lower1);
    c.SpinEdit8->setValue(recording.Upper1);
    c.SpinEdit9->setValue(recording.Lower2);
    c.SpinEdit10->setValue(recording.Upper2);
    c.SpinEdit11->setValue(recording.Lower3);
    c.SpinEdit12->setValue(recording.Upper3);

    CurrentFile = path;
    showFileHeader(c, recording, CurrentFile);
    // The captions use the recording's numbers, since a spin box clamps what it is given to its
    // range.
    c.CheckBox1->setText(zoneCaption(1, recording.Lower1, recording.Upper1));
    c.CheckBox2->setText(zoneCaption(2, recording.Lower2, recording.Upper2));
    c.CheckBox3->setText(zoneCaption(3, recording.Lower3, recording.Upper3));

    replaceEditorText(*c.Memo1, editorText, [&] {
        if (whileEditorLoads)
            whileEditorLoads(lines);
    });
    editorText.clear();
    // Kept only after the editor is filled, because a contentsChanged signal would drop a snapshot
    // made earlier. The move gives `lines` away, so it must also follow the callback.
    keepSnapshot(c.Memo1->document(), std::move(lines));
    return true;
}

TextLines editorLines(const QPlainTextEdit &editor)
{
    const QTextDocument *document = editor.document();
    const EditorSnapshot &cache = snapshot();
    if (cache.document && cache.document == document)
        return cache.lines;
    QString text = editor.toPlainText();
    // A break after the last block makes every block a line, an empty last one too.
    if (!text.isEmpty())
        text += u'\n';
    TextLines lines(std::move(text));
    keepSnapshot(document, lines);
    return lines;
}

QByteArray editorFileBytes(const QPlainTextEdit &editor)
{
    const TextLines lines = editorLines(editor);
    QByteArray bytes;
    // The text already counts one break character per line; adding the number of lines makes room
    // for the second one of CR LF.
    bytes.reserve(lines.text().size() + lines.size() + 2);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        bytes += encode8Bit(lines[i]);
        bytes += "\r\n";
    }
    return bytes;
}

bool writeEditorText(const QPlainTextEdit &editor, const QString &path)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = editorFileBytes(editor);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // Until commit the original file is untouched; commit itself can still fail, so its result
    // decides.
    return file.commit();
}

bool saveEditorToCurrentFile(const FileControls &c, const QString &CurrentFile)
{
    if (!writeEditorText(*c.Memo1, CurrentFile)) {
        dialogs().message(c.form, ids(u"IDS_175"));
        return false;
    }
    // Only a finished save clears the flag, so after a failure the next confirmUnsavedEdits asks
    // again.
    c.Memo1->document()->setModified(false);
    return true;
}

bool confirmUnsavedEdits(const FileControls &c, const QString &CurrentFile)
{
    if (!c.Memo1->document()->isModified())
        return true;
    const UnsavedChoice choice = dialogs().askUnsaved(
        c.form,
        inLanguage(QStringLiteral("Den redigerede tekst er ikke gemt. Vil du gemme den?"),
                   QStringLiteral("The edited text has not been saved. Do you want to save it?")),
        inLanguage(QStringLiteral("Gem"), QStringLiteral("Save")),
        inLanguage(QStringLiteral("Kassér"), QStringLiteral("Discard")),
        inLanguage(QStringLiteral("Annuller"), QStringLiteral("Cancel")));
    switch (choice) {
    case UnsavedChoice::Save:
        // A failed save gives false like Cancel, so the edits stay in the editor and the caller
        // must not go on.
        return saveEditorToCurrentFile(c, CurrentFile);
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

} // namespace zorvan
