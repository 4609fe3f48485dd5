#include "settings/settingsstore.h"

#include <limits>

namespace zorvan {

std::optional<qint32> parseStoredInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

std::optional<qint32> SettingsStore::readInteger(const QString &name) const
{
    const std::optional<QString> text = readText(name);
    if (!text)
        return std::nullopt;
    return parseStoredInteger(*text);
}

std::optional<bool> SettingsStore::readBoolean(const QString &name) const
{
    const std::optional<qint32> value = readInteger(name);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

bool SettingsStore::writeInteger(const QString &name, qint32 value)
{
    return writeText(name, QString::number(value));
}

bool SettingsStore::writeBoolean(const QString &name, bool value)
{
    return writeInteger(name, value ? 1 : 0);
}

bool SettingsStore::isValidName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'[') || name.startsWith(u';') || name.startsWith(u'#') || name.front().isSpace() || name.back().isSpace())
        return false;
    for (QChar c : name) {
        if (c == u'=' || c == u'\n' || c == u'\r')
            return false;
    }
    return true;
}

} // namespace zorvan
