#pragma once

#include "framework/Prelude.h"

namespace data {

class HardLocalizationsConfig;
class LocalizationsConfig;
struct LocalizationData;

/// Pairs of a marker, such as "%val%", and the text that takes its place. They are applied in order.
using Replacers = std::vector<std::pair<std::string, std::string>>;

/// Turns a key, a text that begins with "#", into the text that the player reads. Other texts pass unchanged.
/// A missing key is logged and comes back in magenta.
class LocalizationService {
public:
    static constexpr const char* ValueMarker = "%val%";

    INJECT(LocalizationService(HardLocalizationsConfig& hardLoc, LocalizationsConfig& config));

    /// Chooses the service behind the static lookups and every `TextWrapper`.
    static void SetInstance(LocalizationService& instance);

    static bool IsLocalizationKey(std::string_view key) { return key.starts_with('#'); }
    static std::string Localize(std::string_view key, const Replacers& replacers = {});
    static std::string Localize(std::string_view key, const std::string& valReplacer);
    static std::string Localize(std::string_view key, int valReplacer);

    /// The two largest units of a duration, such as "1d 3h" or "59m 5s".
    static std::string GetTimeSpanString(TimeSpan span);

    std::string LocalizeKey(std::string_view key, const Replacers& replacers = {}) const;
    /// The text as the table has it; none when it is missing or empty.
    std::optional<std::string> TryGetLocalization(std::string_view key) const;

private:
    /// Picks the singular or the plural of each choice in the text by the count of its marker.
    static std::string ChooseCountForms(std::string_view text, const Replacers& replacers);
    const LocalizationData* TryGetLocalizationData(const std::string& key) const;

    HardLocalizationsConfig& _hardLoc;
    LocalizationsConfig& _config;
};

} // namespace data
