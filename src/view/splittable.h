#pragma once

#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <vector>

class QLabel;

// One lap table of the "Splittimes" tab: a read-only table of one row per lap, whose
// columns are the tab-separated fields of the lap's line. It looks like the lines set out
// under their caption labels, and a keyboard or screen-reader user moves through it cell by
// cell (Tab leaves it), each cell read with its column's caption.
//
// The captions are the labels above the table: a column takes the text a label shows now
// (so it follows the language) and the width from that label's left edge to the next one's.
// The table keeps the lines as they were given, for the report.
namespace zorvan {

class SplitTableModel;

class SplitTable : public QTableView
{
    Q_OBJECT

  public:
    explicit SplitTable(QWidget *parent = nullptr);
    ~SplitTable() override;

    // `sports`, when given, holds the sport ("cycling") of each line, whose last field
    // names it: a switch of language writes that field again in the new language.
    void setLines(const QStringList &lines, const QStringList &sports = {});
    const QStringList &lines() const;
    // The caption labels, left to right, siblings of the table.
    void setColumnCaptions(const QList<QLabel *> &captions);

  private:
    void retranslateSports();

    SplitTableModel *m_model;
    QStringList m_sports;
};

} // namespace zorvan
