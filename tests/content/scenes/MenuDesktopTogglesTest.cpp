// The settings panel's desktop switches flip their setting, say so on their
// caption, and leave it in the settings file for the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/scenes/FlowScenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/ui/Text.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::DesktopSettings;

// Runs the built menu against a throwaway settings file. SetUp has to bind that file before it
// builds the menu and opens the settings panel, and TearDown lets go of it before deleting it. The
// test then compares the value held by DesktopSettings with the caption on screen after each
// change.
class MenuDesktopTogglesTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The process id in the name keeps test processes running side by side out of each other's
    // file.
    path_ = (std::filesystem::temp_directory_path() / ("citybound-menu-" + std::to_string(getpid()) + ".ini"))
                .string();
    // A file left by an earlier run with the same id would otherwise supply the starting values.
    std::remove(path_.c_str());
    DesktopSettings::Bind(path_);
    LoadScene(&content::BuildMenu);
    Step(2);
    ASSERT_TRUE(ClickButton("btnSetting"));
  }
  void TearDown() override {
    DesktopSettings::Reset();
    std::remove(path_.c_str());
    UiFixture::TearDown();
  }
  std::string Caption(const char* button) {
    auto* o = testing_support::FindAnyObject(scene(), button);
    auto* caption = o ? o->transform().Find("Caption") : nullptr;
    auto* text = caption ? caption->object().GetComponent<engine::ui::Text>() : nullptr;
    // A missing button, caption or text component gives an empty string, so the comparison fails
    // instead of dereferencing null.
    return text ? text->text : "";
  }
  std::string path_;
};

TEST_F(MenuDesktopTogglesTest, EachSwitchFlipsItsSettingAndTheFileKeepsIt) {
  EXPECT_EQ(Caption("btnPauseOnFocusLoss"), "PAUSE WHEN AWAY: ON");
  EXPECT_EQ(Caption("btnFullscreen"), "FULLSCREEN: OFF");
  ASSERT_TRUE(ClickButton("btnPauseOnFocusLoss"));
  ASSERT_TRUE(ClickButton("btnFullscreen"));
  Step();
  EXPECT_FALSE(DesktopSettings::pauseOnFocusLoss());
  EXPECT_TRUE(DesktopSettings::fullscreen());
  EXPECT_EQ(Caption("btnPauseOnFocusLoss"), "PAUSE WHEN AWAY: OFF");
  EXPECT_EQ(Caption("btnFullscreen"), "FULLSCREEN: ON");
  // F11 in the menu: the caption follows.
  DesktopSettings::SetFullscreen(false);
  Step();
  EXPECT_EQ(Caption("btnFullscreen"), "FULLSCREEN: OFF");
  // Rebinding after a reset makes the value come from the file, not from memory.
  DesktopSettings::Reset();
  DesktopSettings::Bind(path_);
  EXPECT_FALSE(DesktopSettings::pauseOnFocusLoss()) << "the next start reads it back";
}

}  // namespace
