#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

// The new-file dialog's save-file dialog as a component of the form: it keeps the
// filter, in the classic form "Description|pattern|Description|pattern", and the
// file name chosen at its previous use, which it offers again. It asks through
// the dialog seam, before overwriting an existing file, with no title or folder
// of its own; a name typed without an extension gets that of the filter's first
// pattern (".hrm").
namespace zorvan {

class SaveDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)

public:
    explicit SaveDialog(QObject *parent = nullptr);

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter) { m_filter = filter; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    // Full path of the chosen file, which becomes fileName(); nothing on cancel.
    std::optional<QString> execute(QWidget *parent);

    // The extension of the filter's first pattern, without the dot ("hrm");
    // empty when that pattern names none ("*.*").
    QString defaultSuffix() const;

    // "Vekta files|*.hrm|All files|*.*" as the Qt filter "Vekta files (*.hrm);;All files (*)".
    static QString qtFilter(const QString &filter);

private:
    QString m_filter;
    QString m_fileName;
};

} // namespace zorvan
