#pragma once
// The game's shared state: one record of flags, counters and tuning values
// that every gameplay component reads and writes directly. It lives for the
// whole run, survives scene loads and is never saved.
//
// The list below is the single place the fields and their start values are
// written; Reset() puts every field back to it (application start, tests).

// X(type, name, initial value), in declaration order.
#define CITYBOUND_GLOBAL_CONSTANT_FIELDS(X) \
  X(bool, isAttack, false)                  \
  X(bool, shootPos, false)                  \
  X(float, firtFireTime, 0.8f)              \
  X(float, playerHealth, 100.f)             \
  X(float, enemyHealth, 100.f)              \
  X(float, HpDecRatioPlayer, 2.f)           \
  X(float, HpDecRatioEnemy, 100.f)          \
  X(float, hitPower, 5.f)                   \
  X(bool, isGameOver, false)                \
  X(bool, runOnFire, false)                 \
  X(bool, isFightControlOn, true)           \
  X(bool, isShootControlOn, false)          \
  X(bool, isPistol, false)                  \
  X(int, CurrrentGun, 0)                    \
  X(bool, isSwitchButtonPress, false)       \
  X(bool, isReloadingTime, false)           \
  X(bool, isEnemyFight, false)              \
  X(bool, isFastRunnig, false)              \
  X(float, playerStamina, 0.f)              \
  X(bool, isOnGunShopingPoint, false)       \
  X(bool, isbuyItem, false)                 \
  X(int, ammoCount, 20)                     \
  X(bool, isAmmoOut, false)                 \
  X(bool, isguide, false)                   \
  X(bool, isChangeControllToFire, false)    \
  X(bool, isPause, false)                   \
  X(bool, isOnVehicle, false)               \
  X(bool, isHumanFireOnCar, false)          \
  X(bool, isFireing, false)                 \
  X(bool, inCar, false)                     \
  X(bool, isGunStor, false)                 \
  X(int, watchVideo, 1)                     \
  X(bool, policeManActive, false)           \
  X(bool, isOnBike, false)                  \
  X(bool, passengerInCar, false)            \
  X(bool, isTagChanged, false)              \
  X(bool, isSwmming, false)                 \
  X(bool, isWalkOnWater, false)             \
  X(bool, isPowerShifting, false)           \
  X(bool, isBicepEquipment, false)          \
  X(bool, isWeightEquipment, false)         \
  X(bool, isCarInWater, false)              \
  X(int, notificationCount, 0)              \
  X(bool, isStoreWatch, false)              \
  X(int, money, 0)                          \
  X(int, Mode, 0)                           \
  X(int, currentLevel, 0)                   \
  X(bool, isGameSuccess, false)             \
  X(int, playerRank, 0)                     \
  X(bool, isWorngWay, false)                \
  X(int, vehicleType, 0)                    \
  X(int, totalKill, 0)                      \
  X(int, targetKill, 0)                     \
  X(int, totalBulletSM, 0)                  \
  X(float, totalTime, 0.f)

class GlobalConstant {
 public:
#define CITYBOUND_DECLARE_FIELD(type, name, initial) static inline type name = initial;
  CITYBOUND_GLOBAL_CONSTANT_FIELDS(CITYBOUND_DECLARE_FIELD)
#undef CITYBOUND_DECLARE_FIELD

  // Every field back to its start value.
  static void Reset();
};

// Game modes as GlobalConstant::Mode numbers them; 0 means none chosen yet.
namespace GameMode {
inline constexpr int None = 0;
inline constexpr int Chase = 1;
inline constexpr int MegaRamp = 2;
inline constexpr int Shooting = 3;
inline constexpr int Racing = 4;
inline constexpr int Fighting = 5;
inline constexpr int OpenWorld = 6;
inline constexpr int Stunt = 7;
}  // namespace GameMode
