/*
 * Collects a key and parameters, and writes the localized result to the label when Localize is
 * called. Both are kept afterwards, so a later call or the next enabling uses them again.
 */
#include "data/localization/TextWrapper.h"

#include "data/localization/LocalizationService.h"

namespace data {

REGISTER_COMPONENT(TextWrapper)

TextWrapper& TextWrapper::SetKey(std::string locKey) {
    Key = std::move(locKey);
    return *this;
}

TextWrapper& TextWrapper::SetParameter(const std::string& parameterKey, std::string value) {
    _parameters.Set(parameterKey, std::move(value));
    return *this;
}

TextWrapper& TextWrapper::SetParameter(std::string value) {
    return SetParameter(LocalizationService::ValueMarker, std::move(value));
}

TextWrapper& TextWrapper::SetParameter(int value) {
    return SetParameter(std::to_string(value));
}

void TextWrapper::Localize() {
    // An empty key is logged but does not stop the call: it passes through unchanged and leaves
    // the label empty.
    if (!HasKey())
        Log::Error("Localization key is empty ({0})", Object().Path());
    SetText(LocalizationService::Localize(Key, Replacers(_parameters.begin(), _parameters.end())));
}

void TextWrapper::Localize(std::string locKey) {
    SetKey(std::move(locKey)).Localize();
}

void TextWrapper::SetText(std::string text) {
    Text->SetText(std::move(text));
}

void TextWrapper::SetActive(bool isActive) {
    Object().SetActive(isActive);
}

void TextWrapper::OnEnable() {
    // This also replaces a text shown through SetText, since that call leaves the key in place.
    if (LocalizeOnEnable && HasKey())
        Localize();
}

} // namespace data
