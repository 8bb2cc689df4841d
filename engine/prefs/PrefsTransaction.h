#pragma once
// Writes to the settings store that belong together (a gift and its flag, a
// price and the item bought) land as one: either all of them or none, even
// if the game dies between two of them.
#include "engine/prefs/Prefs.h"

namespace engine {

class PrefsTransaction {
 public:
  PrefsTransaction() : store_(Prefs::Store()) { store_.BeginTransaction(); }
  ~PrefsTransaction() { store_.CommitTransaction(); }
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

 private:
  SettingsStore& store_;
};

}  // namespace engine
