#pragma once
// The steps of getting into and out of a car, and on and off a bike. The
// hero walks the car steps on the driver's side and the tutorial passenger
// on the far side; both write the step's number into the animator's
// "CarStatus" parameter, so the numbers are the animation's and must match.
enum class PlayerCarStatus { Idle = 0, OpenDoor = 1, inCar = 2, RollDoor = 3, Sit = 4, OutCar = 5, CloseDoor = 6 };

enum class PlayerBikeStatus { Idle = 0, GettingOn = 1, Sit = 2, GettingOff = 3 };
