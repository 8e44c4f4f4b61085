// A place in the world ranking is added up from counts by score prefix that the database keeps itself. It must be what
// a count of the ranked players ahead gives, whoever writes the accounts, and a rolled-back change must leave it.

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "server/store/AccountStore.h"
#include "tools/play/TemporaryFolder.h"

namespace server::test {
namespace {

constexpr int kHighestScore = INT_MAX;

class WorldRank : public ::testing::Test {
protected:
    void add(const std::string& username, const std::string& nickname, int score) {
        store.save(Account{.username = username, .nickname = nickname, .weekBest = {score}});
    }

    int rankOf(const std::string& username, int score) {
        return store.rankOfWeek(Account{.username = username, .weekBest = {score}});
    }

    /// The ranking's definition, as one count of the ranked players ahead, read by another connection.
    int countedRank(const std::string& username, int score) {
        return 1 + other.number(R"(SELECT count(*) FROM accounts WHERE nickname <> ''
                                   AND week_score >= max(?1, 1) AND (week_score > ?1 OR username < ?2))",
                                {score, username});
    }

    /// Every stored player, and askers who are not stored, are placed as the count places them.
    void expectRanksCounted(std::mt19937& random) {
        std::vector<std::pair<std::string, int>> askers;
        for (Rows rows = other.query("SELECT username, week_score FROM accounts"); rows.next();) {
            askers.emplace_back(rows.text(0), rows.number(1));
        }
        for (int i = 0; i < 200; ++i) askers.emplace_back("asker" + std::to_string(i), score(random));
        for (const auto& [username, score] : askers) {
            ASSERT_EQ(rankOf(username, score), countedRank(username, score)) << username << " with " << score;
        }
    }

    /// Scores of every size, with many ties among the small ones.
    static int score(std::mt19937& random) {
        switch (random() % 4) {
            case 0: return 0;
            case 1: return static_cast<int>(random() % 40);
            case 2: return static_cast<int>(random() % 5000);
            default: return static_cast<int>(random() % (1u << 30));
        }
    }

    const play::TemporaryFolder folder;
    AccountStore store{folder / "accounts.db"};
    Database other{folder / "accounts.db"};
};

TEST_F(WorldRank, AskersArePlacedAfterHigherScoresAndSmallerNamesWithTheSameScore) {
    add("amy", "Amy", 500);
    add("bob", "Bob", 500);
    add("cat", "Cat", 300);
    add("dan", "", 900);  // Not ranked without a nickname.
    add("eve", "Eve", 0);
    add("fay", "Fay", kHighestScore);
    add("gus", "Gus", 1);
    add("hal", "Hal", 16);  // The first score of a new prefix at the lowest level.
    add("ivy", "Ivy", 15);
    struct Case {
        const char* username;
        int score;
        int rank;
    };
    for (const auto& [username, score, rank] : {
             Case{"fay", kHighestScore, 1},
             Case{"zed", kHighestScore, 2},
             Case{"amy", 500, 2},
             Case{"ann", 500, 3},
             Case{"bob", 500, 3},
             Case{"dan", 900, 2},
             Case{"cat", 300, 4},
             Case{"cat", 499, 4},
             Case{"hal", 16, 5},
             Case{"ivy", 15, 6},
             Case{"ivy", 17, 5},
             Case{"gus", 1, 7},
             Case{"eve", 0, 8},
             Case{"new", 0, 8},
             Case{"odd", -5, 8},
         }) {
        EXPECT_EQ(rankOf(username, score), rank) << username << " with " << score;
        EXPECT_EQ(countedRank(username, score), rank) << username << " with " << score;
    }
}

TEST_F(WorldRank, ManyPlayersArePlacedAsTheCountPlacesThemThroughEveryKindOfChange) {
    std::mt19937 random(11);
    constexpr int kPlayers = 1500;
    {
        Transaction transaction = store.begin();
        for (int i = 0; i < kPlayers; ++i) add("p" + std::to_string(i), random() % 8 ? "N" : "", score(random));
        transaction.commit();
    }
    expectRanksCounted(random);

    for (int i = 0; i < kPlayers; i += 3) add("p" + std::to_string(i), random() % 8 ? "M" : "", score(random));
    other.execute("UPDATE accounts SET week_score = week_score / 2 WHERE username LIKE 'p1%'");
    other.execute("UPDATE accounts SET nickname = '' WHERE username LIKE 'p2%'");
    other.execute("DELETE FROM accounts WHERE username LIKE 'p3%'");
    expectRanksCounted(random);

    {
        Transaction transaction = store.begin();
        for (int i = 0; i < kPlayers; i += 2) add("p" + std::to_string(i), "R", score(random));
        add("q", "Q", kHighestScore);
        EXPECT_EQ(rankOf("q", kHighestScore), 1) << "inside the transaction";
    }
    EXPECT_EQ(rankOf("q", kHighestScore), countedRank("q", kHighestScore)) << "after it was rolled back";
    expectRanksCounted(random);
}

TEST_F(WorldRank, ANewWeekForgetsTheScorePrefixesThatNobodyHolds) {
    const auto prefixes = [&] { return other.number("SELECT count(*) FROM week_score_counts"); };
    for (int i = 0; i < 50; ++i) add("p" + std::to_string(i), "N", 1000 * (i + 1));
    add("stays", "S", 7);
    const int heldByAll = prefixes();
    for (int i = 0; i < 50; ++i) add("p" + std::to_string(i), "N", 0);
    store.setWeek(1);
    EXPECT_LT(prefixes(), heldByAll);
    EXPECT_EQ(other.number("SELECT count(*) FROM week_score_counts WHERE count = 0"), 0);
    EXPECT_EQ(rankOf("stays", 7), 1);
    EXPECT_EQ(rankOf("newcomer", 3), 2);
}

}  // namespace
}  // namespace server::test
