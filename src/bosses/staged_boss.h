#pragma once
// A boss whose fight runs through numbered stages, for those that follow a fight from outside
// (the simulator's report of how far a match got).
namespace cd {

class IStagedBoss {
  public:
    virtual ~IStagedBoss() = default;
    // From 1.
    virtual int CurrentStage() const = 0;
};

}  // namespace cd
