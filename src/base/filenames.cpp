#include "base/filenames.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvan {

namespace {

constexpr char16_t RawByteBase = 0xDC00;

bool isRawByteCharacter(QChar c)
{
    return c.unicode() >= RawByteBase + 0x80 && c.unicode() <= RawByteBase + 0xFF;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `bytes[i]`, or 0.
int sequenceLength(const QByteArray &bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED) // no surrogates
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > bytes.size() || at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (!isContinuation(at(i + k)))
            return 0;
    }
    return length;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray baseOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString descriptorPath(int descriptor)
{
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

} // namespace

QString decodeFileName(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = sequenceLength(bytes, i);
        if (length == 0) {
            name.append(QChar(char16_t(RawByteBase + static_cast<unsigned char>(bytes[i]))));
            ++i;
        } else {
            name.append(QString::fromUtf8(bytes.constData() + i, length));
            i += length;
        }
    }
    return name;
}

QByteArray encodeFileName(const QString &name)
{
    if (!hasRawBytes(name))
        return name.toUtf8();
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isRawByteCharacter(name[i]))
            continue;
        bytes.append(QStringView(name).mid(start, i - start).toUtf8());
        bytes.append(char(name[i].unicode() - RawByteBase));
        start = i + 1;
    }
    bytes.append(QStringView(name).mid(start).toUtf8());
    return bytes;
}

bool hasRawBytes(const QString &name)
{
    return std::any_of(name.begin(), name.end(), isRawByteCharacter);
}

std::optional<char> rawByte(QChar c)
{
    if (!isRawByteCharacter(c))
        return std::nullopt;
    return char(c.unicode() - RawByteBase);
}

QString displayFileName(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown) {
        if (isRawByteCharacter(c))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

OutputTarget outputTarget(const QString &name)
{
    const QByteArray bytes = encodeFileName(name);
    struct stat link = {};
    if (::lstat(bytes.constData(), &link) != 0)
        return errno == ENOENT ? OutputTarget::New : OutputTarget::NotRegular;
    struct stat target = {};
    if (S_ISLNK(link.st_mode) && ::stat(bytes.constData(), &target) != 0)
        return OutputTarget::NotRegular;
    const mode_t mode = S_ISLNK(link.st_mode) ? target.st_mode : link.st_mode;
    return S_ISREG(mode) ? OutputTarget::Regular : OutputTarget::NotRegular;
}

QString absoluteFileName(const QString &name)
{
    if (name.isEmpty())
        return name;
    if (name.startsWith(u'/'))
        return QDir::cleanPath(name);
    QByteArray folder(4096, Qt::Uninitialized);
    while (::getcwd(folder.data(), std::size_t(folder.size())) == nullptr) {
        if (errno != ERANGE)
            return QDir::cleanPath(name);
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(std::strlen(folder.constData())));
    return QDir::cleanPath(decodeFileName(folder) + u'/' + name);
}

bool isRegularFile(const QString &name)
{
    struct stat info = {};
    return ::stat(encodeFileName(name).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<SymbolicLink> symbolicLinkAt(const QString &name)
{
    const QByteArray bytes = encodeFileName(name);
    struct stat link = {};
    if (::lstat(bytes.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return std::nullopt;
    SymbolicLink result;
    char *resolved = ::realpath(bytes.constData(), nullptr);
    struct stat target = {};
    if (resolved && ::stat(resolved, &target) == 0) {
        result.target = decodeFileName(QByteArray(resolved));
        result.leadsToRegularFile = S_ISREG(target.st_mode);
        result.isOwnedByUser = link.st_uid == ::geteuid() && target.st_uid == ::geteuid();
    } else {
        QByteArray named(4096, Qt::Uninitialized);
        const ssize_t length = ::readlink(bytes.constData(), named.data(), std::size_t(named.size()));
        result.target = decodeFileName(named.left(length > 0 ? qsizetype(length) : 0));
    }
    std::free(resolved);
    return result;
}

bool isSameFile(const QString &first, const QString &second)
{
    struct stat a = {}, b = {};
    return ::stat(encodeFileName(first).constData(), &a) == 0 &&
           ::stat(encodeFileName(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

FileNameBridge::~FileNameBridge()
{
    for (int descriptor : m_descriptors)
        ::close(descriptor);
}

std::optional<FileNameBridge::Output> FileNameBridge::writePath(const QString &name)
{
    if (!hasRawBytes(name))
        return Output{name, -1, {}, {}};
    const QByteArray bytes = encodeFileName(name);
    const int folder = ::open(folderOf(bytes).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return std::nullopt;
    m_descriptors.push_back(folder);
    // The writer picks the format by the suffix, so the file written keeps it.
    const QString suffix = QFileInfo(displayFileName(name)).suffix();
    Output output;
    output.folder = folder;
    output.finalName = baseOf(bytes);
    // The name is taken by making an empty file there, new: anything found at it,
    // a planted link included, makes the next name be tried, and no link can take
    // its place before the writer opens it.
    for (int n = 0;; ++n) {
        output.temporary = QStringLiteral(".zorvan-%1-%2.%3").arg(::getpid()).arg(n).arg(suffix).toUtf8();
        const int reserved = ::openat(folder, output.temporary.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (reserved >= 0) {
            ::close(reserved);
            break;
        }
        if (errno != EEXIST || n > 1000)
            return std::nullopt;
    }
    output.path = descriptorPath(folder) + QLatin1Char('/') + QString::fromUtf8(output.temporary);
    return output;
}

bool FileNameBridge::finishWrite(const Output &output, bool written)
{
    if (output.folder < 0)
        return written;
    if (written) {
        // The new file takes the permissions of the one it replaces.
        struct stat replaced = {};
        if (::fstatat(output.folder, output.finalName.constData(), &replaced, 0) == 0
            && ::fchmodat(output.folder, output.temporary.constData(), replaced.st_mode & 07777, 0) != 0) {
            // It keeps those of a new file, and the write still counts.
        }
        if (::renameat(output.folder, output.temporary.constData(), output.folder,
                       output.finalName.constData()) == 0)
            return true;
    }
    const int error = errno;
    ::unlinkat(output.folder, output.temporary.constData(), 0);
    errno = error;
    return false;
}

QString beatsFileName(const QString &hrmPath)
{
    QString base = hrmPath;
    if (base.endsWith(QStringLiteral(".hrm"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral(".rr.hrm");
}

} // namespace zorvan
