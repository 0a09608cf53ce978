#pragma once

#include "engine/input/Input.h"

namespace engine {

/// The key of a capital letter, 'A' to 'Z'. Its value is the letter's code, which lies above those of the named keys.
constexpr Key LetterKey(char letter) {
    return static_cast<Key>(letter);
}

constexpr bool IsLetterKey(Key key) {
    return key >= LetterKey('A') && key <= LetterKey('Z');
}

} // namespace engine
