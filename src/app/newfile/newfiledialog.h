#pragma once

#include "app/newfile/newfiletext.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPlainTextEdit;

// The new-file dialog "Opret ny pulsfil": the user types the header of a workout
// (date, start time, duration, interval, three heart-rate zones, a note) and its
// heart-rate, speed and cadence values, one per line. "Gem" asks for a file name,
// writes the new HRM file, puts its text into the main window's editor and hands
// the chosen path to the main window; the dialog then ends with Accepted. It is
// created once and keeps what the user typed from one use to the next.
//
// The controls carry these names: the captions (...Label),
// workoutGroup, zoneLimitsGroup, workoutDatePicker (QDateEdit), startEdit, durationEdit
// (MaskEdit, property editMask), sampleIntervalCombo, commentEdit, zone3MaximumSpin to zone1MinimumSpin
// (SpinEdit), heartRatesMemo to cadencesMemo (QPlainTextEdit), saveNewFileButton, cancelButton (QPushButton) and
// saveFileDialog (SaveDialog, properties filter and fileName).
namespace zorvan {

class SaveDialog;

namespace Ui {
class NewFileDialog;
}

class NewFileDialog : public QDialog
{
    Q_OBJECT

public:
    using StorePath = std::function<void(const QString &path)>;

    // `mainEditor` (not owned) receives the text of every file written;
    // `storeChosenPath` receives its full path, for the main window's open dialog.
    NewFileDialog(QPlainTextEdit *mainEditor, StorePath storeChosenPath, QWidget *parent = nullptr);
    ~NewFileDialog() override;

    // What the controls hold now.
    NewFileValues values() const;
    // The full path of the file chosen last in the save dialog; empty before.
    QString fileName() const;

    // "Gem": asks for a file name and writes the file. Cancel in the save dialog
    // changes nothing; a file that cannot be written shows "Cannot create file"
    // with its name, writes nothing and leaves the main window untouched.
    void saveNewFile();
    // Sets the limits of the six zone fields from their values, highest to lowest.
    void keepZoneLimitsInOrder();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initializeFields();

    std::unique_ptr<Ui::NewFileDialog> ui;
    SaveDialog *m_saveDialog;
    QPlainTextEdit *m_mainEditor;
    StorePath m_storeChosenPath;
};

// What the main window does to open the file the dialog has written.
struct NewFileOpening
{
    std::function<bool(const QString &path)> loadHrmFile; // false: stop
    std::function<void()> rebuildGraphs;
    std::function<void()> setBottomAxisAutomatic;
};

// The steps of the main window's createNewFile: shows `form` modally; if it ends with
// Accepted, loads the file just written, rebuilds the graphs and sets the bottom
// axis to automatic range. Returns whether a new file was opened.
bool executeNewFile(NewFileDialog &form, const NewFileOpening &opening);

} // namespace zorvan
