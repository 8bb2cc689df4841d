// The stunt park: one open map with a course of ramps and blocks per level,
// each with its own starting place.
#include <string>

#include "content/scenes/GameplayRig.h"
#include "content/scenes/ModeScenes.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

struct Piece {
  bool ramp;  // a ramp, else a box
  vec3 at;    // from the course's origin
  vec3 size;
  float yaw;
};
struct StuntCourse {
  vec3 origin;
  float heading;  // of the start and the whole course
  vec4 color;
  Piece pieces[4];
};
constexpr StuntCourse kCourses[kStuntLevels] = {
    {{0, 0, -150}, 0, {0.9f, 0.5f, 0.2f, 1}, {{true, {0, 0, 30}, {8, 3, 14}, 0}, {false, {0, 0, 55}, {8, 1, 20}, 0}, {true, {0, 0, 80}, {8, 4, 14}, 0}, {false, {0, 0, 110}, {12, 0.5f, 30}, 0}}},
    {{-150, 0, 0}, 90, {0.2f, 0.6f, 0.9f, 1}, {{true, {0, 0, 30}, {8, 5, 18}, 0}, {false, {0, 0, 70}, {10, 2, 20}, 0}, {true, {0, 2, 85}, {8, 3, 10}, 0}, {false, {0, 0, 120}, {14, 0.5f, 30}, 0}}},
    {{150, 0, 0}, -90, {0.85f, 0.2f, 0.3f, 1}, {{true, {-4, 0, 30}, {6, 4, 16}, 0}, {true, {4, 0, 30}, {6, 2, 16}, 0}, {false, {0, 0, 60}, {16, 1, 16}, 0}, {true, {0, 1, 75}, {8, 6, 16}, 0}}},
    {{0, 0, 150}, 180, {0.3f, 0.8f, 0.4f, 1}, {{true, {0, 0, 25}, {8, 2, 10}, 0}, {true, {0, 0, 45}, {8, 3, 12}, 0}, {true, {0, 0, 70}, {8, 4, 14}, 0}, {true, {0, 0, 100}, {8, 6, 16}, 0}}},
    {{-120, 0, -120}, 45, {0.7f, 0.3f, 0.8f, 1}, {{false, {0, 0, 30}, {10, 1, 30}, 0}, {true, {0, 1, 50}, {10, 4, 14}, 0}, {false, {0, 0, 90}, {10, 3, 12}, 20}, {true, {0, 0, 115}, {10, 5, 16}, 0}}},
    {{120, 0, -120}, -45, {0.95f, 0.85f, 0.2f, 1}, {{true, {0, 0, 30}, {12, 8, 30}, 0}, {false, {0, 0, 75}, {20, 0.5f, 40}, 0}, {false, {-12, 0, 75}, {2, 3, 40}, 0}, {false, {12, 0, 75}, {2, 3, 40}, 0}}},
    {{-120, 0, 120}, 135, {0.4f, 0.4f, 0.45f, 1}, {{true, {0, 0, 25}, {6, 2, 10}, 0}, {false, {6, 0, 45}, {6, 1, 10}, 30}, {true, {-6, 0, 65}, {6, 3, 12}, -30}, {false, {0, 0, 95}, {10, 0.5f, 20}, 0}}},
    {{120, 0, 120}, -135, {0.1f, 0.7f, 0.7f, 1}, {{true, {0, 0, 30}, {10, 10, 40}, 0}, {false, {0, 0, 95}, {16, 2, 40}, 0}, {true, {0, 2, 125}, {10, 6, 20}, 0}, {false, {0, 0, 170}, {20, 0.5f, 40}, 0}}},
};

}  // namespace

void BuildStuntModeScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  gc.modeOfScene = GameMode::Stunt;
  GameController::StuntModeHandler& h = gc.stuntModeHandler;

  auto& map = s.CreateObject("Stunt Park");
  Ground(s, vec2(500), vec4(0.5f, 0.6f, 0.45f, 1), &map.transform());
  map.SetActive(false);
  h.enviorment = map;
  h.envPos = Marker(s, "Park Position", vec3(0));

  for (int i = 0; i < kStuntLevels; ++i) {
    const StuntCourse& c = kCourses[i];
    auto& course = Marker(s, ("Stunt Course " + std::to_string(i + 1)).c_str(), c.origin, c.heading);
    for (const Piece& p : c.pieces) {
      auto& piece = p.ramp ? SolidRamp(s, "Stunt Ramp", p.size, c.color, vec3(0), 0, &course.transform())
                           : SolidBox(s, "Stunt Block", p.size, c.color * 0.85f + vec4(0, 0, 0, 0.15f), vec3(0), 0,
                                      &course.transform());
      piece.transform().SetLocalPosition(p.at + vec3(0, p.ramp ? 0.f : p.size.y * 0.5f, 0));
      piece.transform().SetLocalEulerAngles(vec3(0, p.yaw, 0));
    }
    course.SetActive(false);
    h.levelStunts.push_back(course);
    h.playerPos.push_back(Marker(s, "Stunt Start", c.origin, c.heading));
  }
}

}  // namespace content
