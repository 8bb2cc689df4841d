/*
 * Draws the icons pixel by pixel from simple geometry instead of loading image files. Each picture
 * function combines Shapes, paints them in turn on a Sketch and keeps the finished texture in a
 * static of its own through Once. Fills blend over earlier ones, so the order in a chain is the
 * layering, back to front. Coordinates are fractions of the picture, so a Sketch can change its
 * pixel size without the shapes being touched. Callers share one texture per picture, so a change
 * to its pixels would show wherever it is used.
 */
#include "content/hud/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"

namespace content::hud_icons {
namespace {

using engine::vec2;
using engine::vec4;

// Shapes are tests in a unit square (0..1, y down, as the picture shows);
// each pixel is sampled 4x4 for smooth edges. A shape also knows a box it
// never leaves, so a fill tests only the pixels under that box: the big
// pictures are a few small marks on a wide face, and testing every sample
// of the face for each mark made drawing them a good part of a scene load.
struct Shape {
  // The constraint leaves copying a Shape to the ordinary constructors, so its cover test travels
  // with it instead of the shape being wrapped as a plain test. Without a box given, the whole
  // unit square is scanned, which is slower but still right.
  template <typename Test>
  requires(!std::is_same_v<std::decay_t<Test>, Shape>) Shape(Test t, vec2 l = vec2(0.f), vec2 h = vec2(1.f))
      : inside(std::move(t)), lo(l), hi(h) {}
  bool operator()(vec2 p) const { return inside(p); }
  std::function<bool(vec2)> inside;
  // The box must hold the whole shape: Fill never looks outside it by more than the rounding
  // margin, so a box too small cuts the drawing off, while one too large only costs time.
  vec2 lo, hi;
  // Optional, for round shapes: given a pixel's centre and a radius that
  // holds all its samples, 1 when every sample is surely inside, -1 when
  // none is, 0 when the samples must be tested. A wide disc is then tested
  // only along its edge.
  std::function<int(vec2, float)> cover;
};

// Margins far above float rounding, far below a sample's spacing.
constexpr float kCoverSlack = 1e-4f;

// Whether a disc round c of radius r holds, misses or cuts a pixel's samples.
int DiscCover(vec2 c, float r, vec2 p, float reach) {
  // On a 64-pixel sketch reach is about 0.011. For a radius of 0.46, a pixel centre 0.44 away
  // gives 0.451 and is surely inside, one 0.48 away gives 0.469 and is surely outside, and one at
  // 0.46 must be sampled.
  const float d = glm::length(p - c);
  if (d + reach < r - kCoverSlack) return 1;
  if (d - reach > r + kCoverSlack) return -1;
  return 0;
}

class Sketch {
 public:
  explicit Sketch(int size) : size_(size), tex_(std::make_shared<engine::render::Texture>(size, size)) {
    // Fill blends with whatever the buffer holds, so it has to start with zero alpha.
    std::fill(tex_->pixels().begin(), tex_->pixels().end(), uint8_t(0));
  }
  // Paints colour where the shape covers, over what is there.
  Sketch& Fill(const Shape& inside, vec4 colour) {
    constexpr int n = 4;
    // A pixel's samples lie inside it; one pixel more each way keeps the
    // box's float edges from ever cutting a sample the test would take.
    auto first = [&](float v) { return std::clamp(int(std::floor(v * size_)) - 1, 0, size_); };
    auto last = [&](float v) { return std::clamp(int(std::ceil(v * size_)) + 1, 0, size_); };
    // The ends are exclusive. The coin's bar spans x 0.44 to 0.56, which is 28.16 to 35.84 on 64
    // pixels, so columns 27 to 36 are visited. The clamp keeps shapes that touch or pass the
    // picture's edge inside the buffer.
    const int x0 = first(inside.lo.x), x1 = last(inside.hi.x), y0 = first(inside.lo.y),
              y1 = last(inside.hi.y);
    const float reach = 0.7072f / float(size_);  // half a pixel's diagonal
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // Shapes without a cover test count as undecided, so their pixels are sampled one by one.
        const int known =
            inside.cover ? inside.cover(vec2((x + 0.5f) / size_, (y + 0.5f) / size_), reach) : 0;
        // A pixel known to be inside gets the full 16 hits, the same result as sampling it.
        int hits = known > 0 ? n * n : 0;
        if (known == 0)
          for (int sy = 0; sy < n; ++sy)
            for (int sx = 0; sx < n; ++sx)
              if (inside(vec2((x + (sx + 0.5f) / n) / size_, (y + (sy + 0.5f) / n) / size_))) ++hits;
        if (!hits) continue;
        // Coverage scales the alpha: 4 hits of 16 with an opaque colour give 0.25.
        const float a = colour.a * float(hits) / (n * n);
        uint8_t* p = &tex_->pixels()[(size_t(y) * size_ + x) * 4];
        const float under = p[3] / 255.f;
        const float out = a + under * (1 - a);
        for (int c = 0; c < 3; ++c) {
          // The stored colour is not multiplied by alpha, so the blend is divided by the resulting
          // alpha. A half-covered white edge on an empty pixel stays pure white at half alpha,
          // with no dark fringe; over opaque black it becomes mid grey, 128. The lower limit
          // avoids dividing by zero when the paint and the pixel are both fully transparent.
          const float mixed = (colour[c] * a + p[c] / 255.f * under * (1 - a)) / std::max(out, 1e-4f);
          p[c] = uint8_t(std::clamp(mixed, 0.f, 1.f) * 255.f + 0.5f);
        }
        p[3] = uint8_t(std::clamp(out, 0.f, 1.f) * 255.f + 0.5f);
      }
    return *this;
  }
  // The texture is shared, so it outlives the temporary Sketch that drew it.
  TexturePtr Done() { return tex_; }

 private:
  int size_;
  TexturePtr tex_;
};

const vec4 kWhite{1, 1, 1, 1};
const vec4 kShade{0.75f, 0.75f, 0.75f, 1};

Shape Circle(vec2 c, float r) {
  // Both tests capture by copy, because the Shape is used after this function has returned.
  Shape s{[=](vec2 p) { return glm::length(p - c) <= r; }, c - r, c + r};
  s.cover = [=](vec2 p, float reach) { return DiscCover(c, r, p, reach); };
  return s;
}
Shape Ring(vec2 c, float r0, float r1) {
  Shape s{[=](vec2 p) {
            const float d = glm::length(p - c);
            return d >= r0 && d <= r1;
          },
          c - r1, c + r1};
  s.cover = [=](vec2 p, float reach) {
    // A pixel is empty if it lies beyond the outer edge or wholly in the hole, and full only if it
    // is inside the outer disc and clear of the hole. Pixels cut by either edge are sampled.
    const int outer = DiscCover(c, r1, p, reach), hole = DiscCover(c, r0, p, reach);
    if (outer < 0 || hole > 0) return -1;
    return outer > 0 && hole < 0 ? 1 : 0;
  };
  return s;
}
Shape Box(vec2 lo, vec2 hi) {
  return {[=](vec2 p) { return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y; }, lo, hi};
}
Shape RoundBox(vec2 lo, vec2 hi, float r) {
  return {[=](vec2 p) {
            // The nearest point of the box shrunk by r on each side; staying within r of it rounds
            // the corners. With r 0.18 on the unit square, (0.02, 0.02) is 0.23 from (0.18, 0.18)
            // and falls outside, while (0.02, 0.5) is 0.16 from (0.18, 0.5) and stays in. r must
            // not exceed half the shorter side, or the clamp's limits cross.
            const vec2 c = glm::clamp(p, lo + r, hi - r);
            return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y && glm::length(p - c) <= r;
          },
          lo, hi};
}
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
Shape Triangle(vec2 a, vec2 b, vec2 c) {
  return {[=](vec2 p) {
            // The point is inside when it lies on the same side of all three edges. Accepting both
            // signs lets the corners be given in either winding, and zero counts as inside, so two
            // triangles sharing an edge leave no gap.
            const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
            return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
          },
          glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}
Shape Segment(vec2 a, vec2 b, float halfWidth) {
  return {[=](vec2 p) {
            const vec2 ab = b - a;
            // The nearest point along the line, held between the ends, which gives the stroke
            // round caps. The lower limit on the divisor turns a segment of no length into a disc
            // round a instead of a division by zero.
            const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
            return glm::length(p - (a + ab * t)) <= halfWidth;
          },
          glm::min(a, b) - halfWidth, glm::max(a, b) + halfWidth};
}
Shape Any(std::initializer_list<Shape> parts) {
  // The list's elements do not outlive the call, so the test keeps its own copies.
  std::vector<Shape> all(parts);
  // The box starts inside out so that the parts alone decide it; an empty list keeps it that way
  // and paints nothing.
  vec2 lo(1.f), hi(0.f);
  for (const Shape& s : all) lo = glm::min(lo, s.lo), hi = glm::max(hi, s.hi);
  // Only the parts' point tests are used here, not their cover tests, so each pixel in the joint
  // box is sampled. A sample hit by several parts still counts once, which keeps overlaps from
  // blending twice along their edges.
  return {[all](vec2 p) {
            for (const Shape& s : all)
              if (s(p)) return true;
            return false;
          },
          lo, hi};
}
Shape Without(Shape a, Shape b) {
  // Cutting b away can only shrink a, so a's box still holds the result.
  const vec2 lo = a.lo, hi = a.hi;
  return {[=](vec2 p) { return a(p) && !b(p); }, lo, hi};
}

// Angle of a dial reading: 0 straight down, growing clockwise on screen.
vec2 DialPoint(float degreesFromDown, float radius) {
  // With y pointing down, 0 degrees lands below the centre, 90 to the left, 180 above and 270 to
  // the right.
  const float a = glm::radians(degreesFromDown);
  return vec2(0.5f - std::sin(a) * radius, 0.5f + std::cos(a) * radius);
}

template <typename Make>
TexturePtr Once(TexturePtr& slot, Make make) {
  // The slot is the caller's static, so make runs on the first call and later calls return the
  // same texture. The check takes no lock of its own, so first calls for one picture should not
  // overlap on several threads.
  if (!slot) slot = make();
  return slot;
}

}  // namespace

TexturePtr Coin() {
  static TexturePtr t;
  return Once(t, [] {
    // The smaller, brighter disc leaves a rim 0.1 wide of the first one showing, and the bar goes
    // on last.
    return Sketch(64)
        .Fill(Circle({0.5f, 0.5f}, 0.46f), {0.85f, 0.62f, 0.1f, 1})
        .Fill(Circle({0.5f, 0.5f}, 0.36f), {1.f, 0.82f, 0.2f, 1})
        .Fill(Box({0.44f, 0.28f}, {0.56f, 0.72f}), {0.85f, 0.62f, 0.1f, 1})
        .Done();
  });
}

TexturePtr Heart() {
  static TexturePtr t;
  return Once(t, [] {
    // The triangle's top corners sit where the two circles' outer edges are at y 0.43, about 0.133
    // and 0.867, so the sides run on without a step.
    return Sketch(64)
        .Fill(Any({Circle({0.32f, 0.36f}, 0.2f), Circle({0.68f, 0.36f}, 0.2f),
                   Triangle({0.13f, 0.43f}, {0.87f, 0.43f}, {0.5f, 0.88f})}),
              kWhite)
        .Done();
  });
}

TexturePtr Runner() {
  static TexturePtr t;
  return Once(t, [] {
    // Limbs share their end points, such as (0.45, 0.58) for the body and both legs, and the round
    // caps fill the joints.
    return Sketch(64)
        .Fill(
            Any({Circle({0.6f, 0.16f}, 0.1f), Segment({0.55f, 0.3f}, {0.45f, 0.58f}, 0.07f),
                 Segment({0.45f, 0.58f}, {0.25f, 0.88f}, 0.06f),
                 Segment({0.45f, 0.58f}, {0.62f, 0.72f}, 0.06f),
                 Segment({0.62f, 0.72f}, {0.7f, 0.92f}, 0.06f), Segment({0.53f, 0.36f}, {0.3f, 0.45f}, 0.05f),
                 Segment({0.53f, 0.36f}, {0.75f, 0.48f}, 0.05f)}),
            kWhite)
        .Done();
  });
}

TexturePtr Bullet() {
  static TexturePtr t;
  return Once(t, [] {
    // The tip's disc reaches down over the top of the case, so it has to be painted after it; the
    // band near the foot stands out 0.02 on each side.
    return Sketch(64)
        .Fill(RoundBox({0.36f, 0.36f}, {0.64f, 0.9f}, 0.04f), {0.8f, 0.55f, 0.2f, 1})
        .Fill(Any({Circle({0.5f, 0.36f}, 0.14f), Triangle({0.36f, 0.36f}, {0.64f, 0.36f}, {0.5f, 0.08f})}),
              {0.85f, 0.85f, 0.88f, 1})
        .Fill(Box({0.34f, 0.8f}, {0.66f, 0.86f}), {0.6f, 0.4f, 0.12f, 1})
        .Done();
  });
}

TexturePtr Skull() {
  static TexturePtr t;
  return Once(t, [] {
    // The eyes, nose and teeth gaps are cut out, not painted, so whatever lies behind the icon
    // shows through them.
    return Sketch(64)
        .Fill(Without(Any({Circle({0.5f, 0.42f}, 0.32f), RoundBox({0.32f, 0.5f}, {0.68f, 0.86f}, 0.06f)}),
                      Any({Circle({0.37f, 0.45f}, 0.09f), Circle({0.63f, 0.45f}, 0.09f),
                           Triangle({0.5f, 0.56f}, {0.45f, 0.66f}, {0.55f, 0.66f}),
                           Box({0.43f, 0.76f}, {0.46f, 0.86f}), Box({0.54f, 0.76f}, {0.57f, 0.86f})})),
              kWhite)
        .Done();
  });
}

TexturePtr Pause() {
  static TexturePtr t;
  return Once(t, [] {
    return Sketch(64)
        .Fill(Any({RoundBox({0.26f, 0.2f}, {0.42f, 0.8f}, 0.04f),
                   RoundBox({0.58f, 0.2f}, {0.74f, 0.8f}, 0.04f)}),
              kWhite)
        .Done();
  });
}

TexturePtr Help() {
  static TexturePtr t;
  return Once(t, [] {
    // A question mark: an open ring's upper part, a stem and a dot.
    return Sketch(64)
        .Fill(Any({Without(Ring({0.5f, 0.33f}, 0.12f, 0.21f), Box({0.f, 0.33f}, {0.5f, 1.f})),
                   Segment({0.62f, 0.46f}, {0.5f, 0.58f}, 0.045f),
                   Segment({0.5f, 0.58f}, {0.5f, 0.66f}, 0.045f), Circle({0.5f, 0.8f}, 0.06f)}),
              kWhite)
        .Done();
  });
}

TexturePtr Cart() {
  static TexturePtr t;
  return Once(t, [] {
    // The basket is a four-sided shape split into two triangles along the diagonal from (0.28,
    // 0.3) to (0.8, 0.58).
    return Sketch(64)
        .Fill(Any({Segment({0.1f, 0.22f}, {0.24f, 0.22f}, 0.04f),
                   Segment({0.24f, 0.22f}, {0.32f, 0.66f}, 0.04f),
                   Triangle({0.28f, 0.3f}, {0.9f, 0.3f}, {0.8f, 0.58f}),
                   Triangle({0.28f, 0.3f}, {0.8f, 0.58f}, {0.32f, 0.58f}),
                   Segment({0.32f, 0.66f}, {0.82f, 0.66f}, 0.04f), Circle({0.38f, 0.8f}, 0.07f),
                   Circle({0.76f, 0.8f}, 0.07f)}),
              kWhite)
        .Done();
  });
}

TexturePtr Trophy() {
  static TexturePtr t;
  return Once(t, [] {
    // The bowl is the disc below y 0.26, and the box above overlaps it down to 0.3 so that no seam
    // shows. The stem starts at 0.58, just inside the disc's lowest point at 0.6.
    return Sketch(64)
        .Fill(Any({Without(Circle({0.5f, 0.3f}, 0.3f), Box({0.f, 0.f}, {1.f, 0.26f})),
                   Box({0.2f, 0.14f}, {0.8f, 0.3f}), Ring({0.2f, 0.34f}, 0.08f, 0.13f),
                   Ring({0.8f, 0.34f}, 0.08f, 0.13f), Box({0.45f, 0.58f}, {0.55f, 0.76f}),
                   RoundBox({0.3f, 0.76f}, {0.7f, 0.88f}, 0.03f)}),
              {1.f, 0.8f, 0.25f, 1})
        .Done();
  });
}

TexturePtr Map() {
  static TexturePtr t;
  return Once(t, [] {
    // Three panels, each split into two triangles, meet at the folds x 0.36 and 0.64. The middle
    // one is shaded to look folded, and the marker comes last to lie on top.
    return Sketch(64)
        .Fill(Any({Triangle({0.1f, 0.22f}, {0.36f, 0.12f}, {0.36f, 0.78f}),
                   Triangle({0.1f, 0.22f}, {0.36f, 0.78f}, {0.1f, 0.88f})}),
              kWhite)
        .Fill(Any({Triangle({0.36f, 0.12f}, {0.64f, 0.22f}, {0.64f, 0.88f}),
                   Triangle({0.36f, 0.12f}, {0.64f, 0.88f}, {0.36f, 0.78f})}),
              kShade)
        .Fill(Any({Triangle({0.64f, 0.22f}, {0.9f, 0.12f}, {0.9f, 0.78f}),
                   Triangle({0.64f, 0.22f}, {0.9f, 0.78f}, {0.64f, 0.88f})}),
              kWhite)
        .Fill(Circle({0.5f, 0.45f}, 0.08f), {0.9f, 0.2f, 0.2f, 1})
        .Done();
  });
}

// Two beamed quavers: the radio's on and off buttons draw the same note.
auto NoteShape() {
  // The last two triangles form the slanted beam, split from (0.4, 0.18) to (0.86, 0.24).
  return Any({Circle({0.32f, 0.76f}, 0.12f), Circle({0.72f, 0.68f}, 0.12f),
              Box({0.4f, 0.18f}, {0.46f, 0.76f}), Box({0.8f, 0.12f}, {0.86f, 0.68f}),
              Triangle({0.4f, 0.18f}, {0.86f, 0.1f}, {0.86f, 0.24f}),
              Triangle({0.4f, 0.18f}, {0.86f, 0.24f}, {0.4f, 0.3f})});
}

TexturePtr Note() {
  static TexturePtr t;
  return Once(t, [] { return Sketch(64).Fill(NoteShape(), kWhite).Done(); });
}

TexturePtr NoteOff() {
  static TexturePtr t;
  return Once(t, [] {
    // The red stroke must follow the note, or the note would cover it.
    return Sketch(64)
        .Fill(NoteShape(), {0.7f, 0.7f, 0.7f, 1})
        .Fill(Segment({0.12f, 0.12f}, {0.88f, 0.88f}, 0.06f), {0.95f, 0.25f, 0.2f, 1})
        .Done();
  });
}

TexturePtr Gun() {
  static TexturePtr t;
  return Once(t, [] {
    // The grip's two triangles start at y 0.42, inside the barrel that ends at 0.44, so they join
    // without a gap.
    return Sketch(64)
        .Fill(Any({RoundBox({0.1f, 0.28f}, {0.9f, 0.44f}, 0.03f),
                   Triangle({0.26f, 0.42f}, {0.46f, 0.42f}, {0.3f, 0.82f}),
                   Triangle({0.26f, 0.42f}, {0.3f, 0.82f}, {0.14f, 0.8f}), Ring({0.5f, 0.5f}, 0.05f, 0.09f)}),
              kWhite)
        .Done();
  });
}

TexturePtr Clock() {
  static TexturePtr t;
  return Once(t, [] {
    return Sketch(64)
        .Fill(Ring({0.5f, 0.5f}, 0.36f, 0.44f), kWhite)
        .Fill(Any({Segment({0.5f, 0.5f}, {0.5f, 0.24f}, 0.04f), Segment({0.5f, 0.5f}, {0.7f, 0.58f}, 0.04f)}),
              kWhite)
        .Done();
  });
}

TexturePtr Flag() {
  static TexturePtr t;
  return Once(t, [] {
    Sketch s(64);
    s.Fill(Box({0.16f, 0.1f}, {0.22f, 0.92f}), kWhite);
    // Cells alternate by the sum of row and column: row 0 starts white, row 1 dark. Five columns
    // of 0.14 run from the pole at 0.22 to 0.92.
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 5; ++col)
        s.Fill(Box({0.22f + col * 0.14f, 0.12f + row * 0.1f}, {0.36f + col * 0.14f, 0.22f + row * 0.1f}),
               (row + col) % 2 ? vec4(0.1f, 0.1f, 0.1f, 1) : kWhite);
    return s.Done();
  });
}

TexturePtr DialFace() {
  static TexturePtr t;
  return Once(t, [] {
    Sketch s(256);
    s.Fill(Circle({0.5f, 0.5f}, 0.49f), {0.05f, 0.06f, 0.08f, 0.85f});
    s.Fill(Ring({0.5f, 0.5f}, 0.46f, 0.49f), {0.7f, 0.72f, 0.78f, 1});
    // Ticks every 22.5 degrees over the 270-degree sweep; the last quarter red.
    for (int i = 0; i <= 12; ++i) {
      // Step 4 is 90 degrees, the left side, and step 12 is 270, the right side. Even steps get
      // the longer, thicker mark, and red starts at step 10, 225 degrees, where the red band
      // begins.
      const float a = i * 22.5f;
      const bool major = i % 2 == 0;
      s.Fill(Segment(DialPoint(a, major ? 0.33f : 0.37f), DialPoint(a, 0.43f), major ? 0.012f : 0.007f),
             i >= 10 ? vec4(1, 0.3f, 0.25f, 1) : kWhite);
    }
    // The box is the centre plus and minus the band's outer radius, 0.5 - 0.43 = 0.07 and 0.5 +
    // 0.43 = 0.93.
    Shape redZone{[](vec2 p) {
                    const vec2 d = p - vec2(0.5f);
                    const float r = glm::length(d);
                    if (r < 0.4f || r > 0.43f) return false;
                    // Clockwise from straight down, on screen.
                    float a = glm::degrees(std::atan2(-d.x, d.y));
                    // atan2 answers from -180 to 180, with the right half negative. A point
                    // straight to the right gives -90, which becomes 270, the end of the scale.
                    if (a < 0) a += 360.f;
                    return a >= 225.f && a <= 270.f;
                  },
                  vec2(0.07f), vec2(0.93f)};
    // Off the band it is surely empty; on it the angle decides.
    redZone.cover = [band = Ring({0.5f, 0.5f}, 0.4f, 0.43f)](vec2 p, float reach) {
      // A sure hit on the band must not be passed on as 1, or the whole ring would turn red
      // instead of its last 45 degrees.
      return band.cover(p, reach) < 0 ? -1 : 0;
    };
    s.Fill(redZone, {1, 0.3f, 0.25f, 1});
    s.Fill(Circle({0.5f, 0.5f}, 0.05f), {0.7f, 0.72f, 0.78f, 1});
    return s.Done();
  });
}

TexturePtr Needle() {
  static TexturePtr t;
  return Once(t, [] {
    return Sketch(64).Fill(Triangle({0.2f, 1.f}, {0.8f, 1.f}, {0.5f, 0.f}), {1.f, 0.35f, 0.2f, 1}).Done();
  });
}

TexturePtr Frame() {
  static TexturePtr t;
  return Once(t, [] {
    // The inner cut starts 0.04 in, so the border is about 5 of the 128 pixels wide.
    return Sketch(128)
        .Fill(
            Without(RoundBox({0.f, 0.f}, {1.f, 1.f}, 0.08f), RoundBox({0.04f, 0.04f}, {0.96f, 0.96f}, 0.05f)),
            {0.9f, 0.92f, 0.95f, 1})
        .Done();
  });
}

TexturePtr Card() {
  static TexturePtr t;
  return Once(t, [] { return Sketch(64).Fill(RoundBox({0.f, 0.f}, {1.f, 1.f}, 0.18f), kWhite).Done(); });
}

TexturePtr KeysPicture() {
  static TexturePtr t;
  return Once(t, [] {
    Sketch s(256);
    // Each key is a light block with a darker top. The top stops 0.03 above the block's lower edge
    // but only 0.012 from the other sides, which makes the key look raised.
    auto key = [&](float x, float y, float w) {
      s.Fill(RoundBox({x, y}, {x + w, y + 0.16f}, 0.025f), {0.92f, 0.93f, 0.95f, 1});
      s.Fill(RoundBox({x + 0.012f, y + 0.012f}, {x + w - 0.012f, y + 0.13f}, 0.02f), {0.78f, 0.8f, 0.84f, 1});
    };
    key(0.22f, 0.1f, 0.16f);                                                      // W
    key(0.04f, 0.28f, 0.16f), key(0.22f, 0.28f, 0.16f), key(0.4f, 0.28f, 0.16f);  // A S D
    key(0.04f, 0.52f, 0.3f);                                                      // Shift
    key(0.04f, 0.74f, 0.52f);                                                     // Space
    // The mouse: a rounded body split into two buttons.
    s.Fill(RoundBox({0.66f, 0.2f}, {0.94f, 0.78f}, 0.12f), {0.92f, 0.93f, 0.95f, 1});
    s.Fill(Box({0.795f, 0.2f}, {0.805f, 0.44f}), {0.4f, 0.42f, 0.46f, 1});
    s.Fill(Box({0.66f, 0.44f}, {0.94f, 0.45f}), {0.4f, 0.42f, 0.46f, 1});
    return s.Done();
  });
}

TexturePtr RopeHook() {
  static TexturePtr t;
  return Once(t, [] {
    // The rope coils in from the top left onto a three-pronged hook.
    Shape line =
        Any({Segment({0.08f, 0.1f}, {0.2f, 0.2f}, 0.035f), Segment({0.2f, 0.2f}, {0.16f, 0.3f}, 0.035f),
             Segment({0.16f, 0.3f}, {0.3f, 0.34f}, 0.035f), Segment({0.3f, 0.34f}, {0.42f, 0.2f}, 0.035f)});
    // The prongs are the part of a ring below y 0.62, with a triangle as the barb at each tip and
    // one at the shank's foot.
    Shape hook = Any({Ring({0.5f, 0.18f}, 0.05f, 0.095f), Segment({0.5f, 0.27f}, {0.5f, 0.78f}, 0.05f),
                      Without(Ring({0.5f, 0.6f}, 0.22f, 0.3f), Box({0.f, 0.f}, {1.f, 0.62f})),
                      Triangle({0.17f, 0.68f}, {0.27f, 0.52f}, {0.3f, 0.66f}),
                      Triangle({0.83f, 0.68f}, {0.73f, 0.52f}, {0.7f, 0.66f}),
                      Triangle({0.42f, 0.8f}, {0.58f, 0.8f}, {0.5f, 0.93f})});
    // The rope goes first so that the hook's eye covers its end at (0.42, 0.2), which lies within
    // the eye's band.
    return Sketch(64).Fill(line, kShade).Fill(hook, kWhite).Done();
  });
}

TexturePtr DropDown() {
  static TexturePtr t;
  return Once(t, [] {
    // An arrow down onto the ground's line.
    return Sketch(64)
        .Fill(Any({Box({0.42f, 0.1f}, {0.58f, 0.5f}), Triangle({0.2f, 0.46f}, {0.8f, 0.46f}, {0.5f, 0.76f})}),
              kWhite)
        .Fill(RoundBox({0.12f, 0.82f}, {0.88f, 0.9f}, 0.03f), kShade)
        .Done();
  });
}

TexturePtr ClimbUp() {
  static TexturePtr t;
  return Once(t, [] {
    // Two chevrons pointing up the wall.
    auto chevron = [](float y) {
      // y is the tip's height and the arms end 0.22 lower, so the two chevrons span 0.16 to 0.38
      // and 0.5 to 0.72 before their stroke width.
      return Any(
          {Segment({0.2f, y + 0.22f}, {0.5f, y}, 0.07f), Segment({0.5f, y}, {0.8f, y + 0.22f}, 0.07f)});
    };
    return Sketch(64).Fill(chevron(0.16f), kWhite).Fill(chevron(0.5f), kShade).Done();
  });
}

}  // namespace content::hud_icons
