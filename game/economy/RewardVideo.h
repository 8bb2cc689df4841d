#pragma once
// What one reward-video request pays when it is watched to the end. Each
// asking screen fills one in at the moment it asks, and the result handling
// reads only this copy: a later request, a tab switched or an item browsed
// while the video plays cannot change what this video pays.
namespace economy {

enum class StoreCategory { None = -1, Vehicle = 0, Guns = 1, Charaters = 2 };

struct RewardRequest {
  int code = 0;             // GlobalConstant::watchVideo's reward code
  bool storeWatch = false;  // an item store unlock instead of the code
  StoreCategory category = StoreCategory::None;
  int item = -1;  // the item the unlock video is for
};

}  // namespace economy
