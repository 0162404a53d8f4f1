#pragma once
// A fighter's weapon. The fighter hands it its live stats and asks it to fire.
namespace cd {

struct FighterStats;

class IShooter {
  public:
    virtual ~IShooter() = default;
    virtual void InitStats(const FighterStats* stats) = 0;
    // True when a shot left; false while reloading.
    virtual bool AttemptToShoot() = 0;
};

}  // namespace cd
