/*
 * Tests file lookup and replacement, stored settings, the log, the secret store and the window's
 * icon against real files in a temporary folder. The resource root and the choice of secret
 * service are shared by the whole process, so a test that changes one puts it back at its end.
 */
#include "engine/platform/Files.h"
#include "engine/platform/SecretStore.h"
#include "engine/platform/UserDefaults.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, SearchPathsComeInOrderAndBeforeTheResourceRoot) {
    const std::string root = Files::root();
    Files::setRoot(folder() / "game");
    // Each file contains the name of its own folder, so the text read tells which place was
    // searched first.
    for (const char* place : {"res", "res/a", "res/b"})
        folder().write(std::string("game/") + place + "/where.txt", place);
    Files::setSearchPaths({"res/none", "res/b", "res/a"});
    EXPECT_EQ(Files::read("where.txt"), "res/b");
    // No search path contains this longer name, so it is found from the root.
    EXPECT_EQ(Files::read("res/a/where.txt"), "res/a");
    Files::setSearchPaths({});
    EXPECT_EQ(Files::read("where.txt"), "res");
    // "a" exists but is a folder, which reads as nothing.
    EXPECT_EQ(Files::read("a"), std::nullopt);
    Files::setRoot(root);
}

TEST_F(PlatformTest, AReplacementThatCannotBeWrittenLeavesTheOldContent) {
    const std::string path = folder().write("save.txt", "old");
    // Writing to /dev/full fails for lack of space, and the link puts it where the replacement is
    // first written. The old file must survive, and the failed attempt must not stand in the way
    // of the next.
    fs::create_symlink("/dev/full", path + ".new");
    EXPECT_FALSE(Files::replace(path, "new"));
    EXPECT_EQ(Files::read(path), "old");
    EXPECT_TRUE(Files::replace(path, "new"));
    EXPECT_EQ(Files::read(path), "new");
}

TEST_F(PlatformTest, UserDefaultsKeepEachKey) {
    UserDefaults::setFloat("music volume", 0.25f);
    UserDefaults::setFloat("other", 2);
    EXPECT_EQ(UserDefaults::getFloat("music volume"), 0.25f);
    EXPECT_EQ(UserDefaults::getFloat("absent", 7), 7);
}

TEST_F(PlatformTest, TheLogFileIsBounded) {
    ASSERT_TRUE(Log::openFile(folder() / "game.log"));
    // A thousand lines of 5000 characters are about 5 MB, so the log has to discard old content to
    // keep both files together under 2.2 MB.
    for (int i = 0; i < 1000; ++i) engine::log("%5000d", i);
    Log::closeFile();
    EXPECT_LT(fs::file_size(folder() / "game.log") + fs::file_size(folder() / "game.log.old"), 2'200'000u);
}

TEST_F(PlatformTest, WithoutASecretServiceASecretLastsOnlyTheSessionAndReachesNoFile) {
    SecretStore::store("password", "open sesame");
    EXPECT_EQ(SecretStore::load("password"), "open sesame");
    // Without a service the secret may stay in memory only, never as readable text on disk.
    EXPECT_TRUE(fs::is_empty(Files::writableFolder()));
    SecretStore::forgetSession();
    EXPECT_EQ(SecretStore::load("password"), std::nullopt);
}

// CTest runs this inside a session of its own, so that the user's keyring is left alone.
using KeyringTest = EngineTest;

TEST_F(PlatformTest, TheGamesWindowOpensAndTakesItsIconOrSaysWhichIsMissing) {
    ASSERT_TRUE(director().openWindow("Pomble Jump")) << logged();
    director().getWindow()->setIcon("icon.png");
    EXPECT_EQ(reportedMissing(), "");
    // The window has to outlive a missing icon, which is only reported by name.
    director().getWindow()->setIcon("nowhere.png");
    EXPECT_THAT(reportedMissing(), testing::HasSubstr("nowhere.png"));
}

TEST_F(KeyringTest, ASecretOutlastsTheSession) {
    if (!std::getenv("POMBLE_TEST_KEYRING")) GTEST_SKIP() << "needs the keyring of with-keyring.sh";
    SecretStore::useSecretService(true);
    SecretStore::store("password", "open sesame");
    // Dropping the session's copy makes the next load come from the keyring itself.
    SecretStore::forgetSession();
    EXPECT_EQ(SecretStore::load("password"), "open sesame");
    SecretStore::erase("password");
    EXPECT_EQ(SecretStore::load("password"), std::nullopt);
    SecretStore::useSecretService(false);
}

}  // namespace
