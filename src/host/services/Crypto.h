#pragma once

#include <optional>
#include <string>

/// Thin wrappers of libsodium. Everything that they return or take as a key is hexadecimal text.
namespace host::crypto {

std::string RandomHex(size_t bytes);
/// A 128-bit digest, fit for a file name.
std::string Digest(std::string_view text);

std::string NewKey();
bool IsKey(std::string_view key);
std::string Seal(std::string_view text, std::string_view key);
/// None when the text was changed or sealed with another key.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

} // namespace host::crypto
