#pragma once
// The HUD's pictures, drawn in code once per run and shared by every
// gameplay scene: icons for the bars, counters and buttons, the dial face
// and its needle, frames for the maps. White where a tint should colour
// them, transparent around the shape.
#include <memory>

namespace engine::render {
class Texture;
}

namespace content::hud_icons {

using TexturePtr = std::shared_ptr<engine::render::Texture>;

TexturePtr Coin();
TexturePtr Heart();
TexturePtr Runner();
TexturePtr Bullet();
TexturePtr Skull();
TexturePtr Pause();
TexturePtr Help();
TexturePtr Cart();
TexturePtr Trophy();
TexturePtr Map();
TexturePtr Note();
TexturePtr NoteOff();
TexturePtr Gun();
TexturePtr Clock();
TexturePtr Flag();
// A round face with a 270-degree scale from straight down, clockwise to
// the right, and a red zone at its top end.
TexturePtr DialFace();
// A tapered needle pointing up from its foot at the bottom centre.
TexturePtr Needle();
// A frame: a rounded border with a clear middle, for the map views.
TexturePtr Frame();
// A rounded card for panels and buttons.
TexturePtr Card();
// The rope's buttons: a grappling hook on its line, an arrow down to the
// ground, two chevrons up the wall.
TexturePtr RopeHook();
TexturePtr DropDown();
TexturePtr ClimbUp();
// The tutorial card's keyboard picture: WASD, Shift, Space and the mouse.
TexturePtr KeysPicture();

}  // namespace content::hud_icons
