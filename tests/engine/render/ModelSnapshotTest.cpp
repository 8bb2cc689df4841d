/*
 * Renders a small model to a texture and checks its pixels for orientation, clear background and
 * framing. The scene is built with its root switched off, and the colours at chosen rows then tell
 * which part was drawn where.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelSnapshot.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace engine;
using namespace engine::render;

class ModelSnapshotTest : public testing_support::SceneFixture {
 protected:
  // Pixels are four bytes each, stored row by row from the top, with alpha as the fourth.
  static uint8_t Alpha(const Texture& t, int x, int row) {
    return t.pixels()[(size_t(row) * size_t(t.width()) + size_t(x)) * 4 + 3];
  }
  static vec4 Pixel(const Texture& t, int x, int row) {
    const uint8_t* p = &t.pixels()[(size_t(row) * size_t(t.width()) + size_t(x)) * 4];
    return vec4(p[0], p[1], p[2], p[3]) / 255.f;
  }
};

TEST_F(ModelSnapshotTest, DrawsTheModelFramedWithRowZeroAtTheTop) {
  SceneObject* root = nullptr;
  LoadScene([&](Scene& s) {
    root = &s.CreateObject("Model");
    Material red;
    red.color = {1, 0, 0, 1};
    root->AddComponent<MeshRenderer>(Mesh::Box(vec3(1, 1, 1)), red);
    // A small blue cap on top, and a part switched off that must not show.
    auto& cap = s.CreateObject("Cap", &root->transform());
    // The body reaches up to 0.5 and the cap is 0.5 tall, so a centre at 0.75 rests it exactly on
    // top, from 0.5 to 1.
    cap.transform().SetLocalPosition(vec3(0, 0.75f, 0));
    Material blue;
    blue.color = {0, 0, 1, 1};
    cap.AddComponent<MeshRenderer>(Mesh::Box(vec3(0.5f)), blue);
    auto& hidden = s.CreateObject("Flash", &root->transform());
    // Far below the body: counting it would stretch the framed height from 1.5 to 4.5.
    hidden.transform().SetLocalPosition(vec3(0, -3, 0));
    hidden.AddComponent<MeshRenderer>(Mesh::Box(vec3(1)), red);
    hidden.SetActive(false);
    root->SetActive(false);  // previews are made while hidden
  });
  SnapshotView view;
  view.size = 64;
  view.yaw = 0, view.pitch = 0;
  auto tex = SnapshotModel(*root, view);
  ASSERT_EQ(tex->width(), 64);
  EXPECT_EQ(Alpha(*tex, 0, 0), 0) << "the background stays clear";
  EXPECT_EQ(Alpha(*tex, 63, 63), 0);
  const vec4 top = Pixel(*tex, 32, 12), bottom = Pixel(*tex, 32, 50);
  EXPECT_GT(top.b, 0.2f) << "the cap is in the upper rows";
  EXPECT_LT(top.r, 0.05f);
  EXPECT_GT(bottom.r, 0.2f) << "the body below it";
  EXPECT_EQ(Alpha(*tex, 32, 62), 0) << "the framing left the switched-off part out";
}

}  // namespace
