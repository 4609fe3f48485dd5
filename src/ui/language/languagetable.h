#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The two-language text tables of one window. Each row holds a key and a text
// for language 1 (Danish) and language 2 (English). An empty cell means "keep
// what the property shows", so a row may change a text in one language only.
//
// The tables are kept as UTF-8 tab-separated resource files, one per window,
// with a "[Kind]" line before the rows of each kind (see tables/*.tsv).
// LanguageTable holds the parsed rows as values; it knows nothing of widgets.
namespace zorvan {

// Language numbers as stored and shown in the Setup menu.
constexpr int Danish = 1;
constexpr int English = 2;
constexpr int LanguageCount = 2;

inline bool isLanguageNumber(int language) { return language >= 1 && language <= LanguageCount; }

enum class LanguageKind {
    Captions,     // key: object name; the first row is the window itself (its title)
    Hints,        // key: object name; sets the tooltip
    MultiLines,   // key: "Object.Property"; a comma text of list items
    OtherStrings, // key: "Object.Property"; any other text property
    Strings,      // key: string id ("IDS_175"); looked up by the code
    Locales,      // format settings; carried along, never applied
    AccessibleNames,        // key: object name; the name assistive technology reads out
    AccessibleDescriptions, // key: object name; what the control does, read after the name
};
constexpr int LanguageKindCount = 8;

struct LanguageRow
{
    QString key;
    QString danish;
    QString english;

    // The cell of `language` (1 or 2); empty for any other number.
    QString text(int language) const;
};

// The windows that carry tables.
enum class LanguageWindow { MainWindow, NewFileDialog, ReportForm };

class LanguageTable
{
public:
    LanguageTable() = default;

    // Parses the tab-separated text described above. Lines before the first
    // "[Kind]" line, lines starting with "#" and empty lines are skipped, as are
    // the rows of a kind this program does not know.
    static LanguageTable parse(QStringView text);
    // The compiled-in table of `window`, loaded once.
    static const LanguageTable &of(LanguageWindow window);

    const QList<LanguageRow> &rows(LanguageKind kind) const;

    // The text of string id `id` in `language`: the first Strings row whose key
    // equals `id` without regard to case. Empty when there is no such row or its
    // cell is empty; the other language is never used instead.
    QString string(QStringView id, int language) const;
    // The cell of `language` in the first row of `kind` whose key equals `key`
    // without regard to case; empty when there is none. For texts that are not
    // set on a QObject, such as the report page's captions.
    QString text(LanguageKind kind, QStringView key, int language) const;

private:
    std::array<QList<LanguageRow>, LanguageKindCount> m_rows;
};

// Splits a comma text into its items: items are separated by commas, an item
// in double quotes may hold blanks and commas, and "" inside quotes is one quote.
QStringList splitCommaText(QStringView text);

} // namespace zorvan
