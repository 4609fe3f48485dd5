/*
 * Shows tab-separated lines as a table with one row per line. SplitTable holds the view settings
 * and the sports, while its model holds the lines, their split cells and the caption labels. New
 * lines reset the model; a change of language rewrites the last field of the lines and resets it
 * again. Captions are read from their labels whenever a header is asked for.
 */
#include "view/splittable.h"

#include "ui/language/language.h"
#include "workout/workoutfigures.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>

#include <algorithm>

namespace zorvan {

class SplitTableModel : public QAbstractTableModel
{
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_cells.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        // Lines may have more fields than there are captions, such as a sport at the end, so the
        // widest row can raise the count.
        int columns = int(m_captions.size());
        for (const QStringList &row : m_cells)
            columns = std::max(columns, int(row.size()));
        return columns;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // A row shorter than the widest gives an empty string here, as value() accepts an index
        // past the end.
        return m_cells[std::size_t(index.row())].value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return QString::number(section + 1);
        // The QPointer turns null when its label is destroyed, so a lost label gives an empty
        // caption, as does a column past the captions.
        const QLabel *caption = m_captions.value(section);
        return caption ? caption->text() : QString();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void setLines(const QStringList &lines)
    {
        beginResetModel();
        m_lines = lines;
        m_cells.clear();
        // Empty fields are kept, so the fields after one stay in their columns.
        for (const QString &line : lines)
            m_cells.push_back(line.split(u'\t'));
        endResetModel();
    }
    const QStringList &lines() const { return m_lines; }

    void setCaptions(const QList<QLabel *> &captions)
    {
        beginResetModel();
        m_captions.clear();
        for (QLabel *label : captions)
            m_captions.append(label);
        endResetModel();
    }

  private:
    QStringList m_lines;
    std::vector<QStringList> m_cells;
    QList<QPointer<QLabel>> m_captions;
};

SplitTable::SplitTable(QWidget *parent) : QTableView(parent), m_model(new SplitTableModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    // The fields fit their columns as the lines fitted their tab stops; none is shortened.
    setTextElideMode(Qt::ElideNone);
    // The labels above the table are its captions for the eye; the headers carry them for
    // assistive technology.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this the header's own minimum could hold the rows higher than a line of text.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height());
    horizontalHeader()->setStretchLastSection(true);
    connect(&Language::dispatcher(), &LanguageDispatcher::languageChanged, this, &SplitTable::retranslateSports);
}

SplitTable::~SplitTable() = default;

void SplitTable::setLines(const QStringList &lines, const QStringList &sports)
{
    // Sports are matched to lines by index. A list of another length is dropped whole, and the
    // lines then keep their wording when the language changes.
    m_sports = sports.size() == lines.size() ? sports : QStringList();
    m_model->setLines(lines);
    // A row as high as a line of text, in the font the table has by now.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height());
}

void SplitTable::retranslateSports()
{
    if (m_sports.isEmpty())
        return;
    QStringList lines = m_model->lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].lastIndexOf(u'\t');
        if (tab >= 0)
            lines[i] = lines[i].first(tab + 1) + sportText(m_sports[i]);
    }
    // Goes to the model directly: the table's own setLines, called without sports, would clear
    // m_sports and leave the next change of language nothing to work from.
    m_model->setLines(lines);
}

const QStringList &SplitTable::lines() const
{
    return m_model->lines();
}

void SplitTable::setColumnCaptions(const QList<QLabel *> &captions)
{
    m_model->setCaptions(captions);
    // Captions at x 10, 70 and 150 give widths of 60 and 80. The model has the captions by now, so
    // these columns exist.
    for (qsizetype i = 0; i + 1 < captions.size(); ++i)
        setColumnWidth(int(i), captions[i + 1]->x() - captions[i]->x());
    // The last caption's column is as wide as its caption and a gap, so that a field
    // past the captions (a lap's sport) follows it, not the table's right edge.
    if (!captions.isEmpty()) {
        const QLabel &last = *captions.back();
        setColumnWidth(int(captions.size() - 1), last.fontMetrics().horizontalAdvance(last.text()) +
                                                     fontMetrics().horizontalAdvance(QStringLiteral("00")));
    }
}

} // namespace zorvan
