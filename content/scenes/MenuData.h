#pragma once
// The menu's content values in one place: what each store item costs in
// coins or in reward videos, the goals of the achievement list, the video
// store's offers, the daily reward row and how many levels each mode's
// panel offers. Item order is the store's (and the profile's) item index.
#include <array>

namespace content::menu_data {

struct StoreItem {
  const char* title;
  const char* description;
  int price;        // coins; 0 for the free item 0
  int targetWatch;  // reward videos that unlock it instead; 0: coins only
};

// The same cars, guns and looks the gameplay scenes spawn, in store order.
inline constexpr std::array<StoreItem, 6> kCars = {{
    {"RED HATCHBACK", "Small, quick off the line", 0, 0},
    {"BLUE SALOON", "Comfortable and steady", 300, 3},
    {"YELLOW SPORTS", "Low, light and fast", 800, 4},
    {"GREEN VAN", "Heavy, pushes traffic aside", 1500, 5},
    {"WHITE LIMOUSINE", "Long and grand", 2500, 6},
    {"BLACK JEEP", "Tall and tough", 4000, 8},
}};
inline constexpr std::array<StoreItem, 5> kGuns = {{
    {"PISTOL", "Twelve rounds, quick reload", 0, 0},
    {"REVOLVER", "Six heavy rounds", 400, 3},
    {"SMG", "Thirty rounds, fast fire", 1200, 4},
    {"ASSAULT RIFLE", "Thirty rounds, long reach", 2000, 5},
    {"SHOTGUN", "Six pellets a shot", 3000, 6},
}};
inline constexpr std::array<StoreItem, 5> kCharacters = {{
    {"HERO RED", "The hero as you met him", 0, 0},
    {"HERO BLUE", "Cool in blue", 500, 3},
    {"HERO GREEN", "Fresh in green", 900, 4},
    {"HERO BLACK", "Dressed for the night", 1500, 5},
    {"HERO YELLOW", "Seen from a block away", 2200, 6},
}};

struct Goal {
  const char* name;  // the name gameplay reports, letter for letter
  const char* description;
  float target;
  int reward;
};
inline constexpr std::array<Goal, 9> kGoals = {{
    {"KILL 100 PEOPLE", "Run people down with a car", 100, 1000},
    {"DIE 10 TIME", "Fall ten times and get up again", 10, 200},
    {"DIE BY DROWNING", "Stay under water too long", 1, 100},
    {"STEAL VEHICLE", "Throw a taxi or van driver out", 5, 300},
    {"DRIVE TAXI", "Spend a minute getting into taxis", 60, 300},
    {"GO TO FITNESS", "Visit the gym", 1, 100},
    {"GO FOR DANCE", "Visit the dance club", 1, 100},
    {"FIND ALL POINT", "Find every guide point of the city", 10, 500},
    {"COMPLETE LEVEL 5", "Reach five guide points", 5, 500},
}};

struct VideoOffer {
  int videos;
  int coins;
};
inline constexpr std::array<VideoOffer, 4> kVideoOffers = {{{1, 60}, {3, 200}, {5, 400}, {10, 1000}}};

struct RewardDay {
  int coins;
  int car;  // above 0: a showroom car index given with the coins
};
inline constexpr std::array<RewardDay, 7> kDailyRewards = {{
    {100, 0},
    {150, 0},
    {200, 0},
    {250, 0},
    {300, 0},
    {400, 0},
    {500, 1},
}};

// Level buttons of the chase, shooting and stunt panels: the levels their
// scenes build.
inline constexpr int kLevelsPerMode = 8;

}  // namespace content::menu_data
