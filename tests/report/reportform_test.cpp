// The report form and the output actions on a real main window with a small workout open.

#include "ui/dialogs/dialogs.h"
#include "support/devicefixtures.h"
#include "support/fitfixtures.h"
#include "support/pdftext.h"
#include "support/silentdialogs.h"
#include "ui/language/language.h"
#include "app/mainwindow.h"
#include "formats/hrm/recording.h"
#include "chart/chartwidget.h"
#include "report/outputactions.h"
#include "report/reportform.h"
#include "ui/colors.h"
#include "chart/contrast.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableView>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace zorvan;

namespace {

// The window's view for the output actions, as the window hands it over.
WorkoutViewSource viewOf(const MainWindow &window)
{
    // The window is captured by reference, so it must outlive the returned source. The view is
    // made at each call, from what the window shows at that moment.
    return [&window](const QString &comment) { return window.workoutView(comment); };
}

// Dialogs that answer from queues and record what was asked; an empty queue answers Cancel.
class Script : public SilentDialogs
{
public:
    // Answers are used from the front, one a dialog. An entry of nullopt plays Cancel at a chosen
    // place in the sequence; both kinds of file dialog draw on the same queue.
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> textAnswers;
    std::vector<FileDialogRequest> fileRequests;
    // The arguments of one textInput call. The members stand in the order in which textInput lists
    // them in braces, so the two must change together.
    struct TextRequest
    {
        QString title, prompt, text;
        int maxLength = 0;
    };
    std::vector<TextRequest> textRequests;

    std::optional<QString> saveFileName(QWidget *, const FileDialogRequest &request) override
    {
        return answerFile(request);
    }
    std::optional<QString> savePictureFileName(QWidget *, const FileDialogRequest &request) override
    {
        return answerFile(request);
    }
    // The request is recorded before an answer is taken, so a cancelled box is counted as well.
    std::optional<QString> textInput(QWidget *, const QString &title, const QString &prompt, const QString &text,
                                     int maxLength) override
    {
        textRequests.push_back({title, prompt, text, maxLength});
        return take(textAnswers);
    }
    // Unsaved changes are dropped, so a test that opens another file or closes the window is not
    // held up by a question.
    UnsavedChoice askUnsaved(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return UnsavedChoice::Discard;
    }

private:
    // Common to both file dialogs, which makes fileRequests one list in the order of asking,
    // whichever dialog was used.
    std::optional<QString> answerFile(const FileDialogRequest &request)
    {
        fileRequests.push_back(request);
        return take(fileAnswers);
    }
    // Each answer is removed as it is given. A test that queues too few therefore sees a Cancel
    // and not a repeat of the last answer.
    static std::optional<QString> take(std::deque<std::optional<QString>> &queue)
    {
        if (queue.empty())
            return std::nullopt;
        std::optional<QString> answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

// Twenty samples at 30 s, zones 50-150, 151-170, 171-220, two laps.
QByteArray workout()
{
    // The header agrees with the rows added below: twenty samples of 30 s make the ten minutes of
    // Length, and the two lap blocks end at 5 and 10 minutes. Tests compare the date, start time,
    // interval and zone limits literally, so a change here must be followed there.
    QByteArray text = "[Params]\r\nDate=21-12-99\r\nStartTime=13:30:00\r\nLength=00:10:00\r\nInterval=30\r\n"
                      "Upper1=150\r\nLower1=50\r\nUpper2=170\r\nLower2=151\r\nUpper3=220\r\nLower3=171\r\n"
                      "[Note]\r\nHill intervals\r\n"
                      "[IntTimes]\r\n0:05:00.0\t152\t120\t140\t158\r\n0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t15\r\n"
                      "0:10:00.0\t165\t130\t150\t170\r\n0\t0\t0\t0\t0\t0\r\n0\t0\t0\t0\t16\r\n"
                      "[IntNotes]\r\n[HRData]\r\n";
    // The first column climbs from 110 to 186 and so passes through all three zones: 11 rows up to
    // 150, 5 up to 170 and 4 above. The second runs from 250 to 345, the third repeats 80 to 85.
    // The last row is 186, 345, 81.
    for (int i = 0; i < 20; ++i)
        text += QByteArray::number(110 + 4 * i) + '\t' + QByteArray::number(250 + 5 * i) + '\t' +
                QByteArray::number(80 + i % 6) + "\r\n";
    return text;
}

// Gives each test a folder and a shown main window of its own, with the workout above open in it.
// The dialogs, the language and the default locale are shared by the whole process, so SetUp sets
// what it needs and TearDown puts back what later tests rely on.
class ReportFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the window exists, since tests compare texts that depend on the locale, such
        // as today's date in the comment box.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Installed ahead of the window, so that a question raised while it is made or opens the
        // file goes to the script and not to a real dialog that would wait for a user.
        setDialogs(&script);
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs and may
        // then find no window.
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        const QString path = folder.filePath(QStringLiteral("workout.hrm"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(workout());
        // Closed before the window reads the file, because QFile may still hold written bytes in
        // its buffer.
        file.close();
        ASSERT_TRUE(window->openFile(path));
    }
    // The order matters: previews go first, while the window and the script they may use still
    // exist, then the window, and only then the script is taken out.
    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QPrintPreviewDialog *>(widget))
                widget->close();
        }
        // Deferred deletions normally wait for an event loop, and none runs here. Sending them by
        // type destroys the closed previews now instead of during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        // Tests switch to Danish, and the tests that have no fixture expect English texts.
        Language::dispatcher().setLanguage(English);
        // The script is a member of the fixture and dies with it, so the pointer must not stay
        // installed.
        setDialogs(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    // Looks through all descendants for a child of both this name and this type. A wrong name is
    // reported but null is still returned, so callers that use the result at once need a name the
    // window has.
    template <class T = QWidget> T *find(const char *name) const
    {
        T *child = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QString text(const char *name) const { return find<QLabel>(name)->text(); }
    ChartWidget *mainChartView() const { return find<ChartWidget>("mainChartWidget"); }
    // The report of one view as the portrait and the landscape form fill it.
    struct BothPages
    {
        // Both forms are filled from the same view, so differences between them come from the page
        // choice alone.
        explicit BothPages(const WorkoutView &view)
            : portrait(view, ReportChoice::Portrait), landscape(view, ReportChoice::Landscape)
        {
        }
        ReportForm portrait;
        ReportForm landscape;
    };
    // Searches the portrait page first, so a name present on both pages gives the portrait's text.
    // A name on neither is a failure of its own: the empty string returned would otherwise pass
    // where a test expects an empty label.
    static QString reportText(const BothPages &form, const char *name)
    {
        for (const ReportForm *page : {&form.portrait, &form.landscape}) {
            if (const ReportLabel *label = page->page().find<ReportLabel>(QLatin1String(name)))
                return label->text();
        }
        ADD_FAILURE() << name;
        return QString();
    }
    // The name has to be on the chosen page, as the result of find is used directly. The reference
    // points into `form` and is good only as long as that lives.
    static const Chart &reportChart(const BothPages &form, ReportChoice choice, const char *name)
    {
        const ReportForm &page = choice == ReportChoice::Portrait ? form.portrait : form.landscape;
        return page.page().find<ReportChart>(QLatin1String(name))->chart();
    }

    // Members are destroyed from the last to the first, so the window goes before the folder its
    // file lies in and before the script that answers its dialogs.
    Script script;
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ReportFormTest, CopiesTheLabelsOfAZoomedStretch)
{
    // Zoomed before the view is taken, to show that the texts still describe the whole workout,
    // such as the total time of ten minutes.
    find<QAction>("zoomInAction")->trigger();
    const BothPages form(window->workoutView(QStringLiteral("Track session")));

    EXPECT_EQ(reportText(form, "reportCommentLabel"), QStringLiteral("Track session"));
    EXPECT_EQ(reportText(form, "graphCommentLabel"), QStringLiteral("Track session"));
    EXPECT_EQ(reportText(form, "reportDateLabel"), QStringLiteral("Date: 21-12-99"));
    EXPECT_EQ(reportText(form, "reportStartTimeLabel"), QStringLiteral("Starttime: 13:30:00"));
    EXPECT_EQ(reportText(form, "reportTotalTimeLabel"), QStringLiteral("Total time: 00:10:00"));
    EXPECT_EQ(reportText(form, "reportIntervalLabel"), QStringLiteral("Interval: 30"));
    EXPECT_EQ(reportText(form, "reportDataPerPointLabel"), QStringLiteral("Data per point: 1"));
    EXPECT_EQ(reportText(form, "reportFileNameLabel"), QStringLiteral("workout.hrm"));
    EXPECT_EQ(reportText(form, "graphFileNameLabel"), QStringLiteral("workout.hrm"));
    // These texts are compared with the window's own labels instead of literals. The check for
    // empty comes first, since two empty labels would also be equal.
    for (const auto &[report, main] : {std::pair{"reportAverageHeartRateLabel", "averageHeartRateLabel"}, std::pair{"reportAverageCadenceLabel", "averageCadenceLabel"},
                                       std::pair{"reportAverageSpeedLabel", "averageSpeedLabel"}, std::pair{"reportPointCountLabel", "pointCountLabel"},
                                       std::pair{"reportNoteLabel", "fileNoteText"}}) {
        EXPECT_FALSE(text(main).isEmpty()) << main;
        EXPECT_EQ(reportText(form, report), text(main)) << report;
    }

    const char *zoneLabels[] = {"reportZone1Label", "reportZone2Label", "reportZone3Label"};
    const char *timeLabels[] = {"zone1TimeLabel", "zone2TimeLabel", "zone3TimeLabel"};
    // Compared letter for letter: the third prefix has no blank after its colon, the first two
    // have one.
    const QString prefixes[] = {QStringLiteral("Zone 1: 50-150  ("), QStringLiteral("Zone 2: 151-170  ("),
                                QStringLiteral("Zone 3:171-220  (")};
    for (int zone = 0; zone < 3; ++zone) {
        EXPECT_EQ(reportText(form, zoneLabels[zone]), prefixes[zone] + text(timeLabels[zone]) + QLatin1Char(')'));
        const ReportLabel *label = form.portrait.page().find<ReportLabel>(QLatin1String(zoneLabels[zone]));
        // The report does not take the window's colour as it is. It is passed through readableOn
        // against white, the colour of the paper.
        EXPECT_EQ(label->color(), readableOn(fontColor(find<QLabel>(timeLabels[zone])), Qt::white))
            << zoneLabels[zone];
    }
}

TEST_F(ReportFormTest, CopiesTheSplitListsAndTheChartAsShown)
{
    find<QAction>("zoomInAction")->trigger();
    // The boxes are set explicitly, whatever state the window starts in, and before workoutView is
    // called, because the view carries the state of that moment.
    find<QCheckBox>("heartRateCheck")->setChecked(true);
    find<QCheckBox>("speedCheck")->setChecked(false); // the speed curve hidden
    find<QCheckBox>("cadenceCheck")->setChecked(true);
    const BothPages form(window->workoutView(QString()));

    // The report takes the heart-rate laps as the table shows them, a line a row.
    const QAbstractItemModel &laps = *find<QTableView>("heartRateSplitsTable")->model();
    // The expected lines are rebuilt from the table model, cells joined by tabs, so the test holds
    // for whatever columns and number format the table uses.
    QStringList lines;
    for (int row = 0; row < laps.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < laps.columnCount(); ++column)
            cells << laps.index(row, column).data().toString();
        lines << cells.join(u'\t');
    }
    // Without this, an empty table and an empty memo would compare as equal.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(form.portrait.page().find<ReportMemo>(QStringLiteral("heartRateSplitsMemo"))->lines(), lines);
    EXPECT_FALSE(form.portrait.page().find<ReportMemo>(QStringLiteral("speedSplitsMemo"))->lines().isEmpty());

    const Chart &main = mainChartView()->chart();
    const Chart &portrait = reportChart(form, ReportChoice::Portrait, "portraitChart");
    const Chart &landscape = reportChart(form, ReportChoice::Landscape, "graphChart");
    EXPECT_TRUE(portrait.series(HrCurve).isActive());
    EXPECT_FALSE(portrait.series(SpeedCurve).isActive()) << "the portrait follows the check boxes";
    EXPECT_TRUE(landscape.series(SpeedCurve).isActive()) << "the landscape page shows all three curves";
    for (const Chart *copy : {&portrait, &landscape}) {
        EXPECT_EQ(copy->seriesCount(), kAllChannelCount) << "a curve a channel; the zone limit lines are not copied";
        // One point for each of the twenty rows of workout(): zooming narrows the axes but drops
        // no samples.
        EXPECT_EQ(copy->series(HrCurve).count(), 20);
        // All three axes must carry the zoomed limits of the window, not limits worked out afresh
        // from the data.
        for (AxisId id : {AxisId::Bottom, AxisId::Left, AxisId::Right}) {
            EXPECT_DOUBLE_EQ(copy->range(id).minimum, main.range(id).minimum);
            EXPECT_DOUBLE_EQ(copy->range(id).maximum, main.range(id).maximum);
        }
    }
    // One slice for each heart-rate zone.
    EXPECT_EQ(reportChart(form, ReportChoice::Portrait, "reportZonePieChart").series(PieSlices).count(), 3);
}

TEST_F(ReportFormTest, DanishTitlesAndHeadings)
{
    // The language is switched before the view and the forms are made, as both take their texts
    // while being built. The expected strings are compared exactly as they stand.
    find<QAction>("danishAction")->trigger();
    const BothPages form(window->workoutView(QStringLiteral("x")));
    EXPECT_EQ(reportText(form, "reportTitleLabel"), QStringLiteral("Pulsdata"));
    EXPECT_EQ(reportText(form, "graphTitleLabel"), QStringLiteral("Pulsdata"));
    EXPECT_EQ(reportText(form, "reportDateLabel"), QStringLiteral("Dato: 21-12-99"));
    EXPECT_EQ(reportText(form, "heartRateSplitsCaption"), QStringLiteral("Puls splittider"));
    EXPECT_EQ(reportText(form, "heartRateSplitsHeadings"), QStringLiteral("Total    Omgang   aktuel    min.   gns.   maks."));
    EXPECT_EQ(form.portrait.title(), QStringLiteral("Udskriv HRM filel"));
}

TEST_F(ReportFormTest, CommentBoxAndCancel)
{
    // Formatted with the default locale that SetUp has set, the same one the comment box is
    // expected to use.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The first box is accepted, the second cancelled.
    script.textAnswers = {QStringLiteral("Intervals"), std::nullopt};
    QString ReportComment = QStringLiteral("old");
    // ReportComment goes in and comes out: the old text is replaced by the answer. The box itself
    // offers today's date, not "old", as the recorded request shows further down.
    previewReportPage(window.get(), viewOf(*window), ReportComment);
    EXPECT_EQ(ReportComment, QStringLiteral("Intervals"));
    previewGraphicsPage(window.get(), viewOf(*window), ReportComment);
    EXPECT_EQ(ReportComment, today) << "Cancel gives today's date";

    // Fatal, because the entries are read by index next.
    ASSERT_EQ(script.textRequests.size(), 2u);
    EXPECT_EQ(script.textRequests[0].title, QStringLiteral("Add a comment to the report"));
    EXPECT_EQ(script.textRequests[0].prompt, QStringLiteral("Comment"));
    EXPECT_EQ(script.textRequests[0].text, today);
    EXPECT_EQ(script.textRequests[0].maxLength, 255);
}

TEST_F(ReportFormTest, PreviewsDoNotBlockAndEachReleasesItsOwnForm)
{
    QString ReportComment;
    script.textAnswers = {QStringLiteral("first"), QStringLiteral("second")};
    // QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<QPrintPreviewDialog> first = previewReportPage(window.get(), viewOf(*window), ReportComment);
    QPointer<QPrintPreviewDialog> second = previewGraphicsPage(window.get(), viewOf(*window), ReportComment);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    // Not being modal is what allows two previews at once. Both calls have already returned while
    // their dialogs are still open.
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable";
    EXPECT_EQ(first->printer()->pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(second->printer()->pageLayout().orientation(), QPageLayout::Landscape);

    // Each form is found as a child of its dialog, so it is destroyed together with it.
    QPointer<ReportForm> firstForm = first->findChild<ReportForm *>();
    QPointer<ReportForm> secondForm = second->findChild<ReportForm *>();
    ASSERT_TRUE(firstForm && secondForm);
    EXPECT_EQ(firstForm->page().find<ReportLabel>(QStringLiteral("reportCommentLabel"))->text(), QStringLiteral("first"));

    first->close();
    // Closing only schedules the deletion; the dialog and its form are gone once this event has
    // been delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstForm.isNull()) << "the first preview released its form";
    EXPECT_FALSE(secondForm.isNull()) << "the second preview keeps its own";
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(secondForm.isNull());
}

TEST_F(ReportFormTest, PreviewExportsThePageAsPdf)
{
    QString ReportComment;
    script.textAnswers = {QStringLiteral("export")};
    QPrintPreviewDialog *preview = previewReportPage(window.get(), viewOf(*window), ReportComment);
    auto *action = preview->findChild<QAction *>(QStringLiteral("ExportPdf"));
    ASSERT_NE(action, nullptr);
    const QString fileName = folder.filePath(QStringLiteral("report.pdf"));
    // The first name has no suffix and must end up as report.pdf. The second lies in a folder that
    // does not exist, so the second trigger has to fail with a message.
    script.fileAnswers = {folder.filePath(QStringLiteral("report")), folder.filePath(QStringLiteral("missing/report.pdf"))};
    action->trigger();
    // The name is opened with its suffix, which proves that .pdf was added. The first bytes then
    // show that the content is a PDF and not just an empty file.
    QFile written(fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    action->trigger();
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].startsWith(QStringLiteral("Cannot create file "))) << script.messages[0].toStdString();
}

TEST_F(ReportFormTest, ExportPdfOffersTheWorkoutsNameInItsFolder)
{
    // Goes through the window's own actions, since it is the window that supplies the workout's
    // path. No answers are queued: the comment box is cancelled, which still opens the preview,
    // and the file dialog is cancelled, so nothing is written.
    for (const char *command : {"previewReportAction", "previewGraphicsAction"}) {
        find<QAction>(command)->trigger();
        QPrintPreviewDialog *preview = nullptr;
        // Triggering an action returns nothing, so the new preview is looked for among the
        // top-level widgets.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<QPrintPreviewDialog *>(widget); shown && shown->isVisible())
                preview = shown;
        }
        ASSERT_NE(preview, nullptr) << command;
        preview->findChild<QAction *>(QStringLiteral("ExportPdf"))->trigger();
        ASSERT_FALSE(script.fileRequests.empty());
        EXPECT_EQ(script.fileRequests.back().fileName, folder.filePath(QStringLiteral("workout.pdf"))) << command;
        EXPECT_EQ(script.fileRequests.back().defaultSuffix, QStringLiteral("pdf"));
        // Closed and destroyed before the next round, so that the search there finds only the new
        // preview.
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportFormTest, BitmapHasTheChartsSizeAndFollowsIt)
{
    find<QAction>("zoomInAction")->trigger();
    SavePictureDialogState savePictureDialog;
    const QString workoutFile = folder.filePath(QStringLiteral("workout.hrm"));
    script.fileAnswers = {folder.filePath(QStringLiteral("chart"))};
    saveBitmap(window.get(), window->mainChartWidget(), savePictureDialog, workoutFile);
    const QString fileName = folder.filePath(QStringLiteral("chart.bmp"));
    QImage saved(fileName, "BMP");
    ASSERT_FALSE(saved.isNull()) << "saved with .bmp added";
    EXPECT_EQ(saved.size(), mainChartView()->size());
    // Converted to the format the file was read back in, because a bitmap file need not keep the
    // widget image's pixel format and the comparison is meant for the picture.
    EXPECT_EQ(saved, mainChartView()->toImage().convertToFormat(saved.format())) << "the chart as shown, zoomed";
    EXPECT_TRUE(script.questions.isEmpty());

    // "chart" again now names an existing file: asked first; the no asks for a name
    // again, and the dialog confirms the full name itself.
    window->resize(1200, 850);
    // Lets the layout pass the window's new size on to the chart; the assertion after it makes
    // sure the size has really changed.
    QCoreApplication::processEvents();
    ASSERT_NE(mainChartView()->size(), saved.size());
    // The second save uses both answers: "chart" leads to the question, and after the no the full
    // name is taken.
    script.fileAnswers = {folder.filePath(QStringLiteral("chart")), fileName};
    saveBitmap(window.get(), window->mainChartWidget(), savePictureDialog, workoutFile);
    // Only one question for two answers: the full name with its suffix is not asked about again
    // outside the dialog.
    EXPECT_EQ(script.questions.size(), 1);
    EXPECT_EQ(QImage(fileName, "BMP").size(), mainChartView()->size()) << "replaced, at the new size";

    // One request from the first save and two from the second, so index 2 is the repeated dialog.
    ASSERT_EQ(script.fileRequests.size(), 3u);
    EXPECT_EQ(script.fileRequests[0].title, QStringLiteral("Save as bitmap"));
    EXPECT_EQ(script.fileRequests[0].defaultSuffix, QStringLiteral("bmp"));
    EXPECT_TRUE(script.fileRequests[0].confirmOverwrite);
    EXPECT_EQ(script.fileRequests[0].fileName, folder.filePath(QStringLiteral("workout.bmp")))
        << "the workout's name, in its folder";
    // Compared as QDir, so that two spellings of the same folder are equal.
    EXPECT_EQ(QDir(script.fileRequests[0].directory), QDir(folder.path()));
    EXPECT_EQ(script.fileRequests[2].fileName, fileName) << "asked again with the name it would have taken";
    EXPECT_TRUE(script.messages.isEmpty());
}

TEST_F(ReportFormTest, WithoutAWorkoutTheBitmapOffersThePreviousChoice)
{
    // With no workout path to derive a name from, the name held in the state is the one offered.
    // The empty queue then cancels the dialog, so nothing is saved.
    SavePictureDialogState savePictureDialog{folder.filePath(QStringLiteral("last.bmp"))};
    saveBitmap(window.get(), window->mainChartWidget(), savePictureDialog, QString());
    ASSERT_EQ(script.fileRequests.size(), 1u);
    EXPECT_EQ(script.fileRequests[0].fileName, folder.filePath(QStringLiteral("last.bmp")));
}

TEST_F(ReportFormTest, BitmapThatCannotBeWrittenGivesTheMessage)
{
    SavePictureDialogState savePictureDialog;
    const QString missing = folder.filePath(QStringLiteral("no/such/folder/chart.bmp"));
    script.fileAnswers = {missing};
    saveBitmap(window.get(), window->mainChartWidget(), savePictureDialog);
    ASSERT_EQ(script.messages.size(), 1);
    // The message is made of the translated start, the full path and the system's reason, so the
    // user can see which file failed and why.
    EXPECT_EQ(script.messages[0], QStringLiteral("Cannot create file ") + missing + QStringLiteral(": No such file or directory"));
    // The missing folders are not created on the way.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ReportFormTest, BitmapOverAReadOnlyFileKeepsIt)
{
    SavePictureDialogState savePictureDialog;
    const QString readOnly = folder.filePath(QStringLiteral("locked.bmp"));
    {
        // The inner block ends this object's life and so closes the file before its permissions
        // are changed.
        QFile file(readOnly);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    // A user such as root may write in spite of the permissions, and then the failure this test
    // needs cannot be produced.
    if (QFileInfo(readOnly).isWritable())
        GTEST_SKIP() << "read-only files are writable for this user (root)";
    script.fileAnswers = {readOnly};
    saveBitmap(window.get(), window->mainChartWidget(), savePictureDialog);
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0], QStringLiteral("Cannot create file ") + readOnly + QStringLiteral(": Permission denied"));
    // The old content must survive: a save that emptied the file before failing would be caught
    // here.
    QFile kept(readOnly);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
}

TEST_F(ReportFormTest, PrintGraphWithoutAPrinterPrintsNothing)
{
    // With a default printer present the calls below could start a real print job, so the test
    // runs only where there is none.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    printGraph(window.get(), window->mainChartWidget());
    // Switched between the two calls to show that the message is chosen when it is given, not when
    // the window was made.
    Language::dispatcher().setLanguage(Danish);
    printGraph(window.get(), window->mainChartWidget());
    ASSERT_EQ(script.messages.size(), 2);
    EXPECT_EQ(script.messages[0], QStringLiteral("No printer is installed; nothing was printed."));
    EXPECT_EQ(script.messages[1], QStringLiteral("Der er ingen printer installeret; der blev ikke udskrevet noget."));
}

TEST_F(ReportFormTest, PreviewExportActionSpeaksTheActiveLanguage)
{
    for (const auto &[language, caption] : {std::pair{Danish, "Eksportér PDF"}, std::pair{English, "Export PDF"}}) {
        Language::dispatcher().setLanguage(language);
        QString ReportComment;
        // Refilled in each round, because every preview takes one answer from the queue.
        script.textAnswers = {QStringLiteral("c")};
        QPrintPreviewDialog *preview = previewReportPage(window.get(), viewOf(*window), ReportComment);
        ASSERT_NE(preview, nullptr);
        auto *action = preview->findChild<QAction *>(QStringLiteral("ExportPdf"));
        ASSERT_NE(action, nullptr);
        // The Danish caption holds a letter outside ASCII, so the bytes are read as UTF-8 and not
        // as Latin-1.
        EXPECT_EQ(action->text(), QString::fromUtf8(caption));
        preview->close();
    }
}

TEST(ReportFormAlone, AnEmptyViewGivesAReportAnyway)
{
    // Only the comment is set. The labels must still be filled, with the bare prefix where the
    // view has no value, and no main window is needed for that.
    WorkoutView view;
    view.comment = QStringLiteral("comment");
    const ReportForm form(view, ReportChoice::Portrait);
    EXPECT_EQ(form.page().find<ReportLabel>(QStringLiteral("reportCommentLabel"))->text(),
              QStringLiteral("comment"));
    EXPECT_EQ(form.page().find<ReportLabel>(QStringLiteral("reportDateLabel"))->text(),
              QStringLiteral("Date: "));
    // Neither the empty chart nor the missing folder may pass in silence: the result has to carry
    // a message.
    EXPECT_TRUE(writeChartPicture(view.mainChart, QSize(80, 50), QStringLiteral("/nonexistent/x.png")).message.size() > 0);
}

TEST(ReportFormAlone, TitleInTheInputsLanguageWithTheBuiltInTexts)
{
    // English comes last and stays installed, which the tests after this one rely on.
    for (const auto &[language, title] : {std::pair{Danish, "Udskriv HRM filel"},
                                          std::pair{English, "Print HRM file"}}) {
        WorkoutView input;
        installLanguage(language);
        EXPECT_EQ(ReportForm(input, ReportChoice::Portrait).title(), QLatin1String(title));
    }
}

// The preview shows the further pages of laps that the first page cannot hold.
TEST(ReportFormAlone, PreviewShowsEveryPage)
{
    // Twelve laps must fit on one page and 150 must not. Only "more than one page" is checked, so
    // a small change of the layout does not break the test.
    for (const auto &[laps, morePages] : {std::pair{12, false}, std::pair{150, true}}) {
        WorkoutView input;
        input.fileNameText = QStringLiteral("laps.hrm");
        for (int lap = 1; lap <= laps; ++lap) {
            // Laps of one minute, so the lap number is the total in minutes: lap 75 gives 1:15:00.
            const QString total = QStringLiteral("%1:%2:00").arg(lap / 60).arg(lap % 60, 2, 10, QLatin1Char('0'));
            input.hrSplitLines.append(total + QStringLiteral("\t00:01:00\t150\t140\t145\t160"));
            input.speedSplitLines.append(total + QStringLiteral("\t00:01:00\t00.4\t9.9\t24.0\t25.0"));
        }
        // Not deleted here: the form belongs to its preview from then on and goes with it when the
        // dialog is closed.
        auto *form = new ReportForm(input, ReportChoice::Portrait);
        QPointer<QPrintPreviewDialog> dialog = form->preview(nullptr);
        auto *pages = dialog->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(pages, nullptr);
        // The preview lays out its pages while events are handled; counted earlier, the number
        // might not be final.
        QApplication::processEvents();
        EXPECT_EQ(pages->pageCount() > 1, morePages) << laps << " laps: " << pages->pageCount() << " pages";
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << "the preview is released with its form";
    }
}

TEST(PrintChart, ChartFillsThePageLessFifteenPercent)
{
    // Fifteen percent goes off at every side, each measured along its own direction: 150 of 1000
    // at left and right, 90 of 600 at top and bottom. That leaves 70 percent of the width and of
    // the height.
    const QRectF area = chartPrintArea(QRectF(0, 0, 1000, 600));
    EXPECT_DOUBLE_EQ(area.left(), 150);
    EXPECT_DOUBLE_EQ(area.top(), 90);
    EXPECT_DOUBLE_EQ(area.right(), 850);
    EXPECT_DOUBLE_EQ(area.bottom(), 510);
}

TEST(PrintChart, OneLandscapeJobTitledMainChart)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("chart.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    // Deliberately the opposite of what is expected afterwards, so that landscape can only come
    // from printChart.
    printer.setPageOrientation(QPageLayout::Portrait);
    Chart chart;
    Series curve;
    for (int i = 0; i < 10; ++i)
        curve.add(i, i * i);
    chart.addSeries(curve);
    ASSERT_TRUE(printChart(printer, chart).ok);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), QStringLiteral("Zorvan"));

    // The checks above need no outside tool and have run by now; only the look into the finished
    // file depends on pdfinfo.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    QProcess process;
    process.start(pdfinfo, {fileName});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Zorvan\\n")))) << info.toStdString();
    // A4 on its side, in points. This shows that the turned page has reached the file and not only
    // the printer's settings.
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595"))) << info.toStdString();
}

// A device recording with altitude and power, and one without samples: the
// report carries what the window shows of them, on the page as well.
TEST_F(ReportFormTest, DeviceRecordingsReportAltitudeAndPowerOrThatThereAreNoSamples)
{
    using namespace zorvan::testing_support;
    // What one recording should leave on the report. An empty string means that the label must be
    // empty, and an empty altitude also means that no altitude curve is drawn.
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString altitude, power, noSamples;
    };
    const Case cases[] = {
        {"ride", deviceRide(), QStringLiteral("Alt.:  110 m"), QStringLiteral("Power: 270 W"), QString()},
        {"heart rate only", deviceHeartRateOnly(), QString(), QString(), QString()},
        {"no samples", deviceWithoutSamples(), QString(), QString(), QStringLiteral("This file holds no samples.")},
        // Read by their blanks: the chart has its curves, and nothing is written over them.
        {"separated by blanks", deviceRideSeparatedByBlanks(), QStringLiteral("Alt.:  110 m"),
         QStringLiteral("Power: 270 W"), QString()},
        // Nothing read (an own file's "95 " is no heart rate): the reason over the empty chart.
        {"own file separated by blanks", "[Params]\r\nInterval=5\r\n[HRData]\r\n95 250 87\r\n96 250 87\r\n",
         QString(), QString(), QStringLiteral("The samples are not separated by tabs.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a file of its own, opened in the same window, so that leftovers of the
        // recording before it would show up as wrong labels.
        const QString path = folder.filePath(QStringLiteral("%1.hrm").arg(QLatin1String(c.name)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        ASSERT_TRUE(window->openFile(path));
        // Ticked in every round, also where the file has no altitude: the curve must then stay off
        // because there is no data. The power box is left alone, so its curve stays off although
        // the average is reported.
        find<QCheckBox>("altitudeCheck")->setChecked(true);

        const BothPages form(window->workoutView(QStringLiteral("Device")));
        EXPECT_EQ(reportText(form, "reportAverageAltitudeLabel"), c.altitude);
        EXPECT_EQ(reportText(form, "reportAveragePowerLabel"), c.power);
        EXPECT_EQ(reportText(form, "reportNoSamplesLabel"), c.noSamples);
        EXPECT_EQ(reportText(form, "graphNoSamplesLabel"), c.noSamples);
        const Chart &portrait = reportChart(form, ReportChoice::Portrait, "portraitChart");
        EXPECT_EQ(portrait.series(AltitudeCurve).isActive(), !c.altitude.isEmpty());
        EXPECT_FALSE(portrait.series(PowerCurve).isActive()) << "its box is not ticked";
        EXPECT_EQ(portrait.series(SpeedCurve).isActive(), false);

        const QString pdf = folder.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.name)));
        // The page is written from a fresh view, and its text is read back, since a label can hold
        // the right text without it reaching the paper.
        ASSERT_TRUE(writeReport(window->workoutView(QStringLiteral("Device")), ReportChoice::Portrait, pdf)
                        .ok);
        const std::optional<QString> page = pdfText(pdf);
        if (!page)
            GTEST_SKIP() << "pdftotext is not installed";
        // Empty expectations are left out, because every text contains the empty string and the
        // check would prove nothing.
        for (const QString &expected : {c.altitude, c.power, c.noSamples}) {
            if (!expected.isEmpty())
                // pdftotext gives runs of blanks as one blank.
                EXPECT_TRUE(page->simplified().contains(expected.simplified()))
                    << expected.toStdString() << " in " << page->toStdString();
        }
    }
}

// A watch's file with its temperature: the average beside altitude and power, and its
// curve when ticked, on the page as well.
TEST_F(ReportFormTest, AWatchsTemperatureIsReportedWithItsCurve)
{
    const QString path = folder.filePath(QStringLiteral("warm.fit"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zorvan::testing_support::fitRideWithTemperature());
    file.close();
    ASSERT_TRUE(window->openFile(path));
    // The curve follows its box, so the box is ticked before the view is taken.
    find<QCheckBox>("temperatureCheck")->setChecked(true);

    const BothPages form(window->workoutView(QStringLiteral("Warm")));
    // 20, 21 and 23 °C: 64 / 3.
    EXPECT_EQ(reportText(form, "reportAverageTemperatureLabel"), QStringLiteral("Temp.: 21.3 \u00B0C"));
    const Chart &portrait = reportChart(form, ReportChoice::Portrait, "portraitChart");
    EXPECT_TRUE(portrait.series(TemperatureCurve).isActive());
    // The samples themselves are compared, so the rounded average above cannot hide a wrong one.
    EXPECT_EQ(portrait.series(TemperatureCurve).yValues(), (std::vector<double>{20, 21, 23}));
    EXPECT_TRUE(reportChart(form, ReportChoice::Landscape, "graphChart").series(TemperatureCurve).isActive());

    const QString pdf = folder.filePath(QStringLiteral("warm.pdf"));
    ASSERT_TRUE(writeReport(window->workoutView(QStringLiteral("Warm")), ReportChoice::Portrait, pdf).ok);
    const std::optional<QString> page = zorvan::testing_support::pdfText(pdf);
    if (!page)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(page->simplified().contains(QStringLiteral("Temp.: 21.3 \u00B0C"))) << page->toStdString();
}

TEST_F(ReportFormTest, CommandLineExports)
{
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    // Written straight from a view, with no preview and no file dialog, so the script needs no
    // answers.
    ASSERT_TRUE(writeReport(window->workoutView(QStringLiteral("batch")), ReportChoice::Landscape, pdf).ok);
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));

    const QString png = folder.filePath(QStringLiteral("chart.png"));
    const Chart &shown = window->mainChartWidget().chart();
    // The picture has the size asked for, independent of the size of the chart on the screen; the
    // odd 321 x 203 below checks that a bitmap is not rounded to even numbers.
    ASSERT_TRUE(writeChartPicture(shown, QSize(800, 500), png).ok);
    EXPECT_EQ(QImage(png).size(), QSize(800, 500));
    const QString bmp = folder.filePath(QStringLiteral("chart.bmp"));
    ASSERT_TRUE(writeChartPicture(shown, QSize(321, 203), bmp).ok);
    EXPECT_EQ(QImage(bmp).size(), QSize(321, 203));

    // Three calls that must fail through their result: a file type that is not offered, a picture
    // without width, and a folder that does not exist.
    EXPECT_FALSE(writeChartPicture(shown, QSize(800, 500), folder.filePath(QStringLiteral("chart.gif"))).ok);
    EXPECT_FALSE(writeChartPicture(shown, QSize(0, 10), png).ok);
    EXPECT_FALSE(writeReport(window->workoutView(QString()), ReportChoice::Portrait,
                             folder.filePath(QStringLiteral("missing/out.pdf")))
                     .ok);
}

} // namespace

TEST_F(ReportFormTest, PrintingThatFailsSaysSoInTheActiveLanguageWithTheFile)
{
    const QString unwritable = folder.filePath(QStringLiteral("missing/out.pdf"));
    // The message shows the path in the notation of the platform, so the expected text has to be
    // converted as well.
    const QString shown = QDir::toNativeSeparators(unwritable);
    const struct
    {
        const char *action;
        const char *text;
    } languages[] = {{"englishAction", "The printer reported an error; nothing was printed."},
                     {"danishAction", "Printeren meldte en fejl; der blev ikke udskrevet noget."}};
    for (const auto &language : languages) {
        SCOPED_TRACE(language.action);
        find<QAction>(language.action)->trigger();
        // The sentence in the active language, then the file on a line of its own.
        const QString expected = QLatin1String(language.text) + QLatin1Char('\n') + shown;

        // The preview's Print paints on the printer it is given, then looks at the job.
        QString ReportComment;
        QPrintPreviewDialog *preview = previewReportPage(window.get(), viewOf(*window), ReportComment);
        ASSERT_NE(preview, nullptr);
        // A printer that writes a PDF into a missing folder fails without any real device, so the
        // test runs on every machine.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(unwritable);
        // Emptied in each round, so that the whole list can be compared and a second message would
        // be noticed.
        script.messages.clear();
        // Stands in for the Print button: the preview's handler gets this printer, paints on it
        // and reports the failure through the dialogs.
        emit preview->paintRequested(&printer);
        EXPECT_EQ(script.messages, QStringList{expected});
        preview->close();

        // The same failure without the preview: here the text comes back in the result, and
        // showing it is left to the caller.
        const OutputResult direct = printChart(printer, mainChartView()->chart());
        EXPECT_FALSE(direct.ok);
        EXPECT_EQ(direct.message, expected);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PrintJob, AJobThatLeftNoFileOrEndedInAnErrorFails)
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("never-written.pdf")));
    // The job is said to have succeeded, but the file it names is not there, and that alone must
    // count as a failure.
    EXPECT_FALSE(printJobResult(printer, true).ok) << "no file was written";
    EXPECT_FALSE(printJobResult(printer, false).ok);
    const QString written = folder.filePath(QStringLiteral("chart.pdf"));
    printer.setOutputFileName(written);
    // Even an empty chart leaves a file. The same call that failed above then succeeds, so the
    // difference lies in the file and not in the arguments.
    ASSERT_TRUE(printChart(printer, Chart()).ok);
    EXPECT_TRUE(printJobResult(printer, true).ok);
}
