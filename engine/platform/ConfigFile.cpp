/*
 * Holds a settings file as a list of lines, so lookups, edits and saving work on the same data.
 * Load reads the file and hands it to Parse; the typed getters go through Get to Find and return
 * the caller's fallback when a value is absent or does not convert. Set and Remove alter the list
 * and call Changed, which saves through ReplaceFile unless an Edit is open. On a file with a path,
 * Load has to come before the first change, or the save would write a list that lacks the file's
 * lines.
 */
#include "engine/platform/ConfigFile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/ReplaceFile.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The result is a view into the caller's text, so it must not outlive it. Text made of blanks
// alone gives an empty view.
std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string Where(const std::string& path) { return path.empty() ? std::string("settings") : path; }

}  // namespace

ConfigFile::ConfigFile(std::string path) : path_(std::move(path)) {}

// A variable that is set but empty counts as unset. With neither one usable the folder is relative
// to the working directory.
std::string ConfigFile::ConfigDirectory() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/citybound";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/citybound";
  return ".citybound";
}

std::string ConfigFile::DefaultPath(std::string_view fileName) {
  return ConfigDirectory() + "/" + std::string(fileName);
}

bool ConfigFile::Load() {
  // Cleared before the file is looked at, so a failed open leaves an empty list and the getters
  // return their fallbacks.
  lines_.clear();
  reported_.clear();
  dirty_ = false;
  if (path_.empty()) return true;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return true;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    Log::Warning(path_, ": cannot be read; using the defaults");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Parse(text.str());
  return true;
}

void ConfigFile::Parse(std::string_view text) {
  lines_.clear();
  reported_.clear();
  std::string section;
  int number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    // Steps past the line break, so a break at the very end adds no empty line: "a = 1\n" is one
    // line, and Text writes it back with one break.
    pos = end + 1;
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view t = Trim(raw);
    Line line;
    if (t.empty() || t.front() == '#' || t.front() == ';') {
      line.text = std::string(raw);
    } else if (t.front() == '[' && t.back() == ']' && Trim(t.substr(1, t.size() - 2)).size() > 0) {
      // "[ window ]" names the section "window"; a header with nothing between the brackets is
      // reported below as unreadable.
      line.kind = Line::Kind::Section;
      section = std::string(Trim(t.substr(1, t.size() - 2)));
      line.text = section;
    } else if (size_t eq = t.find('='); eq != std::string_view::npos && !Trim(t.substr(0, eq)).empty()) {
      line.kind = Line::Kind::Entry;
      line.section = section;
      line.key = std::string(Trim(t.substr(0, eq)));
      // The split is at the first '=', so "a = b = c" has the value "b = c". A ';' or '#' after a
      // value stays part of it: "800 ; wide" is not a number to GetInt.
      line.value = std::string(Trim(t.substr(eq + 1)));
    } else {
      // Kept as written so the player's line is not lost, but it means nothing.
      line.text = std::string(raw);
      ReportOnce(Where(path_) + ":" + std::to_string(number) + ": cannot read \"" + std::string(t) +
                 "\"; ignored, the default stays");
    }
    lines_.push_back(std::move(line));
  }
}

// Entries are rebuilt from key and value, so the player's spacing around '=' becomes one space on
// each side, while verbatim lines come out as read.
std::string ConfigFile::Text() const {
  std::string out;
  for (const Line& line : lines_) {
    switch (line.kind) {
      case Line::Kind::Verbatim:
        out += line.text;
        break;
      case Line::Kind::Section:
        out += "[" + line.text + "]";
        break;
      case Line::Kind::Entry:
        out += line.key + " = " + line.value;
        break;
    }
    out += '\n';
  }
  return out;
}

bool ConfigFile::Save() {
  // Cleared even if the write then fails, so closing an Edit does not try again until another
  // change sets it.
  dirty_ = false;
  if (path_.empty()) return true;
  // The temporary sits beside the target so the rename never crosses a
  // file system, and is this writer's own, so two copies of the game cannot
  // trample one another's half-written file.
  if (!ReplaceFile(path_, [&](std::ostream& out) { out << Text(); })) {
    if (!writeFailureReported_) {
      Log::Warning(path_, ": cannot be written; changes last until the game closes");
      writeFailureReported_ = true;
    }
    return false;
  }
  // A write that succeeds arms the warning again, so a later failure is reported anew.
  writeFailureReported_ = false;
  return true;
}

// The pointer refers to an element of lines_, so it must not be kept across an insert or erase.
const ConfigFile::Line* ConfigFile::Find(std::string_view section, std::string_view key) const {
  // The last line wins, as a player who appends a line would expect.
  for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
    if (it->kind == Line::Kind::Entry && it->section == section && it->key == key) return &*it;
  return nullptr;
}

bool ConfigFile::Has(std::string_view section, std::string_view key) const { return Find(section, key); }

std::optional<std::string> ConfigFile::Get(std::string_view section, std::string_view key) const {
  if (const Line* line = Find(section, key)) return line->value;
  return std::nullopt;
}

std::string ConfigFile::GetString(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
  auto v = Get(section, key);
  return v ? *v : std::string(fallback);
}

int ConfigFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
  auto v = Get(section, key);
  if (!v) return fallback;
  int out = 0;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // The whole value must be used up: "12px" stops at the 'p' and falls back, as do an empty value
  // and a number too large for int.
  if (ec == std::errc() && end == v->data() + v->size()) return out;
  ReportOnce(Where(path_) + ": [" + std::string(section) + "] " + std::string(key) + " = \"" + *v +
             "\" is not a whole number; using " + std::to_string(fallback));
  return fallback;
}

float ConfigFile::GetFloat(std::string_view section, std::string_view key, float fallback) const {
  auto v = Get(section, key);
  if (!v) return fallback;
  float out = 0.f;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // from_chars also accepts "inf" and "nan"; isfinite turns those away so callers get a finite
  // number or their own fallback.
  if (ec == std::errc() && end == v->data() + v->size() && std::isfinite(out)) return out;
  std::ostringstream fb;
  fb << fallback;
  ReportOnce(Where(path_) + ": [" + std::string(section) + "] " + std::string(key) + " = \"" + *v +
             "\" is not a number; using " + fb.str());
  return fallback;
}

bool ConfigFile::GetBool(std::string_view section, std::string_view key, bool fallback) const {
  auto v = Get(section, key);
  if (!v) return fallback;
  static const std::pair<const char*, bool> words[] = {{"true", true}, {"false", false}, {"yes", true},
                                                       {"no", false},  {"on", true},     {"off", false},
                                                       {"1", true},    {"0", false}};
  std::string lower = *v;
  // Lower-cased first, so "Yes" and "TRUE" match the table; the cast keeps tolower from being
  // given a negative char.
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (auto [word, value] : words)
    if (lower == word) return value;
  ReportOnce(Where(path_) + ": [" + std::string(section) + "] " + std::string(key) + " = \"" + *v +
             "\" is neither true nor false; using " + (fallback ? "true" : "false"));
  return fallback;
}

// A repeated key is listed once, at the place of its first line, although Get returns the value of
// its last. An empty section name lists the keys above the first header.
std::vector<std::string> ConfigFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  for (const Line& line : lines_) {
    if (line.kind != Line::Kind::Entry || line.section != section) continue;
    bool seen = false;
    for (const auto& k : keys) seen = seen || k == line.key;
    if (!seen) keys.push_back(line.key);
  }
  return keys;
}

void ConfigFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  // Trimmed as Parse would trim it, so the comparison with the held value below is like for like.
  std::string clean(Trim(value));
  // A line break in a value would turn into a line of its own on reading.
  for (char& c : clean)
    if (c == '\n' || c == '\r') c = ' ';
  if (Line* line = const_cast<Line*>(Find(section, key))) {
    if (line->value == clean) return;
    line->value = clean;
    Changed();
    return;
  }
  Line entry;
  entry.kind = Line::Kind::Entry;
  entry.section = std::string(section);
  entry.key = std::string(key);
  entry.value = clean;
  // After the last entry of the section, or in a new section at the end.
  size_t insertAt = lines_.size();
  bool sectionFound = section.empty();
  // One past the last header or entry of the section; comments and blank lines do not move it.
  // With [window], width, a blank line and [play] at 0 to 3 it ends as 2, so a new height lands
  // before the blank line. If the header occurs twice, the later block takes the entry.
  size_t lastOfSection = 0;
  std::string current;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::Kind::Section) current = lines_[i].text;
    if (current == section && lines_[i].kind != Line::Kind::Verbatim) {
      sectionFound = true;
      lastOfSection = i + 1;
    }
  }
  if (section.empty()) {
    // Keys outside any section belong before the first header.
    insertAt = 0;
    for (size_t i = 0; i < lines_.size() && lines_[i].kind != Line::Kind::Section; ++i)
      if (lines_[i].kind == Line::Kind::Entry) insertAt = i + 1;
  } else if (sectionFound) {
    insertAt = lastOfSection;
  } else {
    // A blank line is put before the new header unless the file is empty or already ends with one.
    bool endsBlank =
        !lines_.empty() && lines_.back().kind == Line::Kind::Verbatim && Trim(lines_.back().text).empty();
    if (!lines_.empty() && !endsBlank) lines_.push_back(Line{});
    Line header;
    header.kind = Line::Kind::Section;
    header.text = std::string(section);
    lines_.push_back(header);
    insertAt = lines_.size();
  }
  lines_.insert(lines_.begin() + std::ptrdiff_t(insertAt), std::move(entry));
  Changed();
}

void ConfigFile::SetInt(std::string_view section, std::string_view key, int value) {
  Set(section, key, std::to_string(value));
}

void ConfigFile::SetFloat(std::string_view section, std::string_view key, float value) {
  char buf[32];
  // Writes the shortest digits that read back as the same float, so 0.1f is stored as "0.1" and
  // GetFloat returns 0.1f again.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  Set(section, key, ec == std::errc() ? std::string_view(buf, size_t(end - buf)) : std::string_view("0"));
}

void ConfigFile::SetBool(std::string_view section, std::string_view key, bool value) {
  Set(section, key, value ? "true" : "false");
}

// Erases every line with this key, because Find takes the last one and an earlier duplicate would
// otherwise come back into force.
void ConfigFile::Remove(std::string_view section, std::string_view key) {
  bool removed = false;
  // Runs backwards so that an erase does not shift the lines still to be visited.
  for (size_t i = lines_.size(); i-- > 0;) {
    const Line& l = lines_[i];
    if (l.kind == Line::Kind::Entry && l.section == section && l.key == key) {
      lines_.erase(lines_.begin() + std::ptrdiff_t(i));
      removed = true;
    }
  }
  if (removed) Changed();
}

void ConfigFile::Changed() {
  dirty_ = true;
  // While an Edit is open the change is just marked; the outermost Edit saves once when it ends.
  if (editDepth_ == 0) Save();
}

void ConfigFile::ReportOnce(const std::string& what) const {
  // The full message is the key, so the same setting is reported again if its bad value or the
  // fallback differs. Load and Parse empty the set.
  if (!reported_.insert(what).second) return;
  Log::Warning(what);
}

}  // namespace engine
