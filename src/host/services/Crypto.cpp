/*
 * Makes random keys and digests, and seals text with a secret key so that any change to it is
 * noticed. Bytes stay inside; hexadecimal text goes in and out through ToHex and FromHex. A sealed
 * text carries its own nonce in front, so Unseal needs only the key.
 */
#include "host/services/Crypto.h"

#include "engine/core/Error.h"

#include <sodium.h>

namespace host::crypto {
namespace {

using Bytes = std::vector<unsigned char>;

// May run before every operation: libsodium returns 1 when it has already started, and only a
// negative result is a failure.
void Start() {
    if (sodium_init() < 0)
        engine::Fail("libsodium cannot start");
}

std::string ToHex(const Bytes& bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The extra one counts the string's own terminator, where libsodium writes its closing zero.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

/// Empty when the text is not hexadecimal.
Bytes FromHex(std::string_view hex) {
    // An odd digit at the end has no room here, so libsodium refuses the text.
    Bytes bytes(hex.size() / 2);
    if (bytes.empty() ||
        sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0)
        return {};
    return bytes;
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string RandomHex(size_t bytes) {
    Start();
    Bytes random(bytes);
    randombytes_buf(random.data(), random.size());
    return ToHex(random);
}

std::string Digest(std::string_view text) {
    Start();
    Bytes digest(crypto_generichash_BYTES_MIN);
    crypto_generichash(digest.data(), digest.size(), BytesOf(text), text.size(), nullptr, 0);
    return ToHex(digest);
}

std::string NewKey() {
    return RandomHex(crypto_secretbox_KEYBYTES);
}

bool IsKey(std::string_view key) {
    return FromHex(key).size() == crypto_secretbox_KEYBYTES;
}

std::string Seal(std::string_view text, std::string_view key) {
    Start();
    if (!IsKey(key))
        engine::Fail("Not a key");
    // Nonce, then tag, then the encrypted text: 24 + 16 + 5 bytes for "hello", or 90 hexadecimal
    // digits.
    Bytes sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size());
    // A nonce must not serve twice with one key, so each call draws a new one.
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(&sealed[crypto_secretbox_NONCEBYTES], BytesOf(text), text.size(), sealed.data(),
                          FromHex(key).data());
    return ToHex(sealed);
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
    Start();
    const Bytes bytes = FromHex(sealed);
    // Anything shorter would make the subtractions below wrap around. Exactly this length is an
    // empty text, which is returned as such and not as none.
    if (!IsKey(key) || bytes.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;

    const size_t boxSize = bytes.size() - crypto_secretbox_NONCEBYTES;
    std::string text(boxSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()), &bytes[crypto_secretbox_NONCEBYTES],
                                   boxSize, bytes.data(), FromHex(key).data()) != 0)
        return std::nullopt;
    return text;
}

} // namespace host::crypto
