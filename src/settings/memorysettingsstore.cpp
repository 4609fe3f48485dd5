/*
 * Keeps keys and their values in two copies, stored and pending, so that a session changes the
 * stored one only when it closes well. open() copies stored to pending, reads and writes work on
 * pending, and close() copies it back if the session was opened for writing. Switches make
 * opening, one named write or closing fail on demand.
 */
#include "settings/memorysettingsstore.h"

namespace zorvan {

bool MemorySettingsStore::open(const QString &keyPath, OpenMode mode)
{
    m_open = false;
    m_problem = {};
    if (m_openFails) {
        m_problem = {StoreProblem::Kind::CannotCreateFolder, keyPath, QStringLiteral("acted out")};
        return false;
    }
    // Asks the stored copy, since the pending one may still hold a key from a discarded session.
    if (mode == OpenMode::ExistingOnly && !hasKey(keyPath))
        return false;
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
    // A missing name or key reads as an empty string; nullopt is left for a closed store.
    return text ? *text : QString();
}

bool MemorySettingsStore::writeText(const QString &name, const QString &value)
{
    if (!m_open || !m_writable)
        return false;
    if (!isValidName(name)) {
        m_problem = {StoreProblem::Kind::ValueRefused, name, {}};
        return false;
    }
    if (!m_failingWrite.isEmpty() && name.compare(m_failingWrite, Qt::CaseInsensitive) == 0) {
        m_problem = {StoreProblem::Kind::ValueRefused, name, QStringLiteral("acted out")};
        return false;
    }
    m_pending.findOrCreate(m_keyPath).set(name, value);
    return true;
}

bool MemorySettingsStore::close()
{
    if (!m_open)
        return false;
    // Cleared ahead of the failure below, so a failed close() also ends the session and a retry
    // must open() and write again.
    m_open = false;
    if (!m_writable)
        return true;
    if (m_closeFails) {
        m_problem = {StoreProblem::Kind::CannotWrite, m_keyPath, QStringLiteral("acted out")};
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
    // Creates the key when it is missing, so hasKey() is true afterwards.
    m_stored.findOrCreate(keyPath).remove(name);
}

std::optional<QString> MemorySettingsStore::value(const QString &keyPath, const QString &name) const
{
    const SettingsValues *values = m_stored.find(keyPath);
    return values ? values->value(name) : std::nullopt;
}

} // namespace zorvan
