#pragma once
// GLSL 330 core sources of the renderer's programs.
namespace engine::render::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;

}  // namespace engine::render::shaders
