#pragma once

#include <QStringView>

#include <optional>

// The values of the XML workout formats (TCX, GPX) as numbers.
namespace zorvan {

// An ISO 8601 date and time ("2009-12-09T06:54:26Z", with fractions of a
// second and a zone offset or none, which counts as UTC) in seconds since
// 1970-01-01T00:00:00Z.
std::optional<double> isoTimeToUnixSeconds(QStringView text);

// A decimal number in the C locale, blanks around it allowed.
std::optional<double> xmlNumber(QStringView text);

} // namespace zorvan
