#include "engine/input/Input.h"

#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

struct Edge {
  std::string name;
  bool down;
};

struct State {
  std::set<std::string, std::less<>> held, pressed, released;
  std::vector<Edge> pendingKeys;
  bool mouseHeld[3] = {}, mousePressed[3] = {}, mouseReleased[3] = {};
  std::vector<std::pair<int, bool>> pendingMouse;
  vec2 mouse{0.f}, mouseDeltaPending{0.f}, mouseDelta{0.f};
  std::map<std::string, float, std::less<>> fedAxes;
};

State& S() {
  static State s;
  return s;
}

bool Has(const std::set<std::string, std::less<>>& set, std::string_view key) {
  return set.find(key) != set.end();
}

}  // namespace

bool Input::GetKey(std::string_view key) { return Has(S().held, key); }
bool Input::GetKeyDown(std::string_view key) { return Has(S().pressed, key); }
bool Input::GetKeyUp(std::string_view key) { return Has(S().released, key); }

bool Input::GetButton(std::string_view name) { return GetKey(name); }
bool Input::GetButtonDown(std::string_view name) { return GetKeyDown(name); }
bool Input::GetButtonUp(std::string_view name) { return GetKeyUp(name); }

float Input::GetAxisRaw(std::string_view name) {
  if (name == "Mouse X") return S().mouseDelta.x;
  if (name == "Mouse Y") return -S().mouseDelta.y;  // up is positive
  auto it = S().fedAxes.find(name);
  if (it != S().fedAxes.end()) return it->second;
  if (name == "Horizontal")
    return float((GetKey("D") || GetKey("Right")) - (GetKey("A") || GetKey("Left")));
  if (name == "Vertical") return float((GetKey("W") || GetKey("Up")) - (GetKey("S") || GetKey("Down")));
  return 0.f;
}

float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mousePressed[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseReleased[b]; }

void Input::FeedKey(std::string_view key, bool down) { S().pendingKeys.push_back({std::string(key), down}); }
void Input::FeedMouseMove(vec2 position, vec2 delta) {
  S().mouse = position;
  S().mouseDeltaPending += delta;
}
void Input::FeedMouseButton(int button, bool down) {
  if (button >= 0 && button < 3) S().pendingMouse.emplace_back(button, down);
}
void Input::FeedAxis(std::string_view name, float value) { S().fedAxes.insert_or_assign(std::string(name), value); }

void Input::BeginFrame(float) {
  State& s = S();
  s.pressed.clear();
  s.released.clear();
  for (auto& e : s.pendingKeys) {
    bool was = Has(s.held, e.name);
    if (e.down && !was) {
      s.held.insert(e.name);
      s.pressed.insert(e.name);
    } else if (!e.down && was) {
      s.held.erase(s.held.find(e.name));
      s.released.insert(e.name);
    }
  }
  s.pendingKeys.clear();
  for (int b = 0; b < 3; ++b) s.mousePressed[b] = s.mouseReleased[b] = false;
  for (auto [b, down] : s.pendingMouse) {
    if (down && !s.mouseHeld[b]) s.mousePressed[b] = true;
    if (!down && s.mouseHeld[b]) s.mouseReleased[b] = true;
    s.mouseHeld[b] = down;
  }
  s.pendingMouse.clear();
  s.mouseDelta = s.mouseDeltaPending;
  s.mouseDeltaPending = vec2(0.f);
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
