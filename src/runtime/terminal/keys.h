#pragma once
// The keys the terminal gives, as the PC keyboard gave them to a program.
#include <cstdint>
#include <optional>

#include "runtime/platform.h"

namespace runtime::terminal {

// The key for what the curses key reader gave: `functionKey` when it gave a
// key code (arrows, function keys, keypad keys), otherwise `code` is the
// typed character. A character that code page 437 lacks is a key that gives
// no character (Extended 0); nothing for what is no key (a resize, a mouse).
std::optional<Key> KeyFor(bool functionKey, std::uint32_t code);

}  // namespace runtime::terminal
