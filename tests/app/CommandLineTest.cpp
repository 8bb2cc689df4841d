/*
 * Feeds argument lists to ParseCommandLine and checks the options or the error text that come back
 * in its result. Lines that should parse are compared option by option; lines that should fail are
 * matched against a part of their message. Several flags are also looked up in UsageText, so an
 * option that parses but is absent from the help fails here too. Nothing is launched: the tests
 * see the parser's result and the help text alone.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, GoodLinesParse) {
  // --input-script is left out of this line on purpose, because its empty default is checked
  // below. Frames and seconds are given together, and both must be kept.
  auto r = app::ParseCommandLine({"--headless", "--scene", "GamePlay", "--frames", "30", "--seconds", "2.5",
                                  "--profile", "/tmp/p.db", "--seed", "42", "--log-level", "debug", "--fps", "30"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.scene, "GamePlay");
  EXPECT_EQ(r.options.frames, 30);
  EXPECT_FLOAT_EQ(*r.options.seconds, 2.5f);
  EXPECT_EQ(r.options.profile, "/tmp/p.db");
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.logLevel, "debug");
  EXPECT_EQ(r.options.fps, 30);
  EXPECT_TRUE(r.options.inputScript.empty());
  EXPECT_EQ(app::ParseCommandLine({"--input-script", "walk.txt"}).options.inputScript, "walk.txt");
  EXPECT_NE(app::UsageText().find("--input-script FILE"), std::string::npos);
  // One value carries two counts: "60,150" is split at the comma into 60 cars and 150 people.
  // Without the flag trafficCars tests false.
  auto t = app::ParseCommandLine({"--traffic", "60,150"});
  ASSERT_TRUE(t.ok()) << t.error;
  EXPECT_EQ(t.options.trafficCars, 60);
  EXPECT_EQ(t.options.trafficPeople, 150);
  EXPECT_FALSE(app::ParseCommandLine({}).options.trafficCars);
}

TEST(CommandLineTest, AdsFlagChoosesTheStandInOrNothing) {
  // Leaving the flag out means the same as standin: adverts are on unless none is asked for.
  EXPECT_TRUE(app::ParseCommandLine({}).options.ads);
  EXPECT_TRUE(app::ParseCommandLine({"--ads", "standin"}).options.ads);
  auto r = app::ParseCommandLine({"--ads", "none"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_FALSE(r.options.ads);
  EXPECT_NE(app::UsageText().find("--ads MODE"), std::string::npos);
}

TEST(CommandLineTest, TouchFlagStartsTheTouchScheme) {
  EXPECT_FALSE(app::ParseCommandLine({}).options.touch);
  auto r = app::ParseCommandLine({"--headless", "--touch"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.touch);
  EXPECT_NE(app::UsageText().find("--touch"), std::string::npos);
}

TEST(CommandLineTest, WindowAndScreenshotFlags) {
  // An empty line is a good line, and these are the values a plain start gets.
  auto defaults = app::ParseCommandLine({});
  ASSERT_TRUE(defaults.ok());
  EXPECT_EQ(defaults.options.windowWidth, 1280);
  EXPECT_EQ(defaults.options.windowHeight, 720);
  EXPECT_FALSE(defaults.options.fullscreen);
  EXPECT_TRUE(defaults.options.screenshot.empty());

  auto r = app::ParseCommandLine({"--window", "1600x900", "--fullscreen", "--screenshot", "/tmp/shot.png"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.windowWidth, 1600);
  EXPECT_EQ(r.options.windowHeight, 900);
  EXPECT_TRUE(r.options.fullscreen);
  EXPECT_EQ(r.options.screenshot, "/tmp/shot.png");
  for (const char* flag : {"--window", "--fullscreen", "--screenshot"})
    EXPECT_NE(app::UsageText().find(flag), std::string::npos) << flag << " is missing from --help";
}

TEST(CommandLineTest, BadLinesSayWhatIsWrong) {
  // Each row holds an argument list and a part of the message it must give. Some values are well
  // formed and still refused: 10x10 has the right shape, 0x1p3 and inf are floats to the C
  // library, and 1e39 is past the largest float, about 3.4e38. Control characters come back
  // escaped, so an escape byte or a newline can't reach the terminal through the message. --replay
  // turns down flags that would bring their own input, recording or seed. The folder rows need
  // /tmp to exist and /nonexistent-folder not to.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames wants a whole number"},
      {{"--frames", "-3"}, "--frames wants a whole number"},
      {{"--seconds", "1s"}, "--seconds wants a number"},
      {{"--seed", "x"}, "--seed wants a whole number"},
      {{"--log-level", "loud"}, "--log-level wants"},
      {{"--fps", "0"}, "--fps wants"},
      {{"--scene", ""}, "--scene needs a scene name"},
      {{"--ads"}, "--ads needs a value"},
      {{"--ads", "off"}, "--ads wants standin or none"},
      {{"--input-script"}, "--input-script needs a value"},
      {{"--input-script", ""}, "--input-script needs a file path"},
      {{"--window", "1280"}, "--window wants WIDTHxHEIGHT"},
      {{"--window", "1280x"}, "--window wants WIDTHxHEIGHT"},
      {{"--window", "x720"}, "--window wants WIDTHxHEIGHT"},
      {{"--window", "10x10"}, "--window wants WIDTHxHEIGHT"},
      {{"--window", "800x-600"}, "--window wants WIDTHxHEIGHT"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--screenshot", ""}, "--screenshot needs a file path"},
      {{"--screenshot", "/nonexistent-folder/shot.png"}, "the folder \"/nonexistent-folder\" does not exist"},
      {{"--screenshot", "/tmp"}, "is a folder"},
      {{"--seconds", "0x1p3"}, "--seconds wants a number"},
      {{"--seconds", " 5"}, "--seconds wants a number"},
      {{"--seconds", "inf"}, "--seconds wants a number"},
      {{"--seconds", "1e39"}, "--seconds wants a number"},
      {{"--bogus\x1b[31m\n"}, "unknown option \"--bogus\\x1b[31m\\n\""},
      {{"--seed", "7\r"}, "not \"7\\r\""},
      {{"--record", "/nonexistent-folder/run.replay"},
       "--record: the folder \"/nonexistent-folder\" does not exist"},
      {{"--replay", "run.replay", "--input-script", "walk.txt"}, "leave out --input-script"},
      {{"--replay", "run.replay", "--record", "again.replay"}, "leave out --record"},
      {{"--replay", "run.replay", "--autoplay"}, "leave out --autoplay"},
      {{"--replay", "run.replay", "--seed", "3"}, "starts where the recording did"},
      {{"--traffic", "30"}, "--traffic wants CARS,PEOPLE"},
      {{"--traffic", "30,x"}, "--traffic wants CARS,PEOPLE"},
      {{"--traffic", "-1,5"}, "--traffic wants CARS,PEOPLE"},
      {{"--traffic", ",5"}, "--traffic wants CARS,PEOPLE"},
  };
  // The message is searched for as a substring, so a row may stop before the wording that follows.
  // args[0] labels a failure, so a row needs at least one argument.
  for (const auto& [args, message] : cases) {
    auto r = app::ParseCommandLine(args);
    EXPECT_FALSE(r.ok()) << args[0];
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
  }
}

}  // namespace

namespace {

TEST(CommandLineTest, SecondsTakeEveryCountThatFramesTakes) {
  // Leading zeros don't make a number octal: "007" is 7 for both flags. These whole numbers are
  // exact in a float, so the result can be compared with stof for equality.
  for (const char* n : {"0", "7", "007", "120", "86400"}) {
    EXPECT_TRUE(app::ParseCommandLine({"--frames", n}).ok()) << n;
    auto r = app::ParseCommandLine({"--seconds", n});
    ASSERT_TRUE(r.ok()) << n << ": " << r.error;
    EXPECT_EQ(r.options.seconds, std::stof(n));
  }
  // Seconds also take what a frame count has no use for: a fraction, and an exponent, where 1e2
  // gives 100.
  EXPECT_EQ(app::ParseCommandLine({"--seconds", "2.5"}).options.seconds, 2.5f);
  EXPECT_EQ(app::ParseCommandLine({"--seconds", "1e2"}).options.seconds, 100.f);
}

TEST(CommandLineTest, ModeAndLevelFlags) {
  auto none = app::ParseCommandLine({});
  // Mode and level stay empty when not given. Code that reads them must ask has_value(), since 0
  // is a mode one can choose, as checked below.
  EXPECT_FALSE(none.options.mode.has_value());
  EXPECT_FALSE(none.options.level.has_value());
  auto r = app::ParseCommandLine({"--mode", "3", "--level", "2", "--scene", "OpenShooting"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.mode, 3);
  EXPECT_EQ(r.options.level, 2);
  EXPECT_EQ(app::ParseCommandLine({"--mode", "0"}).options.mode, 0);
  // 8 is a whole number and still refused, so the range is checked as well as the form. An empty
  // value fails too.
  for (const char* bad : {"8", "-1", "two", ""})
    EXPECT_FALSE(app::ParseCommandLine({"--mode", bad}).ok()) << bad;
  // "1.5" must fail rather than be cut down to level 1.
  for (const char* bad : {"-1", "1.5", "x"})
    EXPECT_FALSE(app::ParseCommandLine({"--level", bad}).ok()) << bad;
  EXPECT_FALSE(app::ParseCommandLine({"--level"}).ok());
  EXPECT_NE(app::UsageText().find("--mode N"), std::string::npos);
  EXPECT_NE(app::UsageText().find("--level L"), std::string::npos);
}

}  // namespace
