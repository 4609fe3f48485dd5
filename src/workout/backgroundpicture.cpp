/*
 * Turns a picture file into a decoded image or a reason for failure, and words that reason for the
 * user. The file is read into memory once, within a size limit; the kind is then detected from
 * those bytes and the same bytes are decoded. The failure kind travels in PictureLoad, so loading
 * needs no translated text and the message can be built later. The dialog filter is worked out
 * separately, from the image readers that Qt reports.
 */
#include "workout/backgroundpicture.h"

#include "base/regularfile.h"

#include <QCoreApplication>

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace zorvan {

namespace {

// The kinds of picture accepted as Qt names them when it reads the content.
// EMF and WMF are listed in the filter too but have no reader here.
const char *const kPictureFormats[] = {"bmp", "ico", "jpeg", "jpg", "png"};

// Leaves the picture null, which goes with every failure returned from here.
PictureLoad failed(PictureLoad::Failure failure, const QString &reason = {})
{
    PictureLoad load;
    load.failure = failure;
    load.reason = reason;
    return load;
}

} // namespace

PictureLoad loadBackgroundPicture(const QString &fileName, const PictureLimits &limits)
{
    using Failure = PictureLoad::Failure;
    const RegularFileRead read = readRegularFile(fileName, limits.fileBytes);
    switch (read.status) {
    case RegularFileRead::Status::Read: break;
    case RegularFileRead::Status::Missing: return failed(Failure::Missing);
    case RegularFileRead::Status::Folder: return failed(Failure::Folder);
    case RegularFileRead::Status::Special: return failed(Failure::NotARegularFile);
    case RegularFileRead::Status::TooLarge: return failed(Failure::TooLarge);
    case RegularFileRead::Status::Failed: return failed(Failure::Unreadable, read.reason);
    }
    QBuffer buffer;
    buffer.setData(read.bytes);
    buffer.open(QIODevice::ReadOnly);
    // Detection works on the content, so a PNG named photo.jpg counts as "png". Unrecognised
    // content gives an empty format, which matches no entry and is refused.
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    const bool allowed = std::find_if(std::begin(kPictureFormats), std::end(kPictureFormats), [&](const char *f) {
                             return format == f;
                         }) != std::end(kPictureFormats);
    if (!allowed)
        return failed(Failure::NotAllowedKind);
    // The decoder has to start at the first byte, wherever detection left the buffer.
    buffer.seek(0);
    // The decoder is the one the content named, and no other.
    QImageReader reader(&buffer, format);
    // With detection left on, Qt could fall back to another decoder when the named one does not
    // accept the data, which would bypass the list of kinds above.
    reader.setDecideFormatFromContent(false);
    // The limit is in megabytes and is a static setting of QImageReader, so it holds for other
    // readers in the process too, not just this one.
    reader.setAllocationLimit(limits.decodedMegabytes);
    PictureLoad load;
    load.picture = reader.read();
    if (load.picture.isNull())
        return failed(Failure::Unreadable, reader.errorString());
    return load;
}

QString pictureLoadMessage(const QString &fileName, const PictureLoad &load)
{
    using Failure = PictureLoad::Failure;
    QString reason;
    switch (load.failure) {
    case Failure::None:
        return {};
    case Failure::Missing:
        reason = QCoreApplication::translate("Backgroundpicture", "The file does not exist.");
        break;
    case Failure::Folder:
        reason = QCoreApplication::translate("Backgroundpicture", "It is a folder.");
        break;
    case Failure::NotARegularFile:
        reason = QCoreApplication::translate("Backgroundpicture", "It is not a regular file.");
        break;
    case Failure::TooLarge:
        reason = QCoreApplication::translate("Backgroundpicture", "The file is too large.");
        break;
    case Failure::NotAllowedKind:
        reason = QCoreApplication::translate("Backgroundpicture", "The file is not a BMP, ICO, JPEG or PNG picture.");
        break;
    case Failure::Unreadable:
        reason = load.reason;
        break;
    }
    QString text = QCoreApplication::translate("Backgroundpicture", "The picture could not be loaded:\n") +
                   QDir::toNativeSeparators(fileName);
    // An Unreadable failure may carry no words; the message then ends with the path instead of an
    // empty line.
    if (!reason.isEmpty())
        text += u'\n' + reason;
    return text;
}

QString pictureDialogFilter()
{
    // Suffixes without an installed reader are left out. With readers for bmp and png alone the
    // result is "All pictures (*.bmp *.png)", with the first part translated.
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char *suffix : {"bmp", "ico", "jpg", "jpeg", "png", "emf", "wmf"})
        if (readable.contains(QByteArray(suffix)))
            patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return QCoreApplication::translate("Backgroundpicture", "All pictures") + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

} // namespace zorvan
