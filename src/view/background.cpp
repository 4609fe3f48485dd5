#include "view/background.h"

#include "app/dialogs/dialogs.h"
#include "chart/chartwidget.h"
#include "format/regularfile.h"
#include "hrm/commands/ids.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace zorvan {

namespace {

// The kinds of picture accepted as Qt names them when it reads the content.
// EMF and WMF are listed in the filter too but have no reader here.
const char *const kPictureFormats[] = {"bmp", "ico", "jpeg", "jpg", "png"};

// No picture file larger than this is read into memory.
constexpr qint64 kMaxPictureFileSize = qint64(256) << 20;
// Qt's own limit for a decoded picture, in megabytes.
constexpr int kAllocationLimitMb = 256;

QString pictureError(const QString &fileName, const QString &reason)
{
    QString text = inLanguage(QStringLiteral("Billedet kunne ikke indlæses:\n"),
                              QStringLiteral("The picture could not be loaded:\n")) +
                   QDir::toNativeSeparators(fileName);
    if (!reason.isEmpty())
        text += u'\n' + reason;
    return text;
}

QString readFailure(const RegularFileRead &read)
{
    switch (read.status) {
    case RegularFileRead::Status::Missing:
        return inLanguage(QStringLiteral("Filen findes ikke."), QStringLiteral("The file does not exist."));
    case RegularFileRead::Status::Folder:
        return inLanguage(QStringLiteral("Det er en mappe."), QStringLiteral("It is a folder."));
    case RegularFileRead::Status::Special:
        return inLanguage(QStringLiteral("Det er ikke en almindelig fil."), QStringLiteral("It is not a regular file."));
    case RegularFileRead::Status::TooLarge:
        return inLanguage(QStringLiteral("Filen er for stor."), QStringLiteral("The file is too large."));
    case RegularFileRead::Status::Failed:
    case RegularFileRead::Status::Read:
        break;
    }
    return read.reason;
}

} // namespace

PictureLoad loadBackgroundPicture(const QString &fileName)
{
    PictureLoad result;
    const RegularFileRead read = readRegularFile(fileName, kMaxPictureFileSize);
    if (!read.isRead()) {
        result.error = pictureError(fileName, readFailure(read));
        return result;
    }
    QBuffer buffer;
    buffer.setData(read.bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    const bool allowed = std::find_if(std::begin(kPictureFormats), std::end(kPictureFormats), [&](const char *f) {
                             return format == f;
                         }) != std::end(kPictureFormats);
    if (!allowed) {
        result.error = pictureError(fileName, inLanguage(QStringLiteral("Filen er ikke et BMP-, ICO-, JPEG- eller PNG-billede."),
                                                         QStringLiteral("The file is not a BMP, ICO, JPEG or PNG picture.")));
        return result;
    }
    buffer.seek(0);
    // The decoder is the one the content named, and no other.
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kAllocationLimitMb);
    result.picture = reader.read();
    if (result.picture.isNull())
        result.error = pictureError(fileName, reader.errorString());
    return result;
}

QString pictureDialogFilter()
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char *suffix : {"bmp", "ico", "jpg", "jpeg", "png", "emf", "wmf"})
        if (readable.contains(QByteArray(suffix)))
            patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return QStringLiteral("Alle (") + patterns.join(u' ') + u')';
}

void SpeedButton11Click(const ViewControls &c, QString &pictureFileName)
{
    if (!c.SpeedButton11->isChecked())
        return;
    FileDialogRequest request;
    request.title =
        inLanguage(QStringLiteral("Baggrundsbillede til grafikken"), QStringLiteral("Background Bitmap"));
    request.fileName = pictureFileName;
    if (!pictureFileName.isEmpty())
        request.directory = QFileInfo(pictureFileName).absolutePath();
    request.filter = pictureDialogFilter();
    const std::optional<QString> chosen = dialogs().openPictureFileName(c.form, request);
    if (!chosen) {
        c.Chart1->clearBackgroundImage();
        pictureFileName.clear();
        return;
    }
    pictureFileName = *chosen;
    const PictureLoad load = loadBackgroundPicture(*chosen);
    if (load.picture.isNull()) {
        dialogs().message(c.form, load.error);
        return;
    }
    c.Chart1->setBackgroundImage(load.picture);
}

void ComboBox4Change(const ViewControls &c)
{
    const PicturePlacement placements[] = {PicturePlacement::Center, PicturePlacement::Stretch,
                                           PicturePlacement::Tile};
    const int index = c.ComboBox4->currentIndex();
    if (index < 0 || index >= int(std::size(placements)))
        return;
    c.Chart1->setBackgroundPlacement(placements[index]);
}

} // namespace zorvan
