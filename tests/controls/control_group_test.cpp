/*
 * Checks which of three entities a ControlGroup shows as match events arrive. The fixture wires
 * one group for the right side to stand-alone controls, respawn and wait entities and to its own
 * MatchSetup. The tests raise events that both sides share, with a Side as argument, so they also
 * show that the group filters by side. Results are read from activeSelf straight after a raise,
 * without stepping a frame.
 */
#include "controls/control_group.h"

#include <gtest/gtest.h>

#include "core/fighter.h"
#include "core/match_setup.h"
#include "core/player.h"
#include "input/player_fighter_input.h"
#include "support/harness.h"

namespace {

using cd::Side;

class ControlGroupTest : public testing_support::Harness {
  protected:
    // The three entities hang under a root of their own, not under the ControlGroup's entity, so
    // switching that entity off does not touch them.
    ControlGroupTest() {
        eng::Entity& root = scene().CreateEntity("group");
        controls = &root.AddChild("controls");
        respawn = &root.AddChild("respawn");
        wait = &root.AddChild("wait");
        group = &scene().Instantiate(
            [this](eng::Entity& e) {
                auto& g = e.AddComponent<cd::ControlGroup>();
                g.side = Side::right;
                g.controlsTr = controls;
                g.respawnTr = respawn;
                g.waitForTouchTr = wait;
                g.matchSetup = &setup;
            },
            "ControlGroup");
    }

    // Which of the three is shown: "controls", "respawn", "wait", or "" for none or several.
    std::string Shown() const {
        // The bools add up as 0 or 1. Two shown entities give "" just as none do, so an empty
        // result alone does not prove that all are hidden.
        int n = controls->activeSelf() + respawn->activeSelf() + wait->activeSelf();
        if (n != 1) return "";
        return controls->activeSelf() ? "controls" : respawn->activeSelf() ? "respawn" : "wait";
    }

    cd::MatchSetup setup;
    eng::Entity *controls, *respawn, *wait;
    eng::Entity* group;
};

TEST_F(ControlGroupTest, FollowsItsSidesFighterAndDevicesOnly) {
    EXPECT_EQ(Shown(), "respawn");
    struct Change {
        std::function<void()> event;
        const char* shown;
    };
    // The steps build on each other. A left-side event comes where a wrong reaction would show:
    // the left death arrives while "controls" is up and would turn it to "respawn".
    const Change steps[] = {
        {[] { cd::Fighter::fighterCreatedEvent().Raise(Side::left, nullptr); }, "respawn"},
        {[] { cd::Fighter::fighterCreatedEvent().Raise(Side::right, nullptr); }, "controls"},
        {[] { cd::PlayerFighterInput::usedInputSystemEvent().Raise(Side::left); }, "controls"},
        {[] { cd::PlayerFighterInput::usedInputSystemEvent().Raise(Side::right); }, "wait"},
        {[] { cd::Player::playerTouchedWaitForTouchEvent().Raise(Side::right); }, "controls"},
        {[] { cd::Fighter::fighterDiedEvent().Raise(Side::left); }, "controls"},
        {[] { cd::Fighter::fighterDiedEvent().Raise(Side::right); }, "respawn"},
        // No guard on the current state: a touch while dead shows the buttons.
        {[] { cd::Player::playerTouchedWaitForTouchEvent().Raise(Side::right); }, "controls"},
    };
    for (const Change& step : steps) {
        step.event();
        EXPECT_EQ(Shown(), step.shown);
    }
}

TEST_F(ControlGroupTest, NothingShowsOnceTheMatchIsOver) {
    // The final kill: the loser's death may come before or after the finish.
    cd::Fighter::fighterDiedEvent().Raise(Side::right);
    // One death is raised before the finish and one after, which covers both orders in a single
    // run.
    setup.matchFinishedEvent.Raise();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(controls->activeSelf() || respawn->activeSelf() || wait->activeSelf());
    cd::Fighter::fighterDiedEvent().Raise(Side::right);
    cd::PlayerFighterInput::usedInputSystemEvent().Raise(Side::right);
    EXPECT_FALSE(controls->activeSelf() || respawn->activeSelf() || wait->activeSelf());
}

TEST_F(ControlGroupTest, DisabledGroupStopsListening) {
    group->SetActive(false);
    // A listening group would switch to "controls" here, so staying on the initial "respawn" shows
    // that the event was not received.
    cd::Fighter::fighterCreatedEvent().Raise(Side::right, nullptr);
    EXPECT_EQ(Shown(), "respawn");
}

}  // namespace
