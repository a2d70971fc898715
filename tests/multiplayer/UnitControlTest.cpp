/*
 * Checks who controls a unit when the organisations of a side are shared out among players. Small
 * player lists are matched against the fixture's order of battle, and each lookup climbs from a
 * node to the closest assigned one above it. The last test checks which nodes a new commander
 * receives.
 */
#include "COrderOfBattle.h"
#include "UnitControl.h"
#include "ai/AIFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <vector>

namespace {

CPlayerRecord Player(std::uint32_t id, std::initializer_list<int> nodes)
{
    CPlayerRecord player;
    player.m_id = id;
    for (int node : nodes)
        player.m_organisations.Append(node);
    return player;
}

class UnitControlTest : public testing::Test {
protected:
    UnitControlTest()
    {
        std::istringstream in(AIFixtureOobText());
        EXPECT_TRUE(m_ob.Read(in));
    }
    // The 64-bit result has room for every 32-bit player id and also for -1, which means nobody.
    std::int64_t Controller(const CPlayerList& players, int node) const
    {
        return FindControllingPlayer(players, m_ob.FindById(node));
    }
    COrderOfBattle m_ob;
};

TEST_F(UnitControlTest, TheNearestAssignmentAboveAUnitWins)
{
    // The Commander keeps the corps, player 3 has the 1st Division.
    CPlayerList players;
    players.Append(Player(1, {CORPS}));
    players.Append(Player(3, {DIVISION_1}));
    struct CCase {
        int node;
        std::int64_t controller;
    };
    for (const CCase c : {CCase{BRIGADE_TANKS, 3}, CCase{DIVISION_1_HQ, 3}, CCase{DIVISION_1, 3},
                          CCase{DIVISION_2_RIFLES, 1}, CCase{COMPANY_RIFLES, 1}, CCase{CORPS, 1}})
        EXPECT_EQ(Controller(players, c.node), c.controller) << c.node;

    // A unit assigned itself beats its division; of two equal assignments the
    // later player has it, whatever the order of the lists' entries.
    players.Append(Player(4, {BRIGADE_TANKS}));
    // DIVISION_1 now belongs to players 3 and 5 alike. Player 5 comes later and wins, so
    // BRIGADE_RIFLES is expected at 5, while BRIGADE_TANKS stays with 4 through its own
    // assignment.
    players.Append(Player(5, {DIVISION_2, DIVISION_1}));
    EXPECT_EQ(Controller(players, BRIGADE_TANKS), 4);
    EXPECT_EQ(Controller(players, BRIGADE_RIFLES), 5);
    EXPECT_EQ(Controller(players, DIVISION_2_HQ), 5);
    EXPECT_EQ(Controller(players, DIVISION_3_HQ), 1);
}

TEST_F(UnitControlTest, WhatNoListCoversIsTheCommandersAndASideWithoutPlayersNobodys)
{
    CPlayerList players;
    // Player 2 has an empty list and still gets the uncovered units, so the Commander's role
    // depends neither on an assignment nor on the id 1.
    players.Append(Player(2, {}));
    players.Append(Player(6, {DIVISION_3}));
    EXPECT_EQ(Controller(players, BRIGADE_RIFLES), 2);
    EXPECT_EQ(Controller(players, DIVISION_3_HQ), 6);
    EXPECT_EQ(Controller(CPlayerList(), ENEMY_RIFLES), -1);
}

TEST_F(UnitControlTest, ANewCommanderGetsItsSidesTopLevelNodes)
{
    const auto ids = [](const CIntList& list) {
        std::vector<int> result;
        for (int id : list)
            result.push_back(id);
        return result;
    };
    EXPECT_EQ(ids(TopLevelNodes(m_ob, 0)), (std::vector<int>{CORPS}));
    EXPECT_EQ(ids(TopLevelNodes(m_ob, 1)), (std::vector<int>{ENEMY_BATTALION}));
    EXPECT_TRUE(TopLevelNodes(m_ob, 2).IsEmpty());
}

} // namespace
