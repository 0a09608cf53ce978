#pragma once

#include "data/localization/LocalizationService.h"

namespace app {

/// An address from the table of texts. That table allows no empty text, so "none" stands for an address that this
/// edition of the game does not have.
inline std::optional<std::string> FindPublisherAddress(std::string_view key) {
    std::string address = data::LocalizationService::Localize(key);
    return address == "none" ? std::nullopt : std::optional(std::move(address));
}

} // namespace app
