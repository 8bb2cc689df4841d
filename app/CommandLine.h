#pragma once
// The citybound command line. Parsing never exits: it returns the options or
// one line saying what is wrong, and main turns that into exit status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool listScenes = false;
  std::string scene;  // empty: the first scene in build order
  std::optional<int> frames;
  std::optional<float> seconds;
  std::string profile;  // empty: the default profile path
  std::optional<uint64_t> seed;
  std::string logLevel = "info";
  std::string inputScript;  // empty: no scripted input
  // --controls FILE: the bindings file to play with (and to write rebindings
  // to). Empty: windowed runs use the player's controls.ini, headless runs,
  // scripts and replays the defaults.
  std::string controls;
  int fps = 60;            // the fixed frame rate of headless runs
  bool ads = true;         // false: --ads none, no reward video or interstitial is ever ready
  bool touch = false;      // --touch: scenes start in the touch control scheme
  bool autodrive = false;  // --autodrive: the vehicle kit's AI drives the player's race car
  bool autoaim = false;    // --autoaim: the hero's camera turns onto the shooting range's bottles
  bool autoaimCar = false;  // --autoaim-car: the hero's camera turns onto the car nearest him
  bool autoaimPerson = false;  // --autoaim-person: the same onto the person nearest him
  bool autoplay = false;   // --autoplay: the bot plays the scene through the input layer
  int windowWidth = 1280, windowHeight = 720;  // the window, or the offscreen frame of --screenshot
  bool fullscreen = false;
  bool windowGiven = false;  // --window was on the command line
  std::string screenshot;  // empty: none; else the last frame is saved there as PNG
  std::string record;      // empty: none; else the run's replay is written there
  std::string replay;      // empty: none; else the run plays that replay back, headless
  // The shared game state's mode and level number, set before the first
  // scene loads; unset leaves the start values (no mode, level 0).
  std::optional<int> mode;
  std::optional<int> level;
  // --traffic CARS,PEOPLE: the open world's traffic maxima.
  std::optional<int> trafficCars, trafficPeople;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was good
  bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
