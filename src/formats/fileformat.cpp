#include "formats/fileformat.h"

#include <QXmlStreamReader>

#include <cstring>

namespace zorvan {

bool hasFitSignature(const char *data, qsizetype size)
{
    return size >= 12 && static_cast<unsigned char>(data[0]) >= 12 && std::memcmp(data + 8, ".FIT", 4) == 0;
}

namespace {

// The local name of the first element, or empty when the bytes are not XML
// up to their first element. Only the prolog is read.
QStringView rootElementName(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return xml.name();
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Characters: // white space before the root
            continue;
        default:
            return {};
        }
    }
    return {};
}

} // namespace

SourceFormat recognizeFormat(const QByteArray &bytes)
{
    if (hasFitSignature(bytes.constData(), bytes.size()))
        return SourceFormat::Fit;
    // XML may start with a byte-order mark, blanks or a declaration; anything
    // else at the first non-blank byte is not XML and is left alone unparsed.
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (i >= bytes.size() || bytes[i] != '<')
        return SourceFormat::Unknown;
    QXmlStreamReader xml(bytes);
    const QStringView root = rootElementName(xml);
    if (root == u"TrainingCenterDatabase")
        return SourceFormat::Tcx;
    if (root == u"gpx")
        return SourceFormat::Gpx;
    return SourceFormat::Unknown;
}

} // namespace zorvan
