#pragma once
// Text a user typed, made safe to echo on a terminal: control bytes (an
// escape sequence, a bell, a stray carriage return) are written out as
// \n, \t, \r or \xNN instead of acting on the terminal. Everything else,
// UTF-8 included, stays as it is.
#include <string>
#include <string_view>

namespace engine {

std::string EscapeControl(std::string_view text);

}  // namespace engine
