#include "app/settings/inisettingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zorvan {

namespace {

QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[i + 1];
        if (next == u'\\')
            out += u'\\';
        else if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else {
            out += c;
            continue;
        }
        ++i;
    }
    return out;
}

} // namespace

IniSettingsStore::IniSettingsStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString IniSettingsStore::defaultFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a configuration folder there is no store, rather than a file
    // below the file system's root.
    if (config.isEmpty())
        return {};
    return config + QStringLiteral("/kestrom/HRM.ini");
}

QByteArray IniSettingsStore::serialize(const SettingsKeys &keys)
{
    QString text;
    for (const SettingsKeys::Key &key : keys.keys()) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + key.first + QLatin1String("]\n");
        for (const SettingsValues::Entry &entry : key.second.entries())
            text += entry.first + u'=' + escaped(entry.second) + u'\n';
    }
    return text.toUtf8();
}

SettingsKeys IniSettingsStore::parse(const QByteArray &bytes)
{
    SettingsKeys keys;
    SettingsValues *values = nullptr;
    const QString text = QString::fromUtf8(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            values = &keys.findOrCreate(trimmed.mid(1, trimmed.size() - 2).toString());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!values || equals <= 0)
            continue;
        const QString name = line.left(equals).trimmed().toString();
        if (!name.isEmpty())
            values->add(name, unescaped(line.mid(equals + 1)));
    }
    return keys;
}

bool IniSettingsStore::open(const QString &keyPath, OpenMode mode)
{
    m_open = false;
    m_keys = SettingsKeys();
    if (m_filePath.isEmpty()) {
        m_error = QStringLiteral("There is no folder for the settings.");
        return false;
    }
    const QFileInfo info(m_filePath);
    if (mode == OpenMode::CreateIfMissing && !QDir().mkpath(info.absolutePath())) {
        m_error = QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    // A folder where the file should be holds no values; writing will then fail
    // at close() and be reported.
    if (info.exists() && !info.isDir()) {
        QFile file(m_filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("Cannot read %1: %2")
                          .arg(QDir::toNativeSeparators(m_filePath), file.errorString());
            return false;
        }
        m_keys = parse(file.readAll());
    }
    if (mode == OpenMode::ExistingOnly && !m_keys.find(keyPath)) {
        m_error = QStringLiteral("No settings in %1.").arg(QDir::toNativeSeparators(m_filePath));
        return false;
    }
    if (mode == OpenMode::CreateIfMissing)
        m_keys.findOrCreate(keyPath);
    m_keyPath = keyPath;
    m_writable = mode == OpenMode::CreateIfMissing;
    m_open = true;
    return true;
}

std::optional<QString> IniSettingsStore::readText(const QString &name) const
{
    if (!m_open)
        return std::nullopt;
    const SettingsValues *values = m_keys.find(m_keyPath);
    const std::optional<QString> text = values ? values->value(name) : std::nullopt;
    return text ? *text : QString();
}

bool IniSettingsStore::writeText(const QString &name, const QString &value)
{
    if (!m_open || !m_writable || !isValidName(name))
        return false;
    m_keys.findOrCreate(m_keyPath).set(name, value);
    return true;
}

bool IniSettingsStore::close()
{
    if (!m_open)
        return false;
    m_open = false;
    if (!m_writable)
        return true;
    QSaveFile file(m_filePath);
    const QByteArray text = serialize(m_keys);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(m_filePath), file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

void IniSettingsStore::discard()
{
    m_open = false;
}

} // namespace zorvan
