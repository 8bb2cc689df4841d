// The tutorial: the dialogue box's typing, skip and continue, the guide
// points' roles, and the typewriter label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/npc/AIPassenger.h"
#include "game/ui/GuidController.h"
#include "game/ui/GuideKeys.h"
#include "game/ui/GuideText.h"
#include "game/ui/TypeWriter.h"
#include "game/vehicles/CarComponents.h"
#include "kits/touch/TouchController.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleAI.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::SceneObject;

// Drives the tutorial through direct calls: a test builds a scene, sets flags or lines, calls the
// dialogue box or a guide point itself, then steps frames so that typing and fades can run. Build
// has to come first, because MakePoint and the checks reach the scene through the pointers it
// fills in. Tests that loop over cases call Build again for each one, so a case starts on new
// objects. GlobalConstant, Data::Instance and ControlManager are shared state outside the scene,
// and several checks read them.
class GuideTest : public testing_support::SceneFixture {
 protected:
  // Both bodies have gravity off because the scene has no floor to hold them. The panel starts
  // hidden, so a test that later finds it shown knows the dialogue opened it.
  void Build() {
    LoadScene([this](engine::Scene& s) {
      auto& hero = s.CreateObject("Hero");
      hero.SetTag("Player");
      heroCollider = &hero.AddComponent<engine::BoxCollider>();
      heroBody = &hero.AddComponent<engine::RigidBody>();
      heroBody->useGravity = false;
      auto& car = s.CreateObject("Car");
      car.SetTag("P_Vehicle");
      carCollider = &car.AddComponent<engine::BoxCollider>();
      carBody = &car.AddComponent<engine::RigidBody>();
      carBody->useGravity = false;
      car.transform().SetPosition({50, 0, 0});

      auto& o = s.CreateObject("Guide Controller");
      box = &o.AddComponent<GuidController>();
      box->guidPannel = s.CreateObject("guidPannel");
      box->guidPannel->SetActive(false);
      box->btnContinue = s.CreateObject("btnContinue");
      box->btnSkip = s.CreateObject("btnSkip");
      box->sentence = s.CreateObject("sentence").AddComponent<engine::ui::Text>();
    });
    Step();
  }

  // Needs box, so it may only be called after Build. The point's role flags are left at their
  // defaults; a test sets them on the returned reference before it calls OnTriggerEnter. An empty
  // list gives a point with nothing to say.
  GuideText& MakePoint(const char* name, std::vector<std::string> lines) {
    auto& o = scene().CreateObject(name);
    auto& trigger = o.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    auto& g = o.AddComponent<GuideText>();
    g.guidController = *box;
    g.sentenceList = std::move(lines);
    return g;
  }

  std::string Typed() const { return box->sentence->text; }
  // The reference is tested before it is followed, so an empty one reads as hidden instead of
  // being dereferenced.
  bool Shown(const engine::Ref<SceneObject>& o) const { return o && o->activeSelf(); }

  // These point into the scene of the latest Build and are overwritten by the next, so don't carry
  // a copy from one case to another.
  GuidController* box = nullptr;
  engine::BoxCollider* heroCollider = nullptr;
  engine::RigidBody* heroBody = nullptr;
  engine::BoxCollider* carCollider = nullptr;
  engine::RigidBody* carBody = nullptr;
};

// --- the dialogue box -------------------------------------------------------

TEST_F(GuideTest, SkipShowsTheWholeLineAndTheLastContinueFreesTheHero) {
  Build();
  // ShowText is called here without a guide point, so the test itself puts up the hold and the
  // flag that a point's OnTriggerEnter would set. Only then do the last checks show that continue
  // took them down.
  heroBody->isKinematic = true;
  GlobalConstant::isguide = true;
  box->sentenceList = {"A long first line, typed a letter at a time.", "Second."};
  box->ShowText();
  // The first line has 44 characters, about 0.44 s of typing at 0.01 s each, so three short frames
  // leave it unfinished.
  Step(3);
  EXPECT_LT(Typed().size(), box->sentenceList[0].size());
  EXPECT_TRUE(Shown(box->btnSkip));
  EXPECT_FALSE(Shown(box->btnContinue));

  box->skipBtn();
  Step();
  EXPECT_EQ(Typed(), box->sentenceList[0]);
  EXPECT_FALSE(Shown(box->btnSkip));
  EXPECT_TRUE(Shown(box->btnContinue));

  // Continue on a line that isn't the last moves turn from 0 to 1 and starts typing that line; its
  // 7 characters need about 0.07 s, well inside the half second.
  box->ContinueButton();
  EXPECT_EQ(box->turn, 1);
  StepSeconds(0.5f);
  EXPECT_EQ(Typed(), "Second.");

  // No line follows this one, so the same button now closes the box and puts turn back to 0 for
  // the next dialogue.
  box->ContinueButton();
  EXPECT_FALSE(Shown(box->guidPannel));
  EXPECT_FALSE(GlobalConstant::isguide);
  EXPECT_FALSE(heroBody->isKinematic);
  EXPECT_EQ(box->turn, 0);
}

TEST_F(GuideTest, ASecondDialogueStopsTheTypingAndStartsAtItsFirstLine) {
  Build();
  box->sentenceList = {"one", "two", "three: a line long enough to still be typing"};
  box->ShowText();
  // Continue also works while a line is still being typed: two presses in a row take turn to 2,
  // the long third line.
  box->ContinueButton();
  box->ContinueButton();
  Step(2);
  // An assertion that ends the test, since the rest means nothing unless typing is interrupted.
  ASSERT_TRUE(box->isTyping());
  // A shorter dialogue arrives mid-line: its own first line, alone.
  box->sentenceList = {"new"};
  // turn was 2 and the new list has one entry, so ShowText has to reset it before it reads a line.
  // The half second after it would let leftover typing of the old line spoil the label.
  box->ShowText();
  EXPECT_EQ(box->turn, 0);
  StepSeconds(0.5f);
  EXPECT_EQ(Typed(), "new");
  EXPECT_TRUE(Shown(box->btnContinue));
  // Past the end of a list: nothing to type, the box waits for continue.
  box->turn = 5;
  box->sentenceList.clear();
  // No frame is stepped before the checks: the empty text and the continue button must be there
  // when ShowText returns.
  box->ShowText();
  EXPECT_EQ(Typed(), "");
  EXPECT_TRUE(Shown(box->btnContinue));
}

// Each character of the dialogue takes 0.01 s and each of the typewriter's
// 0.06 s, so a 50-character text is done after 50 such waits, not before.
TEST_F(GuideTest, TypingPace) {
  struct Case {
    const char* who;
    float perCharacter;
  };
  const std::string text(50, 'x');
  for (const Case& c : {Case{"dialogue", GuidController::kCharacterSeconds}, Case{"typewriter", TypeWriter::kCharacterSeconds}}) {
    SCOPED_TRACE(c.who);
    Build();
    engine::ui::Text* label = nullptr;
    // The std::string makes this compare the characters; == on two const char pointers would
    // compare addresses.
    if (std::string(c.who) == "dialogue") {
      label = box->sentence.get();
      box->sentenceList = {text};
      box->ShowText();
    } else {
      auto& o = scene().CreateObject("Typed");
      label = &o.AddComponent<engine::ui::Text>();
      // The text goes in before the TypeWriter is added, because the label's own text is what gets
      // typed out.
      label->text = text;
      o.AddComponent<TypeWriter>();
    }
    // Five frames a character, a hair over the pace so float sums never
    // make it six.
    const float dt = c.perCharacter * 0.202f;
    // For the dialogue dt is 0.00202 s: four frames make 0.00808 s, too little for a character,
    // and five make 0.0101 s. In 0.45 s about 222 frames pass, some 44 characters, which lies
    // between the two bounds.
    StepSeconds(c.perCharacter * 45.f, dt);
    EXPECT_GT(label->text.size(), 40u);
    EXPECT_LT(label->text.size(), 50u);
    // Six more waits bring the total to 51 for 50 characters. That is about 252 frames where 250
    // are needed, so the margin is small.
    StepSeconds(c.perCharacter * 6.f, dt);
    EXPECT_EQ(label->text, text);
  }
}

// Fill swaps each {name} for the control's name in the current scheme, so the same sentence reads
// differently on keys and on touch. A brace that is never closed stays in the text as written.
TEST_F(GuideTest, LinesNameTheControlsOfTheSchemePlayedNow) {
  Build();
  EXPECT_EQ(GuideKeys::Fill("Press {GetIn} now"), "Press F now");
  EXPECT_EQ(GuideKeys::Fill("Sprint with {Run}."), "Sprint with Left Shift.");
  EXPECT_EQ(GuideKeys::Fill("an open {brace"), "an open {brace");
  // The touch scheme names a button as the layout labels it.
  kits::ControlManager::startMode = kits::ControlMode::touch;
  auto& touch = scene().CreateObject("Touch").AddComponent<kits::TouchController>();
  // A zone is found by buttonName but shown by label, so the two differ here on purpose: {Dance}
  // must come out as "the Boogie button".
  kits::TouchZone dance;
  dance.buttonName = "Dance";
  dance.label = "Boogie";
  touch.zones.push_back(dance);
  // The box hides the controls while it names them.
  touch.object().SetActive(false);
  EXPECT_EQ(GuideKeys::Fill("Hold {Dance}, walk with {Move}."), "Hold the Boogie button, walk with the Move stick.");
  // {Move} opens the text and the first {Look} follows a line break, so both get "The"; the last
  // one follows a semicolon and keeps "the".
  EXPECT_EQ(GuideKeys::Fill("{Move} walks.\n{Look} looks; {Look} too"),
            "The Move stick walks.\nThe Look stick looks; the Look stick too")
      << "a name opening a sentence is capitalised";
}

TEST(GuideWords, LongLinesBreakBetweenWords) {
  // "aaa bbb" is 7 characters and fits in 8; with " ccc" it would be 11, so the space before "ccc"
  // turns into the line break.
  EXPECT_EQ(GuidController::Wrap("aaa bbb ccc", 8), "aaa bbb\nccc");
  EXPECT_EQ(GuidController::Wrap("short", 20), "short");
  // A word longer than the limit is not cut: 11 letters stay whole at a limit of 4, and the break
  // comes at the next space.
  EXPECT_EQ(GuidController::Wrap("onelongword x", 4), "onelongword\nx");
}

// --- guide points -------------------------------------------------------------

TEST_F(GuideTest, ADialoguePointCountsItsVisitOncePerProfile) {
  // progress is the expected gain in "FIND ALL POINT", not its total.
  struct Case {
    const char* name;
    bool visitedBefore;
    float progress;
  };
  for (const Case& c : {Case{"first visit", false, 1.f}, Case{"revisit", true, 0.f}}) {
    SCOPED_TRACE(c.name);
    Build();
    GuideText& g = MakePoint("Point", {"Hello there."});
    // The visit is remembered under this Id, so marking 7 beforehand is what makes the second case
    // a revisit.
    g.Id = 7;
    if (c.visitedBefore) Data::Instance.SetAchivementPoint(7, true);
    const float before = Data::Instance.GetAchievementProgressData("FIND ALL POINT");
    g.OnTriggerEnter(*heroCollider);
    EXPECT_FLOAT_EQ(Data::Instance.GetAchievementProgressData("FIND ALL POINT") - before, c.progress);
    // A revisit still opens the dialogue and holds the hero; only the count differs.
    EXPECT_TRUE(Shown(box->guidPannel));
    EXPECT_TRUE(GlobalConstant::isguide);
    EXPECT_TRUE(heroBody->isKinematic);
    // It fires once.
    EXPECT_FALSE(g.GetComponent<engine::Collider>()->enabled());
  }
}

TEST_F(GuideTest, AGymAndClubDoorCountsForBoth) {
  Build();
  GuideText& g = MakePoint("Door", {});
  g.isDialoguePoint = false;
  // One entry has to credit both roles, so the checks for them must not exclude each other. Totals
  // are compared here, so both counters must start at zero.
  g.isGymDoor = g.isClubePoint = true;
  g.OnTriggerEnter(*heroCollider);
  EXPECT_FLOAT_EQ(Data::Instance.GetAchievementProgressData("GO TO FITNESS"), 1.f);
  EXPECT_FLOAT_EQ(Data::Instance.GetAchievementProgressData("GO FOR DANCE"), 1.f);
}

TEST_F(GuideTest, WhoReachesWhichPoint) {
  struct Case {
    const char* name;
    bool passengerPoint;
    bool byCar;
    bool dialogue;
  };
  for (const Case& c : {Case{"car at a plain dialogue point", false, true, false},
                        Case{"hero at a passenger point with dialogue", true, false, true}}) {
    SCOPED_TRACE(c.name);
    Build();
    GuideText& g = MakePoint("Point", {"Line."});
    g.isPassengerPoint = c.passengerPoint;
    g.OnTriggerEnter(c.byCar ? static_cast<engine::Collider&>(*carCollider) : *heroCollider);
    EXPECT_EQ(Shown(box->guidPannel), c.dialogue);
    // The point is used up only if its dialogue opened. A car passing a plain point leaves the
    // collider on, so the hero can still trigger it later.
    EXPECT_EQ(g.GetComponent<engine::Collider>()->enabled(), !c.dialogue);
    EXPECT_FALSE(carBody->isKinematic);
    EXPECT_FALSE(GlobalConstant::passengerInCar);
  }
}

TEST_F(GuideTest, TheCarAtAWeaponPickUpIsLetGoAfterTheFade) {
  Build();
  GuideText& g = MakePoint("Weapons", {});
  g.isDialoguePoint = false;
  g.isWeaoponPickUpPoint = true;
  g.OnTriggerEnter(*carCollider);
  EXPECT_TRUE(carBody->isKinematic);
  // The car is held as soon as it enters and let go by a timed step; the extra 0.1 s carries the
  // check past the end of the fade.
  StepSeconds(GuideText::kFadeSeconds + 0.1f);
  EXPECT_FALSE(carBody->isKinematic);
}

// A fare left half done must not leave the flag up for good: the player out
// of the car the passenger boarded, or the passenger gone, ends the errand.
TEST_F(GuideTest, AnAbandonedFareClearsThePassengerFlag) {
  enum class Then { KeepsDriving, GetsOut, PassengerGone };
  for (Then then : {Then::KeepsDriving, Then::GetsOut, Then::PassengerGone}) {
    SCOPED_TRACE(int(then));
    Build();
    SceneObject& car = carBody->object();
    auto& ai = car.AddComponent<kits::VehicleAI>();
    // The component is here for its vehicleStatus, which the test sets by hand, so it stays
    // disabled and doesn't drive the car.
    ai.SetEnabled(false);
    ai.vehicleStatus = kits::VehicleStatus::Player;
    auto& parts = car.AddComponent<CarComponents>();
    parts.SetEnabled(false);
    // Each reference gets its own child object of the car, so none is empty when the pick-up
    // begins.
    for (auto* ref : {&parts.door2nd, &parts.sitPoint2, &parts.handleTrigger2})
      *ref = scene().CreateObject("Car Part", &car.transform());
    auto& man = scene().CreateObject("Passenger");
    auto& fare = man.AddComponent<AIPassenger>();
    fare.SetEnabled(false);
    Step();

    GuideText& g = MakePoint("Pick-up", {});
    g.isDialoguePoint = false;
    g.isPassengerPoint = true;
    g.aiPassenger = fare;
    // Entering by car raises the flag and enables the passenger, who was disabled until now; both
    // are asserted before the fare is broken off.
    g.OnTriggerEnter(*carCollider);
    ASSERT_TRUE(GlobalConstant::passengerInCar);
    ASSERT_TRUE(fare.enabled());
    // Getting out is played by the status change alone, and a lost passenger by destroying his
    // object. The frames after it give the errand time to notice.
    if (then == Then::GetsOut) ai.vehicleStatus = kits::VehicleStatus::EmptyOn;
    if (then == Then::PassengerGone) scene().Destroy(man);
    Step(2);
    EXPECT_EQ(GlobalConstant::passengerInCar, then == Then::KeepsDriving);
  }
}

TEST_F(GuideTest, TheMainControlRestoreLeavesTheShootSwitchAloneWithoutAGun) {
  // Both starting states are needed: with one alone, a switch forced on or off could pass for one
  // left alone.
  for (bool zone2Before : {false, true}) {
    SCOPED_TRACE(zone2Before ? "shown before" : "hidden before");
    Build();
    Data::Instance.SetPurchaseGunsList({});
    ASSERT_TRUE(Data::Instance.GetPurchaseGunsList().empty());
    auto& touch = scene().CreateObject("Touch").AddComponent<kits::TouchController>();
    // Twelve zones make indexes 0 to 11 valid, which covers zones 3 and 9 below. All start off, so
    // zone 3 can only be visible because FadeOut switched it on.
    touch.zones.resize(12);
    for (auto& z : touch.zones) z.SetOn(false);
    touch.SetZoneOn(GuideText::kToShootZone, zone2Before);
    GuideText& g = MakePoint("Exit", {});
    g.isDialoguePoint = false;
    g.isMainControl = true;
    g.touchControl = touch;
    g.FadeOut();
    EXPECT_EQ(touch.zone(GuideText::kToShootZone)->visible(), zone2Before);
    EXPECT_TRUE(touch.zone(3)->visible());
    // The driving nitro is not the club's to switch.
    EXPECT_FALSE(touch.zone(9)->visible());
  }
}

}  // namespace
