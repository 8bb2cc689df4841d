// The order in which the scene calls a component, as one table of set-ups
// and the callback sequence each must produce.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Shared by all TestNodes, so that calls to different objects end up in one sequence. Tests that
// read it clear it first.
std::vector<std::string> g_calls;

// Counts every callback it gets, tagged with its object's name.
class TestNode : public Component {
 public:
  // Runs once, in the first Update this node gets, to let a case change the scene in the middle of
  // a frame.
  std::function<void(TestNode&)> onUpdate;
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override {
    Log("Update");
    if (onUpdate) {
      // The function is copied out and the member cleared before the call. It therefore cannot
      // fire again next frame, and the running copy stays intact whatever happens to the member
      // meanwhile.
      auto f = onUpdate;
      onUpdate = nullptr;
      f(*this);
    }
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnGUI() override { Log("OnGUI"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  // Builds entries such as "A.Awake". Inside this class the name hides engine::Log.
  void Log(const char* what) { g_calls.push_back(object().name() + "." + what); }
};

// A component with no per-frame callbacks: it never enters a frame list.
class Idle : public Component {};

// One row of the table: build fills the scene, frames are stepped after the load, and expected is
// the whole call sequence, so an extra call fails a case just as a missing one does.
struct LifecycleCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters and
  // digits.
  const char* name;
  std::function<void(Scene&)> build;
  // 0 shows what the load alone does.
  int frames;
  std::vector<std::string> expected;
};

class LifecycleTest : public testing_support::SceneFixture,
                      public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTest, CallsInOrder) {
  g_calls.clear();
  LoadScene(GetParam().build);
  Step(GetParam().frames, 0.02f);  // exactly one physics step per frame
  // Compared while the scene is still alive, so the calls of its final clean-up are not in the
  // expected lists.
  EXPECT_EQ(g_calls, GetParam().expected);
}

// Start belongs to the first frame, not to the load, and comes before the first physics step.
const std::vector<std::string> kFirstFrame = {"A.Awake",       "A.OnEnable", "A.Start",
                                              "A.FixedUpdate", "A.Update",   "A.LateUpdate",
                                              "A.OnGUI"};

INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"BuiltObject", [](Scene& s) { s.CreateObject("A").AddComponent<TestNode>(); }, 1, kFirstFrame},
        LifecycleCase{"AllAwakesBeforeAnyEnable",
                      [](Scene& s) {
                        // With no frame stepped, only the load's own calls appear. It wakes all
                        // components before it enables the first, so an OnEnable may rely on the
                        // Awake of any other object built with it.
                        s.CreateObject("A").AddComponent<TestNode>();
                        s.CreateObject("B").AddComponent<TestNode>();
                      },
                      0,
                      {"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"}},
        LifecycleCase{"CreatedMidFrameStartsNextFrame",
                      [](Scene& s) {
                        // B gets Awake and OnEnable at once, inside A's Update, but sits out the
                        // rest of that frame: no LateUpdate, no OnGUI. Its Start opens the second
                        // frame, ahead of A's FixedUpdate.
                        s.CreateObject("A").AddComponent<TestNode>().onUpdate = [](TestNode& n) {
                          n.scene().CreateObject("B").AddComponent<TestNode>();
                        };
                      },
                      2,
                      {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "B.Awake",
                       "B.OnEnable", "A.LateUpdate", "A.OnGUI", "B.Start", "A.FixedUpdate",
                       "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnGUI",
                       "B.OnGUI"}},
        LifecycleCase{"DestroyedMidFrameGoesAtFrameEnd",
                      [](Scene& s) {
                        // Once marked, A gets neither LateUpdate nor OnGUI in that frame, only
                        // OnDisable and OnDestroy. The second frame shows that nothing follows.
                        s.CreateObject("A").AddComponent<TestNode>().onUpdate = [](TestNode& n) {
                          n.scene().Destroy(n.object());
                        };
                      },
                      2,
                      {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.OnDisable",
                       "A.OnDestroy"}},
        LifecycleCase{"ActivatedMidFrameStartsBeforeItsFirstUpdate",
                      [](Scene& s) {
                        // B is switched off before the scene wakes, so the load gives it not even
                        // Awake. Its first activation brings Awake and OnEnable together, and
                        // Start waits for the next frame.
                        auto& b = s.CreateObject("B");
                        b.AddComponent<TestNode>();
                        b.SetActive(false);
                        // Captured by value, because the callback runs long after this build
                        // function and its locals are gone.
                        Ref<SceneObject> ref(b);
                        s.CreateObject("A").AddComponent<TestNode>().onUpdate = [ref](TestNode&) {
                          ref->SetActive(true);
                        };
                      },
                      2,
                      {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "B.Awake",
                       "B.OnEnable", "A.LateUpdate", "A.OnGUI", "B.Start", "A.FixedUpdate",
                       "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnGUI",
                       "B.OnGUI"}},
        LifecycleCase{"DisabledComponentWakesButNeverStarts",
                      [](Scene& s) { s.CreateObject("A").AddComponent<TestNode>().SetEnabled(false); }, 2,
                      {"A.Awake"}},
        LifecycleCase{"DeactivatingAParentDisablesTheChild",
                      [](Scene& s) {
                        // P has no TestNode and leaves no calls of its own; it is there to be
                        // switched off above C.
                        auto& parent = s.CreateObject("P");
                        s.CreateObject("C", &parent.transform()).AddComponent<TestNode>();
                        Ref<SceneObject> ref(parent);
                        // Idle overrides no callback, so A must not show up in the sequence.
                        s.CreateObject("A").AddComponent<Idle>();
                        auto& trigger = s.CreateObject("T");
                        // C was created before T, so its Update has already run when T switches P
                        // off. OnDisable reaches C at once, within T's Update, and C misses
                        // LateUpdate and OnGUI.
                        trigger.AddComponent<TestNode>().onUpdate = [ref](TestNode&) { ref->SetActive(false); };
                        // T is active already, so this must not cause a second OnEnable.
                        trigger.SetActive(true);
                      },
                      1,
                      {"C.Awake", "T.Awake", "C.OnEnable", "T.OnEnable", "C.Start", "T.Start",
                       "C.FixedUpdate", "T.FixedUpdate", "C.Update", "T.Update", "C.OnDisable",
                       "T.LateUpdate", "T.OnGUI"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rules that a list of calls cannot express: what references, lookups and the log show between
// frames.
class LifecycleRules : public testing_support::SceneFixture {};

TEST_F(LifecycleRules, RefTurnsFalseOnlyAfterTheFrameOfDestroy) {
  g_calls.clear();
  Ref<TestNode> node;
  Ref<SceneObject> obj;
  LoadScene([&](Scene& s) {
    auto& o = s.CreateObject("A");
    node = &o.AddComponent<TestNode>();
    obj = &o;
  });
  Step();
  // Destroy only marks the object. Code that runs later in the same frame can still use it.
  scene().Destroy(*obj);
  EXPECT_TRUE(obj) << "still alive until the frame ends";
  EXPECT_TRUE(obj->isDestroying());
  Step();
  EXPECT_FALSE(obj);
  // The reference to the component goes false together with the one to its object.
  EXPECT_FALSE(node);
  EXPECT_EQ(scene().FindObjectOfType<TestNode>(), nullptr);
}

TEST_F(LifecycleRules, DestroyAfterDelayUsesGameTime) {
  Ref<SceneObject> obj;
  LoadScene([&](Scene& s) { obj = &s.CreateObject("A"); });
  scene().Destroy(*obj, 0.5f);
  // 0.45 s of the 0.5 s delay pass, then a frozen second that must not count, then 0.1 s more,
  // which makes 0.55 s and lets the destroy through.
  StepSeconds(0.45f);
  EXPECT_TRUE(obj);
  Time::SetTimeScale(0.f);
  StepSeconds(1.f);
  EXPECT_TRUE(obj) << "frozen game time holds the destroy back";
  Time::SetTimeScale(1.f);
  StepSeconds(0.1f);
  EXPECT_FALSE(obj);
}

TEST_F(LifecycleRules, DestroyingAParentTakesItsChildren) {
  Ref<SceneObject> child;
  Ref<SceneObject> parent;
  LoadScene([&](Scene& s) {
    parent = &s.CreateObject("P");
    child = &s.CreateObject("C", &parent->transform());
  });
  // Only the parent is named; the child goes with it because its transform hangs below the
  // parent's.
  scene().Destroy(*parent);
  Step();
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(LifecycleRules, FailingCallbackIsLoggedAndTheNextComponentRuns) {
  struct Throws : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct Counts : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  Counts* counts = nullptr;
  LoadScene([&](Scene& s) {
    // Created first, so its Update runs before that of "good" and the exception would stop it if
    // the scene let it through.
    s.CreateObject("bad").AddComponent<Throws>();
    counts = &s.CreateObject("good").AddComponent<Counts>();
  });
  // With this off the scene logs what a callback throws and carries on, which is the behaviour
  // tested here.
  Scene::rethrowCallbackErrors = false;
  Step(2);
  EXPECT_EQ(counts->updates, 2);
  // One line for each of the two frames: a component that failed is called again in the next
  // frame.
  EXPECT_EQ(Log::Count("failed: boom"), 2u);
}

TEST_F(LifecycleRules, LookupsFindByTypeTagAndName) {
  LoadScene([](Scene& s) {
    auto& a = s.CreateObject("Hero");
    a.SetTag("Player");
    a.AddComponent<Idle>();
    // Shares the tag but is inactive, so the lookups by tag and by name below must pass over it.
    auto& hidden = s.CreateObject("Hidden");
    hidden.SetTag("Player");
    hidden.SetActive(false);
  });
  ASSERT_NE(scene().FindWithTag("Player"), nullptr);
  EXPECT_EQ(scene().FindWithTag("Player")->name(), "Hero");
  EXPECT_EQ(scene().FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_NE(scene().FindObjectOfType<Idle>(), nullptr);
  EXPECT_EQ(scene().Find("Hidden"), nullptr);
  EXPECT_EQ(scene().FindWithTag("Vehicle"), nullptr);
}

}  // namespace
