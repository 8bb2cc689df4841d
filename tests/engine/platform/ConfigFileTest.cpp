#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/ConfigFile.h"

namespace fs = std::filesystem;
using engine::ConfigFile;
using engine::Log;

namespace {

class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    dir_ = fs::temp_directory_path() / ("citybound-config-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  fs::path dir_;
};

TEST_F(ConfigFileTest, FolderFollowsXdgConfigHomeThenHome) {
  std::string oldXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  bool hadXdg = std::getenv("XDG_CONFIG_HOME");
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CONFIG_HOME", "/x/cfg", 1);
  EXPECT_EQ(ConfigFile::DefaultPath("controls.ini"), "/x/cfg/citybound/controls.ini");
  setenv("XDG_CONFIG_HOME", "", 1);  // empty counts as unset, as XDG says
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(ConfigFile::ConfigDirectory(), "/home/p/.config/citybound");
  setenv("HOME", oldHome.c_str(), 1);
  if (hadXdg)
    setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

// Values of every kind survive a write and a fresh read, the folder is made
// on the first write, and no temporary is left beside the file.
TEST_F(ConfigFileTest, ChangesAreWrittenAtOnceAndReadBack) {
  fs::path file = dir_ / "sub" / "controls.ini";
  {
    ConfigFile cfg(file.string());
    ASSERT_TRUE(cfg.Load());  // nothing there yet is fine
    cfg.Set("keys", "Jump", "Space");
    cfg.SetFloat("mouse", "sensitivity", 0.35f);
    cfg.SetBool("mouse", "invertY", true);
    cfg.SetInt("window", "width", 1280);
  }
  ASSERT_TRUE(fs::exists(file));
  for (auto& e : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(e.path().filename(), "controls.ini") << "left behind: " << e.path();
  ConfigFile again(file.string());
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.GetString("keys", "Jump", "?"), "Space");
  EXPECT_FLOAT_EQ(again.GetFloat("mouse", "sensitivity", 1.f), 0.35f);
  EXPECT_TRUE(again.GetBool("mouse", "invertY", false));
  EXPECT_EQ(again.GetInt("window", "width", 0), 1280);
  EXPECT_EQ(again.GetInt("window", "height", 720), 720);
  EXPECT_EQ(again.Keys("mouse"), (std::vector<std::string>{"sensitivity", "invertY"}));
}

// A player's comments and odd lines stay where they were when the game
// rewrites the file; a changed key keeps its place, a new key joins its
// section.
TEST_F(ConfigFileTest, RewritingKeepsThePlayersLines) {
  fs::path file = dir_ / "controls.ini";
  Write(file, "# my pad layout\n[keys]\nJump = Space\n; punch on F\nPunch = F\n\n[mouse]\ninvertY = no\n");
  ConfigFile cfg(file.string());
  ASSERT_TRUE(cfg.Load());
  cfg.Set("keys", "Jump", "J");
  cfg.Set("keys", "Kick", "G");
  cfg.Set("audio", "volume", "1");
  EXPECT_EQ(Read(file),
            "# my pad layout\n[keys]\nJump = J\n; punch on F\nPunch = F\nKick = G\n\n[mouse]\ninvertY = no\n"
            "\n[audio]\nvolume = 1\n");
}

// Broken lines and values of the wrong kind: each is reported once however
// often it is read, and the caller's default is used.
TEST_F(ConfigFileTest, UnreadableLinesAndValuesFallBackAndAreReportedOnce) {
  ConfigFile cfg;
  cfg.Parse(
      "[keys]\nthis line means nothing\n= Space\n[mouse]\nsensitivity = fast\ninvertY = maybe\n"
      "width = 12px\nheight = 600\n[]\n");
  EXPECT_EQ(Log::Count("cannot read"), 3u);  // the plain words, the missing key, the empty header
  EXPECT_TRUE(Log::Contains(":2: cannot read \"this line means nothing\""));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(cfg.GetFloat("mouse", "sensitivity", 0.5f), 0.5f);
    EXPECT_FALSE(cfg.GetBool("mouse", "invertY", false));
    EXPECT_EQ(cfg.GetInt("mouse", "width", 800), 800);
    EXPECT_EQ(cfg.GetInt("mouse", "height", 0), 600);
  }
  EXPECT_EQ(Log::Count("is not a number"), 1u);
  EXPECT_EQ(Log::Count("neither true nor false"), 1u);
  EXPECT_EQ(Log::Count("not a whole number"), 1u);
}

TEST_F(ConfigFileTest, AnEditGroupsChangesIntoOneWrite) {
  fs::path file = dir_ / "controls.ini";
  ConfigFile cfg(file.string());
  {
    ConfigFile::Edit edit(cfg);
    cfg.Set("keys", "Jump", "Space");
    cfg.Set("keys", "Punch", "F");
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_TRUE(fs::exists(file));
  cfg.Remove("keys", "Punch");
  ConfigFile again(file.string());
  again.Load();
  EXPECT_FALSE(again.Has("keys", "Punch"));
  EXPECT_TRUE(again.Has("keys", "Jump"));
}

// A place the game cannot write to (here a file stands where the folder
// should be, which stops root too): the value is kept for this run, the
// player hears about it once, and the game carries on.
TEST_F(ConfigFileTest, AnUnwritableFolderKeepsValuesInMemory) {
  Write(dir_ / "citybound", "not a folder");
  ConfigFile cfg((dir_ / "citybound" / "controls.ini").string());
  cfg.Set("keys", "Jump", "J");
  cfg.Set("keys", "Kick", "K");
  EXPECT_EQ(cfg.GetString("keys", "Jump", ""), "J");
  EXPECT_EQ(Log::Count("cannot be written"), 1u);
  EXPECT_EQ(Read(dir_ / "citybound"), "not a folder");
}

}  // namespace
