#pragma once
// Pictures the menu draws in code: the lock over a level not yet open, the
// achievement trophies, the coin and the video badge.
#include <memory>

namespace engine::render {
class Texture;
}

namespace content::menu_icons {

std::shared_ptr<engine::render::Texture> Padlock();
std::shared_ptr<engine::render::Texture> Trophy(bool won);
std::shared_ptr<engine::render::Texture> Coin();
std::shared_ptr<engine::render::Texture> VideoBadge();

}  // namespace content::menu_icons
