#pragma once

#include "settings/settingsstore.h"
#include "settings/settingsvalues.h"

// A store held in memory, for tests: it behaves like the INI store (pending
// writes kept only by close()) and can be told to fail, so that every failure
// path of loading and saving can be exercised without touching the disk.
namespace zorvan {

class MemorySettingsStore : public SettingsStore
{
public:
    bool open(const QString &keyPath, OpenMode mode) override;
    std::optional<QString> readText(const QString &name) const override;
    bool writeText(const QString &name, const QString &value) override;
    bool close() override;
    void discard() override;
    StoreProblem problem() const override { return m_problem; }

    // The stored (committed) state, for setting up and checking tests.
    void setValue(const QString &keyPath, const QString &name, const QString &value);
    void removeValue(const QString &keyPath, const QString &name);
    std::optional<QString> value(const QString &keyPath, const QString &name) const;
    bool hasKey(const QString &keyPath) const { return m_stored.find(keyPath) != nullptr; }
    const SettingsValues *key(const QString &keyPath) const { return m_stored.find(keyPath); }

    // Failures to act out.
    void setOpenFails(bool fails) { m_openFails = fails; }
    void setFailingWrite(const QString &name) { m_failingWrite = name; }
    void setCloseFails(bool fails) { m_closeFails = fails; }
    bool isOpen() const { return m_open; }

private:
    SettingsKeys m_stored;
    SettingsKeys m_pending;
    QString m_keyPath;
    bool m_open = false;
    bool m_writable = false;
    bool m_openFails = false;
    bool m_closeFails = false;
    QString m_failingWrite;
    StoreProblem m_problem;
};

} // namespace zorvan
