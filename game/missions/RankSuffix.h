#pragma once
// How a race position reads: 1st, 2nd, 3rd, then "th" for every other
// number (11th, 12th, 21th and 22th alike, as the race labels have always
// shown them).
#include <string>

inline const char* RankSuffix(int rank) {
  switch (rank) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

inline std::string RankText(int rank) { return std::to_string(rank) + RankSuffix(rank); }
