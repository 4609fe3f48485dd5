#include "formats/activityread.h"

#include "formats/fileformat.h"
#include "formats/fit/fitreader.h"
#include "formats/gpx/gpxreader.h"
#include "formats/tcx/tcxreader.h"

namespace zorvan {

ActivityRead readActivity(const QByteArray &bytes)
{
    switch (recognizeFormat(bytes)) {
    case SourceFormat::Fit:
        return readFit(reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size())).read;
    case SourceFormat::Tcx:
        return readTcx(bytes);
    case SourceFormat::Gpx:
        return readGpx(bytes);
    case SourceFormat::Hrm:
    case SourceFormat::Unknown:
        break;
    }
    ActivityRead unknown;
    unknown.error = ActivityReadError::UnknownFormat;
    return unknown;
}

} // namespace zorvan
