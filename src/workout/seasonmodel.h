#pragma once

#include "analysis/seasonfigures.h"
#include "workout/seasontexts.h"

#include <QAbstractTableModel>

#include <vector>

// The rows of a season as a table model: one row per workout file, the columns
// of SeasonColumn. DisplayRole gives the cell as shown, SortRole the value a
// column sorts by, ToolTipRole the file's path. Owns a copy of the rows.
namespace zorvan {

class SeasonTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int PathRole = Qt::UserRole + 2;

    explicit SeasonTableModel(QObject *parent = nullptr);

    void setRows(std::vector<WorkoutFigures> rows);
    const std::vector<WorkoutFigures> &rows() const { return m_rows; }
    // Texts in `language` (1 Danish, 2 English); the headers and problem cells follow.
    void setLanguage(int language);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<WorkoutFigures> m_rows;
    int m_language = 2;
};

} // namespace zorvan
