// The player's controls file: rebindings written at once and read back on
// the next start, broken lines falling back to the defaults, and a reset.
#include "engine/input/Controls.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace fs = std::filesystem;
using engine::Controls;
using engine::Input;
using engine::Log;

namespace {

// Each test gets an empty folder, a clear log and default bindings. Input, Controls and Log are
// used through static calls, so what one test sets would otherwise reach the next.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    Input::Reset();
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("citybound-controls-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "controls.ini").string();
  }
  void TearDown() override {
    // Switches Controls to memory before the folder that holds its file is removed.
    Controls::UseDefaults();
    Input::Reset();
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(ControlsTest, ARebindingIsWrittenAtOnceAndComesBackOnTheNextStart) {
  Controls::Use(path_);
  ASSERT_TRUE(Controls::Rebind("Fire", "Left Ctrl"));
  ASSERT_TRUE(Controls::Rebind("Jump", "Pad Y"));
  ASSERT_TRUE(Controls::Rebind("Punch", "g"));  // typed in any case
  Controls::SetLook(0.5f, true);
  // Both are refused: the action has to exist, and so does the control.
  EXPECT_FALSE(Controls::Rebind("NoSuchAction", "G"));
  EXPECT_FALSE(Controls::Rebind("Jump", "Hyperdrive"));

  Input::Reset();  // a new start: defaults until the file is read
  Controls::Use(path_);
  // The new key takes the place of the old key, V, and leaves the mouse binding in the list.
  EXPECT_EQ(Input::ButtonKeys("Fire"), (std::vector<std::string>{"Left Ctrl", "Mouse 0"}))
      << "the left button still fires";
  EXPECT_EQ(Input::ButtonKeys("Punch"), std::vector<std::string>{"G"});
  // The pad control moved, in the situations it had.
  EXPECT_EQ(Input::PadBindings("Jump"),
            (std::vector<engine::PadBinding>{{"OnFoot", "Pad Y"}, {"Shooting", "Pad Y"}}));
  EXPECT_FLOAT_EQ(Input::lookSensitivity(), 0.5f);
  EXPECT_TRUE(Input::invertY());
  EXPECT_EQ(Log::Count("controls"), 0u) << "a file the game wrote reads without a complaint";
}

TEST_F(ControlsTest, BrokenLinesAreReportedOnceAndTheirDefaultsStay) {
  // The stream is a temporary: it closes at the end of the statement, so the whole text is written
  // before Controls::Use reads it. One valid line sits among the bad ones to show that reading
  // goes on after an error.
  std::ofstream(path_) << "[keys]\n"
                          "Jump = Hyperdrive\n"
                          "Punch = G\n"
                          "this is not a setting\n"
                          "Teleport = T\n"
                          "[pad]\n"
                          "Kick = OnFoot:Pad Q\n"
                          "[mouse]\n"
                          "sensitivity = fast\n"
                          "invertY = sometimes\n";
  Controls::Use(path_);
  EXPECT_EQ(Input::ButtonKeys("Jump"), std::vector<std::string>{"Space"});
  EXPECT_EQ(Input::ButtonKeys("Punch"), std::vector<std::string>{"G"}) << "the good line still counts";
  EXPECT_EQ(Input::PadBindings("Kick"), engine::FindDefaultAction("Kick")->pad);
  EXPECT_FLOAT_EQ(Input::lookSensitivity(), 1.f);
  EXPECT_FALSE(Input::invertY());
  // The quotes are part of the searched text, so a match means the log quotes the rejected word
  // itself.
  for (const char* line : {"\"Hyperdrive\"", "\"this is not a setting\"", "\"Teleport\"", "\"Pad Q\"",
                           "\"fast\"", "\"sometimes\""})
    EXPECT_EQ(Log::Count(line), 1u) << line;
}

TEST_F(ControlsTest, ResetPutsEveryDefaultBackInTheFileToo) {
  Controls::Use(path_);
  Controls::Rebind("Punch", "G");
  Controls::SetLook(2.f, true);
  Controls::ResetToDefaults();
  EXPECT_EQ(Input::ButtonKeys("Punch"), std::vector<std::string>{"X"});
  Input::Reset();
  // K is planted so that the X below has to come from Controls::Use and not from the reset just
  // before it.
  Input::BindButton("Punch", {"K"});
  Controls::Use(path_);
  EXPECT_EQ(Input::ButtonKeys("Punch"), std::vector<std::string>{"X"});
  EXPECT_FLOAT_EQ(Input::lookSensitivity(), 1.f);
  EXPECT_FALSE(Input::invertY());
}

// Headless runs and tests play on the defaults whatever the player's file
// says, and never write one.
TEST_F(ControlsTest, DefaultsInMemoryTouchNoFile) {
  Controls::UseDefaults();
  Controls::Rebind("Punch", "G");
  EXPECT_EQ(Input::ButtonKeys("Punch"), std::vector<std::string>{"G"});
  EXPECT_TRUE(Controls::file().inMemory());
  // Nothing was saved, so going back to the defaults drops the rebinding to G.
  Controls::UseDefaults();
  EXPECT_EQ(Input::ButtonKeys("Punch"), std::vector<std::string>{"X"});
}

}  // namespace
