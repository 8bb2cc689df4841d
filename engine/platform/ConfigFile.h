#pragma once
// A small INI-style settings file the player may edit by hand: `[section]`
// headers, `key = value` lines, `#` or `;` comments. Desktop settings that
// belong to the machine rather than to the saved game (window size, controls)
// live here, under the XDG config folder, apart from the profile.
//
// The file is read once at start and written back whole each time a value
// changes, through a temporary file and a rename, so a crash mid-write never
// leaves half a file. Comments, blank lines and lines we cannot read are
// written back as they were: a player's notes survive a rebinding. A line
// that cannot be read, or a value of the wrong kind, is reported once and the
// caller's default is used in its place.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ConfigFile {
 public:
  // A file at `path`; an empty path keeps everything in memory (headless
  // runs and tests that must not touch the player's settings).
  explicit ConfigFile(std::string path = "");

  // $XDG_CONFIG_HOME/citybound, else ~/.config/citybound.
  static std::string ConfigDirectory();
  // ConfigDirectory() + "/" + fileName.
  static std::string DefaultPath(std::string_view fileName);

  // Reads the file, replacing what is held. A missing file is an empty one.
  // False when the file exists but cannot be opened.
  bool Load();
  // Writes the whole file at once; false (and one warning) when the folder
  // or file cannot be written. The values stay in memory either way.
  bool Save();

  const std::string& path() const { return path_; }
  bool inMemory() const { return path_.empty(); }

  bool Has(std::string_view section, std::string_view key) const;
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // A value that is there but is not a number (or a boolean) is reported once
  // and the fallback returned.
  int GetInt(std::string_view section, std::string_view key, int fallback) const;
  float GetFloat(std::string_view section, std::string_view key, float fallback) const;
  bool GetBool(std::string_view section, std::string_view key, bool fallback) const;
  // Keys of a section in file order.
  std::vector<std::string> Keys(std::string_view section) const;

  // Each change is written at once unless an Edit is open; setting a value
  // it already has writes nothing.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void SetInt(std::string_view section, std::string_view key, int value);
  void SetFloat(std::string_view section, std::string_view key, float value);
  void SetBool(std::string_view section, std::string_view key, bool value);
  void Remove(std::string_view section, std::string_view key);

  // Groups several changes into one write (a reset of every binding).
  class Edit {
   public:
    explicit Edit(ConfigFile& file) : file_(file) { ++file_.editDepth_; }
    ~Edit() {
      if (--file_.editDepth_ == 0 && file_.dirty_) file_.Save();
    }
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

   private:
    ConfigFile& file_;
  };

  // The file as it would be written.
  std::string Text() const;
  // Replaces the contents with `text` as if read from disk (reports broken
  // lines the same way); nothing is written.
  void Parse(std::string_view text);

 private:
  struct Line {
    enum class Kind { Verbatim, Section, Entry };
    Kind kind = Kind::Verbatim;
    std::string text;     // Verbatim: the line as read; Section: the name
    std::string section;  // Entry: the section it sits in
    std::string key;
    std::string value;
  };

  const Line* Find(std::string_view section, std::string_view key) const;
  void Changed();
  void ReportOnce(const std::string& what) const;

  std::string path_;
  std::vector<Line> lines_;
  bool dirty_ = false;
  int editDepth_ = 0;
  bool writeFailureReported_ = false;
  mutable std::set<std::string> reported_;
};

}  // namespace engine
