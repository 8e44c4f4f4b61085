/*
 * Gives each counter of BattleData its own value, so an adder that reaches the wrong one shows up,
 * and then checks what reset() clears.
 */
#include "model/BattleData.h"

#include <gmock/gmock.h>

TEST(BattleData, AddersReachTheirOwnCountersAndAResetSparesWhatOutlastsARun) {
    BattleData data;
    const auto counters = [&] {
        return std::array{data.getGold(),         data.getScore(),           data.getHp(),    data.getStar(),
                          data.getProp1(),        data.getProp2(),           data.getProp3(), data.getProp4(),
                          data.getMonsterScore(), data.getMonsterKilledNum()};
    };
    // Gold goes down by 1 and up by 2, ending at 1: a negative amount is subtracted, not ignored.
    data.addGold(-1).addGold(2).addScore(2).addHp(3).addStar(4).addProp1(5).addProp2(6).addProp3(7).addProp4(8);
    data.addMonsterScore(9).addMonsterKilledNum(10);
    EXPECT_THAT(counters(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

    data.setJumpUpSpeed(1);
    data.setPlayTime(30);
    data.reset();
    EXPECT_THAT(counters(), testing::Each(0));
    EXPECT_EQ(data.getJumpUpSpeed(), 1170);
    EXPECT_EQ(data.getPlayTime(), 30);
}
