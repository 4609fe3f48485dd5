#include "formats/hrm/workoutfile.h"

#include "base/widetext.h"

#include <cerrno>

namespace zorvan {

namespace {

FileFailure systemFailure(const QString &reason)
{
    return {FileFailure::Kind::System, reason};
}

} // namespace

ReadResult readWorkoutFile(const QString &path)
{
    ReadResult result;
    RegularFileRead read = readRegularFile(path, MaxWorkoutFileBytes);
    switch (read.status) {
    case RegularFileRead::Status::Read:
        // HRM files are 8-bit text: read as such, UTF-16 would be noise without a sample.
        if (const WideText wide = wideTextOf(read.bytes); wide != WideText::None) {
            result.failure = FileFailure{
                wide == WideText::Utf16 ? FileFailure::Kind::Utf16Text : FileFailure::Kind::Utf32Text, {}};
            break;
        }
        result.bytes = std::move(read.bytes);
        result.stamp = read.stamp;
        break;
    case RegularFileRead::Status::Folder:
    case RegularFileRead::Status::Special:
        result.failure = FileFailure{FileFailure::Kind::NotRegular, {}};
        break;
    case RegularFileRead::Status::TooLarge:
        result.failure = FileFailure{FileFailure::Kind::TooLarge, {}};
        break;
    case RegularFileRead::Status::Missing:
        result.failure = systemFailure(read.reason.isEmpty() ? qt_error_string(ENOENT) : read.reason);
        break;
    case RegularFileRead::Status::Failed:
        result.failure = systemFailure(read.reason);
        break;
    }
    return result;
}

WriteResult writeWorkoutFile(const QString &path, const QByteArray &bytes)
{
    WriteResult result;
    const FileWrite written = writeFileAtomically(path, bytes);
    switch (written.status) {
    case FileWrite::Status::Written:
        result.stamp = written.stamp;
        break;
    case FileWrite::Status::NotRegular:
        result.failure = FileFailure{FileFailure::Kind::NotRegular, {}};
        break;
    case FileWrite::Status::Failed:
        result.failure = systemFailure(written.reason);
        break;
    }
    return result;
}

} // namespace zorvan
