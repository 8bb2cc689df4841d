/*
 * Bakes one typeface at several sizes into ImGui's atlas, or ImGui's default font in its place,
 * and picks a bake for each requested text size. Build needs a current ImGui context.
 */
#include "engine/ui/FontSet.h"

#include <imgui.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Down-scaling a bake by up to half stays crisp; these cover 8 to 128 px.
constexpr float kBakeSizes[] = {16.f, 32.f, 64.f, 128.f};
}  // namespace

void FontSet::Build() {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  bakes_.clear();
  trueType_ = std::filesystem::exists(kFontPath);
  if (trueType_) {
    for (float size : kBakeSizes) {
      ImFontConfig cfg;
      cfg.OversampleH = size < 40 ? 2 : 1;
      cfg.OversampleV = 1;
      ImFont* f = atlas->AddFontFromFileTTF(kFontPath, size, &cfg);
      if (!f) {
        // One failed size gives up the whole set; the fallback below then discards the sizes
        // already added.
        trueType_ = false;
        break;
      }
      bakes_.emplace_back(size, f);
    }
  }
  if (!trueType_) {
    Log::Warning("ui: ", kFontPath, " not found; text uses the built-in bitmap font");
    atlas->Clear();
    // The atlas owned these fonts, so the stored pointers go with them.
    bakes_.clear();
    bakes_.emplace_back(13.f, atlas->AddFontDefault());
  }
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  // Called for its side effect: it builds the atlas. The returned pixels are not used here.
  atlas->GetTexDataAsRGBA32(&pixels, &w, &h);
}

void* FontSet::Pick(float pixelSize) const {
  // 20 px takes the 32 px bake; 200 px exceeds them all and enlarges the last.
  for (auto& [size, font] : bakes_)
    if (size >= pixelSize) return font;
  return bakes_.empty() ? nullptr : bakes_.back().second;
}

}  // namespace engine::ui
