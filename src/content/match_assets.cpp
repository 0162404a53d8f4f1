#include "content/match_assets.h"

#include "content/match_templates.h"

namespace cd::content {

SideValues& LeftSide() {
    static SideValues v;
    return v;
}

SideValues& RightSide() {
    static SideValues v;
    return v;
}

SideValues& Values(Side side) {
    return side == Side::left ? LeftSide() : RightSide();
}

MatchSetup& TheMatchSetup() {
    static MatchSetup& m = []() -> MatchSetup& {
        static MatchSetup s;
        SideValues& l = LeftSide();
        SideValues& r = RightSide();
        l.fighter.value = &CrateKidFighter();
        r.fighter.value = &BrickFighter();
        s.leftFighterRef = &l.fighter;
        s.rightFighterRef = &r.fighter;
        s.mode = GameMode::vs;
        s.killsToWin = 5;
        s.vsLevelInst = &VsFirstArena();
        s.leftCanFight = s.rightCanFight = true;
        s.slotDataLeft1 = &l.slot1;
        s.slotDataLeft2 = &l.slot2;
        s.slotDataLeft3 = &l.slot3;
        s.slotDataRight1 = &r.slot1;
        s.slotDataRight2 = &r.slot2;
        s.slotDataRight3 = &r.slot3;
        s.cacheSlotDataLeft1 = &l.cacheSlot1;
        s.cacheSlotDataLeft2 = &l.cacheSlot2;
        s.cacheSlotDataLeft3 = &l.cacheSlot3;
        s.cacheSlotDataRight1 = &r.cacheSlot1;
        s.cacheSlotDataRight2 = &r.cacheSlot2;
        s.cacheSlotDataRight3 = &r.cacheSlot3;
        return s;
    }();
    return m;
}

FloatVariable& CoinsAmount() {
    static FloatVariable v;
    return v;
}

FloatVariable& CoinsMultiplier() {
    static FloatVariable v{1};
    return v;
}

FloatVariable& MatchCoinsAmount() {
    static FloatVariable v;
    return v;
}

Vector3Variable& CameraPosition() {
    static Vector3Variable v;
    return v;
}

}  // namespace cd::content
