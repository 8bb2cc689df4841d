#pragma once
// The hero's hand-to-hand fighting: a punch (1.4 s) and two kicks (0.9 s),
// one blow at a time. A blow turns the hero to the camera's heading, plays
// its animation and sounds on a fixed schedule and holds the hit window
// (GlobalConstant::isAttack) open until its scheduled stop; a kick also
// switches the kick sphere on for exactly that long.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class SphereCollider;
namespace render {
class Camera;
}
}  // namespace engine

class FightController : public engine::Component {
 public:
  // Seconds from a blow's start.
  static constexpr float kPunchSound1 = 0.6f, kPunchSound2 = 1.2f, kPunchEnd = 1.4f;
  static constexpr float kKickSoundTouch = 0.5f, kKickSoundKeys = 0.6f, kKickEnd = 0.9f;

  std::vector<engine::AudioClipPtr> punchSound;
  std::vector<engine::AudioClipPtr> kickSound;
  engine::Ref<engine::SphereCollider> KickCollider;

  void Start() override;
  void FixedUpdate() override;

  // The scheduled steps of a blow (timed calls).
  void PunchSoundPlay1() { PlayPunch(); }
  void PunchSoundPlay2() { PlayPunch(); }
  void kickSoundPlay();
  void PunchStop();
  void KickStop();
  void KickStop2();

  bool isPress() const { return isPress_; }
  int animstate() const { return animstate_; }

 private:
  void PlayPunch();
  void TurnToCamera();
  void SetBool(const char* name, bool value);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::render::Camera> TPSCamera;
  std::vector<int> kickAnimStateSequence{0, 1};
  bool isPress_ = false;
  int animstate_ = 0;
};
