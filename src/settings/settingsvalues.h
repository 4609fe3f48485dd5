#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The values of the keys of a store, in the order they were first written, with
// names and key paths that match without regard to case. Shared by the INI and
// the in-memory store.
namespace zorvan {

class SettingsValues
{
public:
    using Entry = std::pair<QString, QString>; // name as last written, value

    std::optional<QString> value(const QString &name) const;
    // Replaces a value of the same name (any case) in place, else appends.
    void set(const QString &name, const QString &value);
    // Adds a value unless one of that name exists (reading a file: the first wins).
    void add(const QString &name, const QString &value);
    bool remove(const QString &name);
    const QList<Entry> &entries() const { return m_entries; }

private:
    qsizetype indexOf(const QString &name) const;

    QList<Entry> m_entries;
};

// The keys of a store by path ("software/kestrom/HRM/1.0/generel").
class SettingsKeys
{
public:
    using Key = std::pair<QString, SettingsValues>;

    // "\software\kestrom\" and "software/kestrom" are the same path.
    static QString normalizedPath(const QString &keyPath);

    const SettingsValues *find(const QString &keyPath) const;
    SettingsValues &findOrCreate(const QString &keyPath);
    const QList<Key> &keys() const { return m_keys; }

private:
    qsizetype indexOf(const QString &keyPath) const;

    QList<Key> m_keys;
};

} // namespace zorvan
