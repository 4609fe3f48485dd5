#include "app/settings/memorysettingsstore.h"

namespace zorvan {

bool MemorySettingsStore::open(const QString &keyPath, OpenMode mode)
{
    m_open = false;
    if (m_openFails || (mode == OpenMode::ExistingOnly && !hasKey(keyPath))) {
        m_error = QStringLiteral("The key %1 cannot be opened.").arg(keyPath);
        return false;
    }
    m_pending = m_stored;
    m_keyPath = keyPath;
    m_writable = mode == OpenMode::CreateIfMissing;
    if (m_writable)
        m_pending.findOrCreate(keyPath);
    m_open = true;
    return true;
}

std::optional<QString> MemorySettingsStore::readText(const QString &name) const
{
    if (!m_open)
        return std::nullopt;
    const SettingsValues *values = m_pending.find(m_keyPath);
    const std::optional<QString> text = values ? values->value(name) : std::nullopt;
    return text ? *text : QString();
}

bool MemorySettingsStore::writeText(const QString &name, const QString &value)
{
    if (!m_open || !m_writable || !isValidName(name))
        return false;
    if (!m_failingWrite.isEmpty() && name.compare(m_failingWrite, Qt::CaseInsensitive) == 0) {
        m_error = QStringLiteral("The value %1 cannot be written.").arg(name);
        return false;
    }
    m_pending.findOrCreate(m_keyPath).set(name, value);
    return true;
}

bool MemorySettingsStore::close()
{
    if (!m_open)
        return false;
    m_open = false;
    if (!m_writable)
        return true;
    if (m_closeFails) {
        m_error = QStringLiteral("The key %1 cannot be written.").arg(m_keyPath);
        return false;
    }
    m_stored = m_pending;
    return true;
}

void MemorySettingsStore::discard()
{
    m_open = false;
}

void MemorySettingsStore::setValue(const QString &keyPath, const QString &name, const QString &value)
{
    m_stored.findOrCreate(keyPath).set(name, value);
}

void MemorySettingsStore::removeValue(const QString &keyPath, const QString &name)
{
    m_stored.findOrCreate(keyPath).remove(name);
}

std::optional<QString> MemorySettingsStore::value(const QString &keyPath, const QString &name) const
{
    const SettingsValues *values = m_stored.find(keyPath);
    return values ? values->value(name) : std::nullopt;
}

} // namespace zorvan
