#pragma once

// Putting a report page out: onto a paged device (printer, print preview, PDF writer), into a
// PDF file, or into an image. Every route paints through ReportPage::paint, so the preview,
// the paper and the PDF show the same page.
//
// `printedAt` is the moment the date-time fields show; it defaults to the time of the call.

#include "base/regularfile.h"
#include "report/reportpage.h"

#include <QDateTime>
#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace zorvan {

struct OutputResult
{
    bool ok = true;
    QString message; // for the user, when !ok
    QString reason;  // when a file could not be written: why, in the system's words if it gave any
};

// "Cannot create file %s" with the file name, for every output that cannot be written,
// followed by ": " and `reason` when there is one ("No space left on device").
QString cannotCreateFileMessage(const QString &fileName, const QString &reason = {});

// The result of writing `fileName` that failed as `written` says.
OutputResult writeFailure(const QString &fileName, const FileWrite &written);

// Paints the page with the painter's origin at the top-left corner of the printable area, in
// the device units of the painter's device.
void paintReportPage(QPainter &painter, const ReportPage &page, const QDateTime &printedAt);

// Gives the device the page's paper, orientation and margins and paints the page on it,
// followed by the further pages that its tables' left-over rows need. Fails when the device
// cannot be painted on.
OutputResult printReportPage(QPagedPaintDevice &device, const ReportPage &page,
                             const QDateTime &printedAt = QDateTime::currentDateTime());

// Writes the page (and its further pages) as a PDF file. The file is replaced only when the whole document
// has been written; on failure an existing file stays as it was.
OutputResult writeReportPdf(const ReportPage &page, const QString &fileName,
                            const QDateTime &printedAt = QDateTime::currentDateTime());

// The whole paper at `dpi` dots per inch, white, with the page painted on it; a `sheet` above
// 0 gives that further page (a null image when there is no such page).
QImage renderReportPage(const ReportPage &page, int dpi,
                        const QDateTime &printedAt = QDateTime::currentDateTime(), int sheet = 0);

} // namespace zorvan
