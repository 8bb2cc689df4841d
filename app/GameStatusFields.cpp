#include "app/GameStatusFields.h"

#include <cstdio>
#include <string>

#include "app/StatusLine.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"

namespace app {

void AddGameStatusFields() {
  StatusLine::AddField("mode", [] { return std::to_string(GlobalConstant::Mode); });
  StatusLine::AddField("level", [] { return std::to_string(GlobalConstant::currentLevel); });
  StatusLine::AddField("coins", [] { return std::to_string(Data::Instance.GetCoins()); });
  StatusLine::AddField("pos", []() -> std::string {
    GameController* gc = GameController::Instance.get();
    if (!gc || !gc->MainPlayer) return "-";
    engine::vec3 p = gc->MainPlayer->transform().position();
    char text[96];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", double(p.x), double(p.y), double(p.z));
    return text;
  });
}

}  // namespace app
