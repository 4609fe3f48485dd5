// The preferences reader on arbitrary file bytes: an INI text reads back byte
// for byte, every restored value lies in its range, and what is saved from it
// restores to the same values.
#include "settings/controlranges.h"
#include "settings/inidocument.h"
#include "settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// A store over one document in memory, the way the INI store uses it.
class DocumentStore : public zorvan::SettingsStore
{
public:
    explicit DocumentStore(zorvan::IniDocument &document) : m_document(document) {}

    bool open(const QString &keyPath, OpenMode mode) override
    {
        if (mode == OpenMode::ExistingOnly && !m_document.hasGroup(keyPath))
            return false;
        m_document.addGroup(keyPath);
        m_keyPath = keyPath;
        return true;
    }
    std::optional<QString> readText(const QString &name) const override
    {
        return m_document.value(m_keyPath, name).value_or(QString());
    }
    bool writeText(const QString &name, const QString &value) override
    {
        if (!isValidName(name))
            return false;
        m_document.setValue(m_keyPath, name, value);
        return true;
    }
    bool close() override { return true; }
    void discard() override {}
    zorvan::StoreProblem problem() const override { return {}; }

private:
    zorvan::IniDocument &m_document;
    QString m_keyPath;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!zorvan::IniDocument::isText(bytes))
        return 0;
    zorvan::IniDocument document(bytes);
    check(document.bytes() == bytes);

    DocumentStore store(document);
    const auto anyPicture = [](const QString &) { return true; };
    const zorvan::RestoredSettings restored = zorvan::LoadSettings(store, anyPicture);
    const zorvan::Settings &s = restored.settings;
    // A language is stored by its number (Danish, English, German) or by its catalogue's code.
    check(zorvan::ControlRanges::LanguageNumber.contains(s.language) ||
          zorvan::ControlRanges::CatalogueCodeNumber.contains(s.language));
    check(s.dataPerPoint >= 1 && s.dataPerPoint <= 1000 && restored.dataPerPoint == s.dataPerPoint);
    for (const int band : {s.cadenceBandLower, s.cadenceBandUpper, s.speedBandLower, s.speedBandUpper})
        check(band >= 0 && band <= 250);
    check(s.picturePlacement >= -1 && s.picturePlacement <= 2);

    check(zorvan::SaveSettings(store, s).status == zorvan::SaveResult::Status::Saved);
    const QByteArray saved = document.bytes();
    check(zorvan::IniDocument::isText(saved));
    zorvan::IniDocument again(saved);
    DocumentStore reread(again);
    const zorvan::RestoredSettings second = zorvan::LoadSettings(reread, anyPicture);
    check(second.isEverythingRestored());
    // A band limit that is 0 reads as 80 (lower) or 100 (upper) the next time.
    zorvan::Settings expected = s;
    for (auto [limit, replacement] : {std::pair{&zorvan::Settings::cadenceBandLower, 80},
                                      std::pair{&zorvan::Settings::cadenceBandUpper, 100},
                                      std::pair{&zorvan::Settings::speedBandLower, 80},
                                      std::pair{&zorvan::Settings::speedBandUpper, 100}}) {
        if (expected.*limit == 0)
            expected.*limit = replacement;
    }
    check(second.settings == expected);
    return 0;
}
