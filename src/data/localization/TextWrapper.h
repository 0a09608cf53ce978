#pragma once

#include "engine/canvas/Label.h"
#include "framework/Prelude.h"

namespace data {

/// Shows a localized key, with parameters, on a label. The setters chain, and change the label only on `Localize`.
class TextWrapper final : public Component {
public:
    static constexpr bool NeedsRect = true;

    bool HasKey() const { return !Key.empty(); }

    TextWrapper& SetKey(std::string locKey);
    TextWrapper& SetParameter(const std::string& parameterKey, std::string value);
    /// These two fill the marker "%val%".
    TextWrapper& SetParameter(std::string value);
    TextWrapper& SetParameter(int value);

    void Localize();
    void Localize(std::string locKey);
    /// Shows a text as it is, keeping the key.
    void SetText(std::string text);
    void SetActive(bool isActive);

    /// It has no effect while there is no key.
    bool LocalizeOnEnable = true;
    std::string Key;
    Ref<Label> Text;

private:
    void OnEnable() override;

    OrderedMap<std::string, std::string> _parameters;

    FIELDS(LocalizeOnEnable, Key, Text)
};

} // namespace data
