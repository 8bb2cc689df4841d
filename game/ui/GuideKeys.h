#pragma once
// The names the tutorial's lines give the player's controls, in the scheme
// he plays now: a key in the keyboard scheme, a button's label in the touch
// scheme. Lines name a control in braces ("Sprint with {Run}"), and Fill
// puts the names in when the line is shown, so a rebound key or a switched
// scheme shows in the next dialogue without touching the texts.
//
// Name is the one place that knows where the names come from; when the
// controls become named actions, only it changes.
#include <string>
#include <string_view>

struct GuideKeys {
  // "Run" -> "Left Shift" (keyboard) or "the Run button" (touch).
  // A name nobody knows comes back as it was.
  static std::string Name(std::string_view control);
  // Every "{Control}" in line replaced by Name(Control); an unclosed brace
  // and what follows stay as written.
  static std::string Fill(std::string_view line);
};
