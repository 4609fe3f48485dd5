#include "settings/settingsvalues.h"

namespace zorvan {

qsizetype SettingsValues::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> SettingsValues::value(const QString &name) const
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return std::nullopt;
    return m_entries[i].second;
}

void SettingsValues::set(const QString &name, const QString &value)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        m_entries.append({name, value});
    else
        m_entries[i] = {name, value};
}

void SettingsValues::add(const QString &name, const QString &value)
{
    if (indexOf(name) < 0)
        m_entries.append({name, value});
}

bool SettingsValues::remove(const QString &name)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return false;
    m_entries.removeAt(i);
    return true;
}

QString SettingsKeys::normalizedPath(const QString &keyPath)
{
    QString path = keyPath;
    path.replace(u'\\', u'/');
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

qsizetype SettingsKeys::indexOf(const QString &keyPath) const
{
    const QString path = normalizedPath(keyPath);
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i].first.compare(path, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const SettingsValues *SettingsKeys::find(const QString &keyPath) const
{
    const qsizetype i = indexOf(keyPath);
    return i < 0 ? nullptr : &m_keys[i].second;
}

SettingsValues &SettingsKeys::findOrCreate(const QString &keyPath)
{
    qsizetype i = indexOf(keyPath);
    if (i < 0) {
        m_keys.append({normalizedPath(keyPath), SettingsValues()});
        i = m_keys.size() - 1;
    }
    return m_keys[i].second;
}

} // namespace zorvan
