/*
 * Links the controls file with the live bindings in Input. Apply loads in one direction: it resets
 * Input to its defaults, then lays each file entry that reads correctly over them. Rebind,
 * ResetToDefaults and SetLook go the other way: they change Input first, then the Store functions
 * read the result back from Input and set it in the file while a ConfigFile::Edit is open. Use
 * replaces the one shared ConfigFile, and so decides where later changes go.
 */
#include "engine/input/Controls.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/DefaultActions.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace engine {
namespace {

constexpr const char* kKeys = "keys";
constexpr const char* kPad = "pad";
constexpr const char* kMouse = "mouse";

// Built on the first call, so it does not depend on the order in which static objects are
// initialized.
ConfigFile& File() {
  static ConfigFile file;
  return file;
}

// Trims blanks and drops empty parts: "V, , Mouse 0" gives two entries. Empty text gives an empty
// list, which Apply binds as no key at all.
std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t comma = text.find(',', pos);
    if (comma == std::string_view::npos) comma = text.size();
    std::string_view part = text.substr(pos, comma - pos);
    size_t b = part.find_first_not_of(" \t");
    size_t e = part.find_last_not_of(" \t");
    if (b != std::string_view::npos) out.emplace_back(part.substr(b, e - b + 1));
    pos = comma + 1;
  }
  return out;
}

bool IsMouseButton(std::string_view k) { return k == "Mouse 0" || k == "Mouse 1" || k == "Mouse 2"; }

// A keyboard key or mouse button as Input names it, from what a player may
// have typed ("left shift", "v").
std::optional<std::string> KeyboardControl(std::string_view name) {
  if (IsMouseButton(name)) return std::string(name);
  return CanonicalKeyName(name);
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

// Writes the form that Apply parses, such as "Shooting:Pad RT", or the bare control when the
// binding holds everywhere.
std::string PadValue(const std::vector<PadBinding>& pad) {
  std::vector<std::string> parts;
  for (const auto& p : pad) parts.push_back(p.situation.empty() ? p.control : p.situation + ":" + p.control);
  return Join(parts);
}

}  // namespace

const ConfigFile& Controls::file() { return File(); }

void Controls::UseDefaults() { Use(""); }

void Controls::Use(const std::string& path) {
  File() = ConfigFile(path);
  File().Load();
  Apply();
}

void Controls::Apply() {
  Input::ResetBindings();
  const ConfigFile& f = File();
  auto report = [&](const std::string& what) {
    Log::Warning(f.inMemory() ? std::string("controls") : f.path(), ": ", what, "; the default stays");
  };
  // Unknown names need their own pass, because the loop below walks the default actions and would
  // not come across them.
  for (const char* section : {kKeys, kPad})
    for (const std::string& name : f.Keys(section))
      if (!FindDefaultAction(name)) report("[" + std::string(section) + "] names no action \"" + name + "\"");

  for (const ActionDefault& a : DefaultActions()) {
    if (auto value = f.Get(kKeys, a.name)) {
      std::vector<std::string> keys;
      // One bad entry rejects the whole line: if "V, Foo" names an unknown key, V is not bound
      // either and the action keeps its default.
      bool ok = true;
      for (const std::string& k : SplitList(*value)) {
        auto control = KeyboardControl(k);
        if (!control) {
          report("[keys] " + a.name + ": no key is called \"" + k + "\"");
          ok = false;
          break;
        }
        keys.push_back(*control);
      }
      if (ok) Input::BindButton(a.name, keys);
    }
    if (auto value = f.Get(kPad, a.name)) {
      std::vector<PadBinding> pad;
      bool ok = true;
      for (const std::string& part : SplitList(*value)) {
        PadBinding binding;
        // "Shooting: Pad RT" splits into the situation "Shooting" and, once leading blanks are
        // removed, the control "Pad RT". Without a colon the situation stays empty.
        size_t colon = part.find(':');
        binding.control = colon == std::string::npos ? part : part.substr(colon + 1);
        if (colon != std::string::npos) binding.situation = part.substr(0, colon);
        // When nothing but blanks follows the colon, the search returns npos and erase clears the
        // string.
        binding.control.erase(0, binding.control.find_first_not_of(" \t"));
        if (!IsPadControl(binding.control)) {
          report("[pad] " + a.name + ": no pad control is called \"" + binding.control + "\"");
          ok = false;
          break;
        }
        pad.push_back(binding);
      }
      if (ok) Input::BindPad(a.name, pad);
    }
  }
  float sensitivity = f.GetFloat(kMouse, "sensitivity", 1.f);
  if (sensitivity < kMinSensitivity || sensitivity > kMaxSensitivity) {
    report("[mouse] sensitivity " + f.GetString(kMouse, "sensitivity", "") + " is outside 0.1 to 5");
    // An out-of-range value from the file falls back to 1, whereas SetLook clamps to the nearest
    // limit.
    sensitivity = 1.f;
  }
  Input::SetLookSettings(sensitivity, f.GetBool(kMouse, "invertY", false));
}

// Reads from Input rather than from the caller's text, so the file receives the bindings actually
// in force.
void Controls::StoreAction(const std::string& action) {
  File().Set(kKeys, action, Join(Input::ButtonKeys(action)));
  File().Set(kPad, action, PadValue(Input::PadBindings(action)));
}

void Controls::StoreLook() {
  File().SetFloat(kMouse, "sensitivity", Input::lookSensitivity());
  File().SetBool(kMouse, "invertY", Input::invertY());
}

// The control's name decides which half changes: a pad control leaves the keys alone, and a key or
// mouse button leaves the pad alone. An unknown name returns before Input or the file is touched.
bool Controls::Rebind(std::string_view action, std::string_view control) {
  const ActionDefault* def = FindDefaultAction(std::string(action));
  if (!def) return false;
  const std::string name(action);
  if (IsPadControl(std::string(control))) {
    std::vector<PadBinding> pad = Input::PadBindings(name);
    std::vector<PadBinding> next;
    if (pad.empty()) {
      // Nothing to replace: the action's own situations, else everywhere.
      if (def->situations.empty()) next.push_back({"", std::string(control)});
      for (const auto& s : def->situations) next.push_back({s, std::string(control)});
    } else {
      for (auto p : pad) {
        p.control = std::string(control);
        // Two controls in one situation become equal entries once both are replaced, so the second
        // is dropped.
        if (std::find(next.begin(), next.end(), p) == next.end()) next.push_back(p);
      }
    }
    Input::BindPad(name, next);
  } else {
    auto key = KeyboardControl(control);
    if (!key) return false;
    // Rebinding "V, Mouse 0" to B gives "B, Mouse 0": the old keyboard key goes and the mouse
    // button stays. Rebinding it to Mouse 1 leaves Mouse 1 alone.
    std::vector<std::string> keys = {*key};
    // The mouse buttons stay beside the new key (fire is also the left
    // button), unless the new binding is a mouse button itself.
    if (!IsMouseButton(*key))
      for (const auto& k : Input::ButtonKeys(name))
        if (IsMouseButton(k)) keys.push_back(k);
    Input::BindButton(name, keys);
  }
  ConfigFile::Edit edit(File());
  StoreAction(name);
  return true;
}

void Controls::ResetToDefaults() {
  // Must come before the loop, since StoreAction copies whatever Input holds at that moment. Every
  // default action is then written out explicitly.
  Input::ResetBindings();
  ConfigFile::Edit edit(File());
  for (const ActionDefault& a : DefaultActions()) StoreAction(a.name);
  StoreLook();
}

void Controls::SetLook(float sensitivity, bool invertY) {
  // A request for 100 is stored and applied as 5, so the value written here passes the range check
  // in Apply on the next load.
  sensitivity = std::clamp(sensitivity, kMinSensitivity, kMaxSensitivity);
  Input::SetLookSettings(sensitivity, invertY);
  ConfigFile::Edit edit(File());
  StoreLook();
}

std::string Controls::KeysText(std::string_view action) {
  std::string text = Join(Input::ButtonKeys(action));
  return text.empty() ? "-" : text;
}

std::string Controls::PadText(std::string_view action) {
  // One control per action in the default table; show each distinct one.
  std::vector<std::string> controls;
  // Controls keep the order of their bindings, and one used in several situations is listed where
  // it first appears.
  for (const auto& p : Input::PadBindings(action))
    if (std::find(controls.begin(), controls.end(), p.control) == controls.end())
      controls.push_back(p.control);
  std::string text = Join(controls);
  return text.empty() ? "-" : text;
}

}  // namespace engine
