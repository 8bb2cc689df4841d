// A vehicle's own sounds: the engine note runs while the engine does and
// rises with the revolutions, the horn sounds while asked for, and both are
// placed on the vehicle, not on the listener.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "tests/kits/vehicles/VehicleFixture.h"

using namespace engine;
using kits::VehicleShape;
using vehicles_test::VehicleFixture;

namespace {

AudioClipPtr Tone() { return AudioClip::FromFloat("tone", std::vector<float>(4410, 0.2f), 1, 44100); }

class VehicleSoundTest : public VehicleFixture {
 protected:
  kits::VehicleParts car;
  void SetUp() override {
    VehicleFixture::SetUp();
    LoadScene([&](Scene& s) {
      Ground(s);
      car = Manual(s, VehicleShape::Sedan, {0, 0, -350});
      car.drive->engineSound->clip = Tone();
      car.drive->hornSound->clip = Tone();
    });
    StepSeconds(1.f);
  }
};

TEST_F(VehicleSoundTest, EngineNoteFollowsTheEngineAndTheHornTheRequest) {
  AudioSource& engineNote = *car.drive->engineSound;
  AudioSource& horn = *car.drive->hornSound;
  EXPECT_TRUE(engineNote.spatial);
  EXPECT_TRUE(horn.spatial);
  EXPECT_TRUE(engineNote.isPlaying()) << "an idling engine is heard";
  const float idle = engineNote.pitch;
  car.drive->throttle = 1.f;
  StepSeconds(3.f);
  EXPECT_GT(engineNote.pitch, idle * 1.2f) << "revving up raises the note";
  car.drive->engineRunning = false;
  Step();
  EXPECT_FALSE(engineNote.isPlaying()) << "a parked car is silent";

  EXPECT_FALSE(horn.isPlaying());
  car.drive->hornRequest = true;
  Step();
  EXPECT_TRUE(horn.isPlaying());
  StepSeconds(1.f);
  EXPECT_TRUE(horn.isPlaying()) << "held, it goes on";
  car.drive->hornRequest = false;
  Step();
  EXPECT_FALSE(horn.isPlaying());
  // A switched-off drive (a finished race) lets go of both.
  car.drive->engineRunning = true;
  car.drive->hornRequest = true;
  Step();
  car.drive->SetEnabled(false);
  EXPECT_FALSE(engineNote.isPlaying());
  EXPECT_FALSE(horn.isPlaying());
}

}  // namespace
