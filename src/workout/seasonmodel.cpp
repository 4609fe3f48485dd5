/*
 * Serves the rows of a season to item views as a flat, read-only table. The rows are replaced
 * whole by a model reset, while a change of language leaves them alone and announces that texts
 * have changed; no text is stored, so the views' next calls of data() and headerData() fetch it
 * anew with the language held. The model does not sort itself but hands out sort keys under a role
 * of its own.
 */
#include "workout/seasonmodel.h"

#include <QColor>
#include <QDir>

namespace zorvan {

SeasonTableModel::SeasonTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void SeasonTableModel::setRows(std::vector<WorkoutFigures> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void SeasonTableModel::setLanguage(int language)
{
    m_language = language;
    emit headerDataChanged(Qt::Horizontal, 0, SeasonColumnCount - 1);
    // Without rows the last index would be in row -1, so there is no range to announce.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, SeasonColumnCount - 1));
}

int SeasonTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SeasonTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SeasonColumnCount;
}

QVariant SeasonTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= SeasonColumnCount)
        return {};
    const WorkoutFigures &row = m_rows[std::size_t(index.row())];
    const auto column = SeasonColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return seasonCell(row, column, m_language);
    case SortRole:
        return seasonSortKey(row, column);
    case PathRole:
        return row.path;
    case Qt::ToolTipRole:
        return QDir::toNativeSeparators(row.path);
    case Qt::TextAlignmentRole:
        return column == SeasonColumn::SportOrNote ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Only the cell that carries the reason turns red; the others keep the view's colour.
        if (!row.isReadable() && column == SeasonColumn::SportOrNote)
            return QColor(170, 0, 0);
        return {};
    default:
        return {};
    }
}

QVariant SeasonTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= SeasonColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return seasonColumnTitle(SeasonColumn(section), m_language);
}

} // namespace zorvan
