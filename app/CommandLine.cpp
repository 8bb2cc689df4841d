/*
 * Walks the argument list once from left to right, one branch per option, and fills an Options
 * value or stops at the first argument it cannot accept with a one-line message. Numbers go
 * through a strict parser that takes the whole text or refuses it, and each branch then checks its
 * own range. Paths are only looked up on disk, so a bad folder is reported before the run starts
 * and nothing is created. Conflicts with a replay are judged after the walk, when the order of the
 * options no longer matters.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/TextEscape.h"

namespace app {
namespace {

// True only when the whole text is one number: "60" passes, while "60x", " 60" and "+60" fail,
// because from_chars skips no spaces, takes no plus sign and must stop exactly at the end. For
// whole numbers a failure may still have changed out ("60x" leaves 60 there), so callers must not
// use it after false.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // Plain decimals (and exponents), as --frames takes whole numbers: no
    // hexadecimal floats, no "inf", no spaces around the number.
    double v = 0;
    // Parsed as a double first and narrowed afterwards, so that a value too large for T can be
    // told apart from a good one.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // from_chars itself accepts "inf" and "nan", so finiteness is tested apart from the error
    // code. The second test is for the narrowing: 1e39 is a finite double but not a finite float.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || !std::isfinite(T(v)))
      return false;
    out = T(v);
    return true;
  } else {
    // A value that does not fit T is an error, not a wrapped number: 3000000000 fails for an int,
    // and "-1" fails for an unsigned type, which takes no minus sign. "1e3" fails too, since
    // parsing stops at the e.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

// A value echoed back in an error, with control bytes shown, not obeyed.
std::string Q(const std::string& text) { return "\"" + engine::EscapeControl(text) + "\""; }

}  // namespace

// Written by hand, apart from the parser: a new option needs its text here and its branch in
// ParseCommandLine. Defaults such as 60 frames per second and 1280x720 repeat the initial values
// in Options and must change with them.
std::string UsageText() {
  return "usage: citybound [options]\n"
         "\n"
         "  --help               show this text and exit\n"
         "  --version            print the version and exit\n"
         "  --headless           run without a window, at a fixed frame time, as fast as possible\n"
         "  --scene NAME         start in scene NAME (see --list-scenes)\n"
         "  --list-scenes        print the registered scenes in build order and exit\n"
         "  --frames N           stop after N frames\n"
         "  --seconds S          stop after S seconds of game time\n"
         "  --fps N              frame rate of headless runs (default 60)\n"
         "  --profile PATH       keep the player's profile in PATH\n"
         "                       (default $XDG_DATA_HOME/citybound/profile.db)\n"
         "  --controls FILE      key and pad bindings from FILE, rebindings written there\n"
         "                       (default: windowed runs $XDG_CONFIG_HOME/citybound/controls.ini,\n"
         "                       headless runs and replays the default bindings)\n"
         "  --seed N             seed the random source (city layout, spawns)\n"
         "  --log-level LEVEL    debug, info, warning, error or off (default info)\n"
         "  --ads MODE           standin (default: a skippable sponsored break stands in for\n"
         "                       reward videos) or none (no advert is ever ready)\n"
         "  --touch              start scenes in the touch control scheme (on-screen controls)\n"
         "  --autodrive          the vehicle kit's AI drives the player's race car after the start (tests, bots)\n"
         "  --autoaim            the hero's camera turns onto the shooting range's bottles; fire with V;\n"
         "                       where there are none, onto the nearest building's wall (tests, bots)\n"
         "  --autoaim-car        the hero's camera turns onto the car standing nearest him, for the\n"
         "                       rope's pull (tests, bots)\n"
         "  --autoaim-person     the same onto the person standing nearest him beyond 4 m (tests, bots)\n"
         "  --autoplay           a bot plays: menus, every mode toward its objective, level ends;\n"
         "                       on foot it walks, fights, shoots and takes cars (seeded by --seed)\n"
         "  --input-script FILE  play timed presses from FILE, one per line:\n"
         "                       TIME down KEY | TIME up KEY | TIME axis NAME VALUE | TIME click X Y\n"
         "                       | TIME button NAME (clicks the visible button of that name)\n"
         "                       (TIME in game seconds; see docs/input.md)\n"
         "  --window WxH         window size in pixels, e.g. 1600x900 (default 1280x720)\n"
         "  --fullscreen         fill the screen at its own resolution\n"
         "  --screenshot FILE    save the last frame as a PNG; headless runs draw it offscreen\n"
         "  --record FILE        write a replay of this run (seed, scene, frame times, every input)\n"
         "  --replay FILE        play a replay back headless, frame by frame as it was recorded\n"
         "  --mode N             start with game mode N: 1 chase, 2 mega ramp, 3 shooting, 4 racing,\n"
         "                       5 fighting, 6 open world, 7 stunt (0, the default: none chosen)\n"
         "  --level L            start at level L of the mode, counted from 0 (default 0)\n"
         "  --traffic CARS,PEOPLE  the open world's most traffic cars and people at once\n"
         "                       (default: the city's own, 40,60)\n";
}

// On an error the options read so far stay filled in, so callers must test ok() before using them.
// A repeated option overwrites the earlier one: --frames 5 --frames 9 gives 9. --help does not end
// the walk, so a bad argument after it is still an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read it as an option: "--scene --headless" asks for a scene called --headless. An empty
    // argument counts as a value, which is why the name and path branches test for empty
    // themselves.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        r.error = engine::EscapeControl(a) + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    // Names are compared whole, so --autoaim cannot swallow --autoaim-car and the order of the
    // branches does not matter.
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--touch") o.touch = true;
    else if (a == "--autodrive") o.autodrive = true;
    else if (a == "--autoaim") o.autoaim = true;
    else if (a == "--autoaim-car") o.autoaimCar = true;
    else if (a == "--autoaim-person") o.autoaimPerson = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--list-scenes") o.listScenes = true;
    else if (a == "--scene") {
      if (!value(o.scene)) return r;
      // The comma operator stores the message first and then yields r as the returned value; the
      // other one-line error returns work the same way.
      if (o.scene.empty()) return r.error = "--scene needs a scene name", r;
    } else if (a == "--frames") {
      int n = 0;
      if (!value(v)) return r;
      if (!ParseNumber(v, n) || n < 0)
        return r.error = "--frames wants a whole number of frames, not " + Q(v), r;
      o.frames = n;
    } else if (a == "--seconds") {
      float s = 0;
      if (!value(v)) return r;
      if (!ParseNumber(v, s) || s < 0) return r.error = "--seconds wants a number of seconds, not " + Q(v), r;
      o.seconds = s;
    } else if (a == "--fps") {
      int n = 0;
      if (!value(v)) return r;
      // Zero is refused because a rate of zero has no frame time.
      if (!ParseNumber(v, n) || n < 1 || n > 1000)
        return r.error = "--fps wants a frame rate from 1 to 1000, not " + Q(v), r;
      o.fps = n;
    } else if (a == "--profile") {
      if (!value(o.profile)) return r;
      if (o.profile.empty()) return r.error = "--profile needs a file path", r;
    } else if (a == "--controls") {
      if (!value(o.controls)) return r;
      if (o.controls.empty()) return r.error = "--controls needs a file path", r;
      std::error_code ec;
      // With an error code passed in, the lookup does not throw, and a path that does not exist
      // yet is simply not a folder, so a new bindings file is accepted.
      if (std::filesystem::is_directory(o.controls, ec))
        return r.error = "--controls: " + Q(o.controls) + " is a folder, not a file", r;
    } else if (a == "--input-script") {
      if (!value(o.inputScript)) return r;
      if (o.inputScript.empty()) return r.error = "--input-script needs a file path", r;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v)) return r;
      if (!ParseNumber(v, s)) return r.error = "--seed wants a whole number, not " + Q(v), r;
      // The field is optional, so --seed 0 is a chosen seed and differs from giving none.
      o.seed = s;
    } else if (a == "--log-level") {
      if (!value(v)) return r;
      engine::LogLevel level;
      // Parsed only to check the word; the level found is dropped and the text itself is kept.
      if (!engine::Log::ParseLevel(v, level))
        return r.error = "--log-level wants debug, info, warning, error or off, not " + Q(v), r;
      o.logLevel = v;
    } else if (a == "--ads") {
      if (!value(v)) return r;
      if (v != "standin" && v != "none") return r.error = "--ads wants standin or none, not " + Q(v), r;
      o.ads = v == "standin";
    } else if (a == "--window") {
      if (!value(v)) return r;
      size_t x = v.find('x');
      int w = 0, h = 0;
      // Split at the first x: 1600x900 gives 1600 and 900, while 1600x900x2 leaves "900x2", which
      // ParseNumber refuses, as it does the empty half of "x900". The missing x must be tested
      // first, since the later terms rely on its position.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
          w < 64 || h < 64 || w > 32768 || h > 32768)
        return r.error =
                   "--window wants WIDTHxHEIGHT from 64x64 to 32768x32768 (a screenshot also within what "
                   "OpenGL draws), not " +
                   Q(v),
               r;
      o.windowWidth = w, o.windowHeight = h;
      // Lets later code tell a requested 1280x720 from the default of the same size.
      o.windowGiven = true;
    } else if (a == "--traffic") {
      if (!value(v)) return r;
      size_t comma = v.find(',');
      int cars = 0, people = 0;
      // Same split as --window, at the comma. "0,0" is allowed; "40, 60" fails on the space.
      if (comma == std::string::npos || !ParseNumber(v.substr(0, comma), cars) ||
          !ParseNumber(v.substr(comma + 1), people) || cars < 0 || people < 0 || cars > 1000 || people > 1000)
        return r.error = "--traffic wants CARS,PEOPLE, two whole numbers from 0 to 1000, not \"" + v + "\"", r;
      // Both maxima are set together or not at all.
      o.trafficCars = cars, o.trafficPeople = people;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
      if (o.screenshot.empty()) return r.error = "--screenshot needs a file path", r;
      // The picture comes at the end of the run: a folder that is not there
      // would lose it then. The game makes no folders it was not asked for.
      std::error_code ec;
      const std::filesystem::path folder = std::filesystem::path(o.screenshot).parent_path();
      if (std::filesystem::is_directory(o.screenshot, ec))
        return r.error = "--screenshot wants a file, and " + Q(o.screenshot) + " is a folder", r;
      // A bare file name such as shot.png has an empty parent path and means the current folder,
      // so there is nothing to look up.
      if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return r.error = "--screenshot: the folder " + Q(folder.string()) + " does not exist", r;
    } else if (a == "--record" || a == "--replay") {
      // Both options share the branch; the reference picks the field that receives the path.
      std::string& path = a == "--record" ? o.record : o.replay;
      if (!value(path)) return r;
      if (path.empty()) return r.error = a + " needs a file path", r;
      std::error_code ec;
      const std::filesystem::path folder = std::filesystem::path(path).parent_path();
      // Only a recording needs its folder to exist beforehand. Whether a replay file is there is
      // not checked at this point.
      if (a == "--record" && !folder.empty() && !std::filesystem::is_directory(folder, ec))
        return r.error = "--record: the folder " + Q(folder.string()) + " does not exist", r;
    } else if (a == "--mode") {
      int n = 0;
      if (!value(v)) return r;
      if (!ParseNumber(v, n) || n < 0 || n > 7)
        return r.error = "--mode wants a mode number from 0 to 7, not " + Q(v), r;
      o.mode = n;
    } else if (a == "--level") {
      int n = 0;
      if (!value(v)) return r;
      // Only the lower end is checked; no upper limit is applied here.
      if (!ParseNumber(v, n) || n < 0) return r.error = "--level wants a level number from 0, not " + Q(v), r;
      o.level = n;
    } else {
      // Values must be separate arguments: "--fps=30" matches no branch and ends up here, as does
      // any bare word.
      r.error = "unknown option " + Q(a) + " (see --help)";
      return r;
    }
  }
  // A replay brings its own input and its own start.
  if (!o.replay.empty() && !o.inputScript.empty())
    r.error = "--replay plays the recorded input; leave out --input-script";
  else if (!o.replay.empty() && !o.record.empty())
    r.error = "--replay is already a recording; leave out --record";
  else if (!o.replay.empty() && o.autoplay)
    r.error = "--replay plays the recorded input; leave out --autoplay";
  else if (!o.replay.empty() && (!o.scene.empty() || o.mode || o.level || o.seed))
    r.error = "--replay starts where the recording did; leave out --scene, --mode, --level and --seed";
  // The replay checks look at whether an optional was given, not at its value, so --replay with
  // --mode 0 or --seed 0 is refused as well. Only the first conflict found is reported.
  return r;
}

}  // namespace app
