#include "ui/language/languagetable.h"

#include <QFile>

namespace zorvan {

namespace {

struct KindName
{
    LanguageKind kind;
    const char *name;
};

constexpr KindName kKindNames[] = {
    {LanguageKind::Captions, "Captions"},     {LanguageKind::Hints, "Hints"},
    {LanguageKind::MultiLines, "MultiLines"}, {LanguageKind::OtherStrings, "OtherStrings"},
    {LanguageKind::Strings, "Strings"},       {LanguageKind::Locales, "Locales"},
    {LanguageKind::AccessibleNames, "AccessibleNames"},
    {LanguageKind::AccessibleDescriptions, "AccessibleDescriptions"},
};

int kindIndex(QStringView name)
{
    for (const KindName &k : kKindNames) {
        if (name == QLatin1String(k.name))
            return int(k.kind);
    }
    return -1;
}

LanguageTable loadResource(const QString &path)
{
    QFile file(path);
    // The tables are compiled in; a missing one is a build fault, and an empty
    // table only leaves the designed texts in place.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return LanguageTable::parse(QString::fromUtf8(file.readAll()));
}

} // namespace

QString LanguageRow::text(int language) const
{
    switch (language) {
    case Danish:
        return danish;
    case English:
        return english;
    default:
        return {};
    }
}

LanguageTable LanguageTable::parse(QStringView text)
{
    LanguageTable table;
    int kind = -1;
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            kind = kindIndex(line.mid(1, line.size() - 2));
            continue;
        }
        if (kind < 0)
            continue;
        const QList<QStringView> cells = line.split(u'\t');
        LanguageRow row;
        row.key = cells.value(0).toString();
        row.danish = cells.value(1).toString();
        row.english = cells.value(2).toString();
        table.m_rows[kind].append(row);
    }
    return table;
}

const LanguageTable &LanguageTable::of(LanguageWindow window)
{
    static const LanguageTable mainWindowTable = loadResource(QStringLiteral(":/zorvan/language/mainwindow.tsv"));
    static const LanguageTable newFileForm = loadResource(QStringLiteral(":/zorvan/language/newfileform.tsv"));
    static const LanguageTable reportFormTable =
        loadResource(QStringLiteral(":/zorvan/language/reportform.tsv"));
    switch (window) {
    case LanguageWindow::NewFileDialog:
        return newFileForm;
    case LanguageWindow::ReportForm:
        return reportFormTable;
    case LanguageWindow::MainWindow:
        break;
    }
    return mainWindowTable;
}

const QList<LanguageRow> &LanguageTable::rows(LanguageKind kind) const
{
    return m_rows[int(kind)];
}

QString LanguageTable::string(QStringView id, int language) const
{
    return text(LanguageKind::Strings, id, language);
}

QString LanguageTable::text(LanguageKind kind, QStringView key, int language) const
{
    for (const LanguageRow &row : rows(kind)) {
        if (QStringView(row.key).compare(key, Qt::CaseInsensitive) == 0)
            return row.text(language);
    }
    return {};
}

QStringList splitCommaText(QStringView text)
{
    QStringList items;
    if (text.isEmpty())
        return items;
    QString item;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    item += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                item += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            items.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    items.append(item);
    return items;
}

} // namespace zorvan
