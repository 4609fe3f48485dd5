#include "base/memorylimit.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <limits>

#include <sys/resource.h>

namespace zorvan {

namespace {

// The value of `key` ("VmSize:", "MemAvailable:") in kB in a /proc text, in bytes.
std::optional<qint64> procValue(const QByteArray &text, const QByteArray &key)
{
    const qsizetype at = text.indexOf("\n" + key);
    const qsizetype from = at >= 0 ? at + 1 : (text.startsWith(key) ? 0 : -1);
    if (from < 0)
        return std::nullopt;
    const qsizetype end = text.indexOf('\n', from);
    QByteArray value = text.mid(from + key.size(), end < 0 ? -1 : end - from - key.size()).trimmed();
    if (value.endsWith(" kB"))
        value.chop(3);
    bool ok = false;
    const qint64 kilobytes = value.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(kilobytes * 1024) : std::nullopt;
}

QByteArray procText(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<qint64> limitOf(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())));
}

} // namespace

std::optional<qint64> addressSpaceLeft()
{
    const std::optional<qint64> limit = limitOf(RLIMIT_AS);
    if (!limit)
        return std::nullopt;
    return std::max<qint64>(0, *limit - procValue(procText("/proc/self/status"), "VmSize:").value_or(0));
}

std::optional<qint64> allocatableBytes()
{
    std::optional<qint64> least;
    const auto take = [&least](qint64 bytes) { least = std::max<qint64>(0, least ? std::min(*least, bytes) : bytes); };
    const QByteArray status = procText("/proc/self/status");
    if (const std::optional<qint64> limit = limitOf(RLIMIT_AS))
        take(*limit - procValue(status, "VmSize:").value_or(0));
    if (const std::optional<qint64> limit = limitOf(RLIMIT_DATA))
        take(*limit - procValue(status, "VmData:").value_or(0));
    const QByteArray memory = procText("/proc/meminfo");
    if (const std::optional<qint64> available = procValue(memory, "MemAvailable:"))
        take(*available + procValue(memory, "SwapFree:").value_or(0));
    return least;
}

} // namespace zorvan
