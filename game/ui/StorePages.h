#pragma once
// Where the menu's rate and more buttons lead. Fixed addresses, compiled
// in: nothing stored or typed ever becomes part of an address we open.
struct StorePages {
  const char* appPage;    // the game's own page in the app store
  const char* makerPage;  // the maker's other games
};

inline constexpr StorePages kStorePages{
    "https://play.google.com/store/apps/details?id=com.citybound.game",
    "https://play.google.com/store/apps/developer?id=Citybound+Games",
};
