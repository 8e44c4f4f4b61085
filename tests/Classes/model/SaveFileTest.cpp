/*
 * Tests that Player keeps its local user name in a scrambled player.txt across restarts, and how
 * it recovers when that file is empty, damaged or cannot be written. The helper restart() replaces
 * the singleton, so the name can only come back from storage. The helpers clearText() and
 * writeScrambled() read and write the same file with the save key, so a test can compare what
 * Player reports with what is on disk.
 */
#include <filesystem>

#include "engine/platform/Files.h"
#include "model/Player.h"
#include "tests/support/GameTest.h"
#include "tool/KeyPairs.h"
#include "tool/Tool.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class SavedPlayer : public GameTest {
protected:
    static Player& restart() {
        // Without this, getInstance() would hand back the player already in memory. References
        // from an earlier restart() must not be used afterwards.
        Player::destroyInstance();
        return *Player::getInstance();
    }

    static std::string path() { return engine::Files::writableFolder() + "player.txt"; }

    static std::string clearText() {
        std::string bytes = engine::Files::read(path()).value_or("");
        tool::aDecryptChar(bytes.data(), static_cast<int>(bytes.size()), &tool::kSaveFileKey);
        // Going through c_str() ends the text at the first zero byte.
        return bytes.c_str();
    }

    static void writeScrambled(std::string bytes) {
        tool::aEncryptChar(bytes.data(), static_cast<int>(bytes.size()), &tool::kSaveFileKey);
        engine::Files::replace(path(), bytes);
    }
};

TEST_F(SavedPlayer, TheNameOutlastsARestartAndThePasswordStaysOutOfTheFile) {
    EXPECT_EQ(restart().getUsernameLocal(), "");
    EXPECT_EQ(clearText(), "[player=username,0]");

    restart().setPasswordLocal("secret1");
    restart().setUsernameLocal("ada");
    EXPECT_EQ(restart().getUsernameLocal(), "ada");
    EXPECT_EQ(restart().getPasswordLocal(), "secret1");
    // The password came back above, yet this exact match leaves no room for it in the file.
    EXPECT_EQ(clearText(), "[player=username,ada]");
    EXPECT_THAT(*engine::Files::read(path()), Not(HasSubstr("username")));
}

TEST_F(SavedPlayer, AnEmptyFileGetsTheDefaultsQuietlyAndADamagedOneIsBuiltAgainAndNamed) {
    std::string reported;
    for (const char* damaged : {"", "[player=username,ad", "[player=name,ada]", "[other=username,ada]", "\xff\x01"}) {
        writeScrambled(damaged);
        EXPECT_EQ(restart().getUsernameLocal(), "") << damaged;
        EXPECT_EQ(clearText(), "[player=username,0]");
        const std::string reportedNow = reportedMissing();
        // The report must stay as it was for the empty first case and change for each of the four
        // damaged ones.
        EXPECT_EQ(reportedNow != reported, *damaged != '\0') << "only a damaged file is named: " << damaged;
        reported = reportedNow;
    }
    EXPECT_THAT(reported, HasSubstr("player.txt\" cannot be used: it is damaged"));
    EXPECT_EQ(messageBoxes(), "");
}

TEST_F(SavedPlayer, AFullDiskLeavesTheOldFile) {
    restart().setUsernameLocal("ada");
    // Writes to /dev/full fail for lack of space, so the save fails at its temporary file and
    // player.txt stays untouched.
    std::filesystem::create_symlink("/dev/full", path() + ".tmp");
    EXPECT_FALSE(tool::saveToFlie("player.txt", "lost", 4));
    EXPECT_EQ(restart().getUsernameLocal(), "ada");
}

TEST_F(SavedPlayer, WithoutTheDefaultScriptTheModelStillWorks) {
    // Emptied before restart(), because the new player reads the script while starting.
    writeResource("Basic_ol.txt", "");
    Player& player = restart();
    EXPECT_THAT(messageBoxes(), HasSubstr("format"));
    EXPECT_EQ(player.getUsernameLocal(), "");
    player.setUsernameLocal("ada");
    EXPECT_EQ(restart().getUsernameLocal(), "ada");
}

TEST_F(SavedPlayer, ALocalPlayerStartsFromTheDefaultsAndKeepsItsBuddies) {
    Player& fresh = restart();
    fresh.setUsernameLocal("ada");
    fresh.initDataALL();
    // Without VerType::kLocal the call is refused with -1; local calls return the new card's mark,
    // 1 and then 2.
    EXPECT_EQ(fresh.addBuddy(5001, 1), -1);
    EXPECT_EQ(fresh.addBuddy(5001, 1, VerType::kLocal), 1);
    EXPECT_EQ(fresh.addBuddy(5002, 3, VerType::kLocal), 2);

    Player& player = restart();
    player.initDataALL();
    EXPECT_EQ(player.getUsernameLocal(), "ada");
    EXPECT_EQ(player.getNickname(), "");
    EXPECT_EQ(player.getPower(), asset::kFullPower);
    EXPECT_EQ(std::ssize(player.getStageList()), stage::kCount);
    EXPECT_NE(player.findRole(role::kFirst), nullptr);

    // Buddies are deleted by mark, so the second try finds nothing.
    EXPECT_TRUE(player.deleteBuddy(1));
    EXPECT_FALSE(player.deleteBuddy(1));
    ASSERT_EQ(player.getBuddyList().size(), 1u);
    const BuddyListItem& card = *player.getBuddyList()[0];
    EXPECT_EQ(std::tuple(card.buddyid, card.level, card.isNew), std::tuple(5002, 3, true));
    player.markNewBuddy(2);
    EXPECT_FALSE(card.isNew);
}

}  // namespace
