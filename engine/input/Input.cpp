/*
 * Feed calls queue raw key and mouse changes, and BeginFrame turns them once per frame into the
 * held, pressed and released states that the Get calls read. It settles the raw keys and mouse
 * buttons first, then the actions bound to them, then the aliases, and last the gliding axes. Fed
 * axis values skip the queue and can be read at once. Press and release edges are kept twice, for
 * the frame and for physics steps, and EndFixedStep clears the second set after a step. Everything
 * but the listener lives in one State, built from the action table on first use.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/DefaultActions.h"

namespace engine {
namespace {

using NameSet = std::set<std::string, std::less<>>;

struct Edge {
  std::string name;
  bool down;
};

// A digital axis: the actions whose keys push it down and up, and where the
// glide is.
struct DigitalAxis {
  // Action names, not keys: the keys are looked up on every read, so rebinding MoveLeft also
  // changes what pushes "Horizontal".
  std::string negative, positive;
  AxisSettings settings;
  // Moved by keys alone. Fed values stay in fedAxes and are never mixed in here.
  float value = 0.f;
  // An axis whose fed value stands in when this one has none: a car's
  // throttle and steering answer a stick, a script or a bot that pushes
  // "Vertical" and "Horizontal" as on foot.
  std::string analogFallback;
};

struct ButtonState {
  std::vector<std::string> keys;
  std::vector<PadBinding> pad;
  // Set for a second name of an action: it reads as that action.
  std::string aliasOf;
  bool held = false, pressed = false, released = false;
  // Edges not yet seen by a physics step (see Input::EndFixedStep).
  bool fixedPressed = false, fixedReleased = false;
};

struct State {
  // Pad controls are in here too, since the pad feeds "Pad A" and the like through FeedKey.
  NameSet held, pressed, released;
  // A frame may run no physics step (60 frames a second against 50 steps),
  // so the edges a step reads wait here until a step has run.
  NameSet fixedPressed, fixedReleased;
  bool fixedMousePressed[3] = {}, fixedMouseReleased[3] = {};
  std::vector<Edge> pendingKeys;
  bool mouseHeld[3] = {}, mousePressed[3] = {}, mouseReleased[3] = {};
  struct MouseEdge {
    int button;
    bool down;
    // Where the pointer was when the edge was fed; it may have moved on by the time BeginFrame
    // runs the hit test.
    vec2 at;
  };
  std::vector<MouseEdge> pendingMouse;
  vec2 pressAt[3] = {vec2(0.f), vec2(0.f), vec2(0.f)};
  vec2 mouse{0.f}, mouseDeltaPending{0.f}, mouseDelta{0.f};
  // A fed value stays until the next feed of that axis or ReleaseAll; BeginFrame doesn't clear it.
  std::map<std::string, float, std::less<>> fedAxes;
  std::map<std::string, DigitalAxis, std::less<>> axes;
  std::map<std::string, ButtonState, std::less<>> buttons;
  // Kept apart because the buttons map iterates in sorted order, which would lose the table's.
  std::vector<std::string> order;  // actions in the table's order
  std::string situation;
  float lookSensitivity = 1.f;
  bool invertY = false;
  PointerMode pointer = PointerMode::Unmanaged;
  bool focused = true;
  std::function<bool(vec2)> onInterface;
  // A mouse press that landed on the interface belongs to it until release.
  bool mouseOnInterface[3] = {};
};

// The bindings a desktop player expects out of the box: the action table,
// its aliases, and the movement axes built from the move actions.
void InstallDefaults(State& s) {
  s.axes["Horizontal"] = DigitalAxis{"MoveLeft", "MoveRight", {}, 0.f};
  s.axes["Vertical"] = DigitalAxis{"MoveBack", "MoveForward", {}, 0.f};
  s.axes["Steer"] = DigitalAxis{"SteerLeft", "SteerRight", {}, 0.f, "Horizontal"};
  s.axes["Throttle"] = DigitalAxis{"Brake", "Accelerate", {}, 0.f, "Vertical"};
  for (const ActionDefault& a : DefaultActions()) {
    ButtonState& b = s.buttons[a.name];
    b.keys = a.keys;
    b.pad = a.pad;
    s.order.push_back(a.name);
  }
  // An alias entry holds no bindings of its own; Target, ButtonKeys and PadBindings follow aliasOf
  // to the action.
  for (const auto& [alias, action] : DefaultActionAliases()) s.buttons[alias].aliasOf = action;
}

State MakeState() {
  State s;
  InstallDefaults(s);
  return s;
}

State& S() {
  static State s = MakeState();
  return s;
}

bool Has(const NameSet& set, std::string_view key) { return set.find(key) != set.end(); }

// Returns 0 to 2 for "Mouse 0" to "Mouse 2" and -1 for all else. "Mouse X" fails the digit test
// and "Mouse 10" the length test, so both are treated as ordinary key names.
int MouseIndex(std::string_view key) {
  if (key.size() == 7 && key.substr(0, 6) == "Mouse " && key[6] >= '0' && key[6] <= '2') return key[6] - '0';
  return -1;
}

// The raw state, even for a mouse button that went down on the interface; actions and axes use
// BindingHeld instead.
bool ControlHeld(const State& s, std::string_view key) {
  int m = MouseIndex(key);
  return m >= 0 ? s.mouseHeld[m] : Has(s.held, key);
}

// A binding's control: a mouse button that went down on the interface
// presses the interface, never an action under it.
bool BindingHeld(const State& s, std::string_view key) {
  int m = MouseIndex(key);
  return m >= 0 ? s.mouseHeld[m] && !s.mouseOnInterface[m] : Has(s.held, key);
}

bool AnyHeld(const State& s, const std::vector<std::string>& keys) {
  for (const auto& k : keys)
    if (BindingHeld(s, k)) return true;
  return false;
}

// The situation is compared anew each frame, so a change of situation can move a held control to
// another action. With "Pad A" held, going from OnFoot to Driving releases Jump and presses
// PowerShift at the next BeginFrame.
bool PadHeld(const State& s, const std::vector<PadBinding>& pad) {
  for (const auto& p : pad)
    if ((p.situation.empty() || p.situation == s.situation) && Has(s.held, p.control)) return true;
  return false;
}

const std::vector<std::string>& KeysOf(const State& s, const std::string& action) {
  // Gives an unknown action something lasting to return a reference to. Aliases aren't followed
  // here, so an axis has to name the action itself.
  static const std::vector<std::string> none;
  auto it = s.buttons.find(action);
  return it == s.buttons.end() ? none : it->second.keys;
}

// Only keys and mouse buttons: a pad's stick feeds the axis its analog
// value, which a digital 1 must not drown.
float DigitalTarget(const State& s, const DigitalAxis& a) {
  // Opposite keys held together give 1 - 1 = 0, the same as no key.
  return float(AnyHeld(s, KeysOf(s, a.positive))) - float(AnyHeld(s, KeysOf(s, a.negative)));
}

// Moves the value toward a held key at sensitivity per second, and back to rest at gravity per
// second. With sensitivity 3 and dt 0.1, a value goes from 0 toward 1 as 0.3, 0.6, 0.9, and min
// then stops it at 1.
float Glide(float value, float target, const AxisSettings& st, float dt) {
  if (target != 0.f) {
    // Snap drops the old direction at once: from 0.5 toward -1 with a step of 0.3 the result is
    // -0.3, where without snap it would be 0.2.
    if (st.snap && value * target < 0.f) value = 0.f;
    float step = st.sensitivity * dt;
    return target > value ? std::min(target, value + step) : std::max(target, value - step);
  }
  float step = st.gravity * dt;
  // Clamping at 0 keeps a large step from carrying the value past rest to the other side.
  return value > 0.f ? std::max(0.f, value - step) : std::min(0.f, value + step);
}

float FedAxis(const State& s, std::string_view name) {
  auto it = s.fedAxes.find(name);
  // A fed 0 counts as no value, so a resting trigger leaves "Throttle" to "Vertical". The fallback
  // is read straight from fedAxes, one level deep.
  if (it != s.fedAxes.end() && it->second != 0.f) return it->second;
  auto axis = s.axes.find(name);
  if (axis != s.axes.end() && !axis->second.analogFallback.empty()) {
    auto other = s.fedAxes.find(axis->second.analogFallback);
    if (other != s.fedAxes.end()) return other->second;
  }
  return 0.f;
}

}  // namespace

bool Input::GetKey(std::string_view key) { return ControlHeld(S(), key); }
bool Input::GetKeyDown(std::string_view key) {
  const State& s = S();
  // A physics step reads the edges gathered since the last EndFixedStep, other code only those of
  // this frame.
  const bool fixed = Time::inFixedStep();
  int m = MouseIndex(key);
  if (m >= 0) return fixed ? s.fixedMousePressed[m] : s.mousePressed[m];
  return Has(fixed ? s.fixedPressed : s.pressed, key);
}
bool Input::GetKeyUp(std::string_view key) {
  const State& s = S();
  const bool fixed = Time::inFixedStep();
  int m = MouseIndex(key);
  if (m >= 0) return fixed ? s.fixedMouseReleased[m] : s.mouseReleased[m];
  return Has(fixed ? s.fixedReleased : s.released, key);
}

// Leaves out names that are themselves buttons, since an action can be pressed by feeding its name
// as a key. Mouse buttons fed through FeedMouseButton are tracked elsewhere and don't appear.
std::vector<std::string> Input::KeysPressedThisFrame() {
  std::vector<std::string> keys;
  for (const auto& k : S().pressed)
    if (!S().buttons.count(k)) keys.push_back(k);
  return keys;
}

bool Input::GetButton(std::string_view name) {
  auto it = S().buttons.find(name);
  // A name that is no button is read as a plain key or mouse button.
  return it != S().buttons.end() ? it->second.held : GetKey(name);
}
bool Input::GetButtonDown(std::string_view name) {
  auto it = S().buttons.find(name);
  if (it == S().buttons.end()) return GetKeyDown(name);
  return Time::inFixedStep() ? it->second.fixedPressed : it->second.pressed;
}
bool Input::GetButtonUp(std::string_view name) {
  auto it = S().buttons.find(name);
  if (it == S().buttons.end()) return GetKeyUp(name);
  return Time::inFixedStep() ? it->second.fixedReleased : it->second.released;
}

// Call it once a step's readers have run. Without it the next step would see the same press again;
// a second step in the same frame finds no edges.
void Input::EndFixedStep() {
  State& s = S();
  s.fixedPressed.clear();
  s.fixedReleased.clear();
  for (int b = 0; b < 3; ++b) s.fixedMousePressed[b] = s.fixedMouseReleased[b] = false;
  for (auto& [name, b] : s.buttons) b.fixedPressed = b.fixedReleased = false;
}

float Input::GetAxisRaw(std::string_view name) {
  const State& s = S();
  // The pointer's motion turns the view only while it is captured (or when
  // nobody manages it: tests); a freed pointer moves over the interface.
  const float look = s.pointer == PointerMode::Free ? 0.f : s.lookSensitivity;
  const float flip = s.invertY ? -1.f : 1.f;
  // Sensitivity scales pointer motion only, while the flip for "Mouse Y" covers the fed stick as
  // well. Moving the pointer up by 10 is a delta of -10, read as 10 at sensitivity 1 and as -10
  // when inverted.
  if (name == "Mouse X") return s.mouseDelta.x * look + FedAxis(s, name);
  if (name == "Mouse Y") return flip * (-s.mouseDelta.y * look + FedAxis(s, name));  // up is positive
  auto it = s.axes.find(name);
  if (it != s.axes.end()) {
    float keys = DigitalTarget(s, it->second);
    // A held key wins over any fed value, at its full -1 or 1.
    if (keys != 0.f) return keys;
  }
  return FedAxis(s, name);
}

float Input::GetAxis(std::string_view name) {
  const State& s = S();
  auto it = s.axes.find(name);
  if (it == s.axes.end()) return GetAxisRaw(name);
  const DigitalAxis& a = it->second;
  // The fed value takes over only when the glide has come to rest and no key pushes. The second
  // test covers a key that is down while the value is still 0, so that a stick can't show through
  // for that moment.
  if (a.value != 0.f || DigitalTarget(s, a) != 0.f) return a.value;
  return FedAxis(s, name);
}

vec2 Input::mousePosition() { return S().mouse; }
vec2 Input::mouseDelta() { return S().mouseDelta; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
vec2 Input::mousePressPosition(int b) { return b >= 0 && b < 3 ? S().pressAt[b] : vec2(0.f); }
// These two give the frame's edges even inside a physics step; GetKeyDown("Mouse 0") gives the
// step's own.
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mousePressed[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseReleased[b]; }

namespace {
// Kept outside State, so Reset leaves the listener in place.
Input::Listener& TheListener() {
  static Input::Listener listener;
  return listener;
}
}  // namespace

void Input::SetListener(Listener listener) { TheListener() = std::move(listener); }
void Input::Notify(const InputEvent& e) {
  if (TheListener()) TheListener()(e);
}

void Input::FeedKey(std::string_view key, bool down) {
  // Tested here as well as in Notify, to avoid building the event when nobody listens. The
  // listener hears the feed at once, before BeginFrame applies it.
  if (TheListener()) Notify({InputEvent::Kind::Key, std::string(key), down, {}, {}, 0.f});
  S().pendingKeys.push_back({std::string(key), down});
}
void Input::FeedMouseMove(vec2 position, vec2 delta) {
  if (TheListener()) Notify({InputEvent::Kind::MouseMove, {}, false, position, delta, 0.f});
  S().mouse = position;
  S().mouseDeltaPending += delta;
}
void Input::FeedMouseButton(int button, bool down) {
  if (TheListener()) Notify({InputEvent::Kind::MouseButton, {}, down, {}, {}, float(button)});
  // The press takes the last position fed, so feed a move before the click that belongs to it.
  // Other button numbers reach the listener but aren't queued.
  if (button >= 0 && button < 3) S().pendingMouse.push_back({button, down, S().mouse});
}
void Input::FeedAxis(std::string_view name, float value) {
  if (TheListener()) Notify({InputEvent::Kind::Axis, std::string(name), false, {}, {}, value});
  S().fedAxes.insert_or_assign(std::string(name), value);
}

namespace {
// Where a name's bindings live: an alias's are its action's.
ButtonState& Target(State& s, std::string_view name) {
  // Creates the entry if the name is new, so binding an unknown name adds a button. It won't be in
  // ActionNames, which lists only the table's actions.
  ButtonState& b = s.buttons[std::string(name)];
  if (b.aliasOf.empty()) return b;
  return s.buttons[b.aliasOf];
}
}  // namespace

void Input::BindButton(std::string_view name, std::vector<std::string> keys) {
  // Takes effect at the next BeginFrame; an action held only by a key it just lost is released
  // then.
  Target(S(), name).keys = std::move(keys);
}

std::vector<std::string> Input::ButtonKeys(std::string_view name) {
  auto it = S().buttons.find(name);
  if (it == S().buttons.end()) return {};
  if (!it->second.aliasOf.empty()) return ButtonKeys(it->second.aliasOf);
  return it->second.keys;
}

void Input::BindPad(std::string_view name, std::vector<PadBinding> pad) {
  Target(S(), name).pad = std::move(pad);
}

std::vector<PadBinding> Input::PadBindings(std::string_view name) {
  auto it = S().buttons.find(name);
  if (it == S().buttons.end()) return {};
  if (!it->second.aliasOf.empty()) return PadBindings(it->second.aliasOf);
  return it->second.pad;
}

std::vector<std::string> Input::ActionNames() { return S().order; }

void Input::SetSituation(std::string_view situation) { S().situation = std::string(situation); }
const std::string& Input::situation() { return S().situation; }

void Input::SetLookSettings(float sensitivity, bool invertY) {
  S().lookSensitivity = sensitivity;
  S().invertY = invertY;
}
float Input::lookSensitivity() { return S().lookSensitivity; }
bool Input::invertY() { return S().invertY; }

// Captured turns the view and skips the interface hit test, Free does the test but ignores pointer
// motion for the view, and Unmanaged does both.
void Input::SetPointerMode(PointerMode mode) { S().pointer = mode; }
void Input::SetFocused(bool focused) { S().focused = focused; }
bool Input::focused() { return S().focused; }
PointerMode Input::pointerMode() { return S().pointer; }
void Input::SetInterfaceHitTest(std::function<bool(vec2)> onInterface) {
  S().onInterface = std::move(onInterface);
}

// Restores the table's actions and the look settings only. Buttons added by binding, axis settings
// and whatever is held now stay as they are.
void Input::ResetBindings() {
  State& s = S();
  for (const ActionDefault& a : DefaultActions()) {
    ButtonState& b = s.buttons[a.name];
    b.keys = a.keys;
    b.pad = a.pad;
  }
  s.lookSensitivity = 1.f;
  s.invertY = false;
}

std::vector<std::string> Input::ButtonNames() {
  std::vector<std::string> names;
  // Aliases are included, in sorted order, unlike ActionNames.
  for (const auto& [name, b] : S().buttons) names.push_back(name);
  return names;
}

bool Input::IsButton(std::string_view name) { return S().buttons.count(name) > 0; }

void Input::SetAxisSettings(std::string_view axis, AxisSettings settings) {
  S().axes[std::string(axis)].settings = settings;
}

AxisSettings Input::GetAxisSettings(std::string_view axis) {
  auto it = S().axes.find(axis);
  return it == S().axes.end() ? AxisSettings{} : it->second.settings;
}

// Call once per frame, after feeding input and before reading it; dt only drives the axis glide.
void Input::BeginFrame(float dt) {
  State& s = S();
  s.pressed.clear();
  s.released.clear();
  // Edges apply in the order fed; a key pressed and released between two
  // frames still counts as pressed on this one and released on the next,
  // so a quick tap is never lost.
  std::vector<Edge> carry;
  // Once one edge of a key waits, its later ones must wait too, or they would overtake it. Down,
  // up, down in one frame gives a press now, then a release and a new press on the next.
  auto carried = [&](const std::string& name) {
    return std::any_of(carry.begin(), carry.end(), [&](const Edge& c) { return c.name == name; });
  };
  for (auto& e : s.pendingKeys) {
    if (carried(e.name)) {
      carry.push_back(e);
      continue;
    }
    bool was = Has(s.held, e.name);
    // A repeated down for a held key changes nothing, so key repeat makes no new presses.
    if (e.down && !was) {
      s.held.insert(e.name);
      s.pressed.insert(e.name);
    } else if (!e.down && was) {
      if (Has(s.pressed, e.name)) {
        carry.push_back(e);
        continue;
      }
      s.held.erase(s.held.find(e.name));
      s.released.insert(e.name);
    }
  }
  s.pendingKeys = std::move(carry);
  for (int b = 0; b < 3; ++b) s.mousePressed[b] = s.mouseReleased[b] = false;
  std::vector<State::MouseEdge> carryMouse;
  for (const auto& e : s.pendingMouse) {
    const int b = e.button;
    if (std::any_of(carryMouse.begin(), carryMouse.end(), [b](auto& c) { return c.button == b; })) {
      carryMouse.push_back(e);
      continue;
    }
    if (e.down && !s.mouseHeld[b]) {
      s.mouseHeld[b] = s.mousePressed[b] = true;
      s.pressAt[b] = e.at;
      // Decided once, at the press, and kept until the button's next press, so dragging off a
      // panel doesn't start firing.
      s.mouseOnInterface[b] = s.pointer != PointerMode::Captured && s.onInterface && s.onInterface(e.at);
    } else if (!e.down && s.mouseHeld[b]) {
      if (s.mousePressed[b]) {
        carryMouse.push_back(e);
        continue;
      }
      s.mouseHeld[b] = false;
      s.mouseReleased[b] = true;
    }
  }
  s.pendingMouse = std::move(carryMouse);
  s.mouseDelta = s.mouseDeltaPending;
  s.mouseDeltaPending = vec2(0.f);

  // Edges come from comparing with the previous frame's held state, so pressing "Up" while "W"
  // already holds MoveForward is no second press. The fixed flags only add up here; EndFixedStep
  // clears them.
  auto apply = [](ButtonState& b, bool held) {
    b.pressed = held && !b.held;
    b.released = !held && b.held;
    b.held = held;
    b.fixedPressed |= b.pressed;
    b.fixedReleased |= b.released;
  };
  for (auto& [name, b] : s.buttons)
    if (b.aliasOf.empty()) apply(b, AnyHeld(s, b.keys) || Has(s.held, name) || PadHeld(s, b.pad));
  // Aliases need a second pass, after their actions are settled. "ExerciseExit" sorts before
  // "LeaveExercise", so in a single pass it would lag a frame behind.
  for (auto& [name, b] : s.buttons) {
    if (b.aliasOf.empty()) continue;
    auto target = s.buttons.find(b.aliasOf);
    apply(b, Has(s.held, name) || (target != s.buttons.end() && target->second.held));
  }
  // Added to, not replaced, so a press survives frames that run no physics step.
  s.fixedPressed.insert(s.pressed.begin(), s.pressed.end());
  s.fixedReleased.insert(s.released.begin(), s.released.end());
  for (int b = 0; b < 3; ++b) {
    s.fixedMousePressed[b] |= s.mousePressed[b];
    s.fixedMouseReleased[b] |= s.mouseReleased[b];
  }
  for (auto& [name, a] : s.axes) a.value = Glide(a.value, DigitalTarget(s, a), a.settings, dt);
}

// Queues releases rather than clearing what is held, so the next BeginFrame still reports the
// release edges. Presses not yet applied are dropped, and fed axes go to 0 at once.
void Input::ReleaseAll() {
  State& s = S();
  s.pendingKeys.clear();
  for (const auto& k : s.held) s.pendingKeys.push_back({k, false});
  s.pendingMouse.clear();
  for (int b = 0; b < 3; ++b)
    if (s.mouseHeld[b]) s.pendingMouse.push_back({b, false, s.mouse});
  s.fedAxes.clear();
  s.mouseDeltaPending = vec2(0.f);
}

void Input::Reset() {
  // The interface's hit test belongs to the service that installed it.
  auto onInterface = std::move(S().onInterface);
  S() = MakeState();
  S().onInterface = std::move(onInterface);
}

}  // namespace engine
