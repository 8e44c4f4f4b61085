/*
 * Checks that DBConfig reads a registry script, loads the text script it names and answers lookups
 * by number and section. The fixture writes both scripts before each load, so a test varies only
 * the registry's sections, while one registry object lives through the successive loads of a test.
 */
#include "News/DBConfig.h"

#include "tests/support/EngineTest.h"

namespace {

class ScriptRegistry : public EngineTest {
protected:
    bool load(const std::string& section) {
        writeResource("texts.txt", "[menu]\r\n1001 = Play;\r\n[end]\r\n[OVER]");
        writeResource("registry.txt", section + "\r\n[end]\r\n[OVER]");
        return registry.LoadAutoSpript("registry.txt", false);
    }

    static constexpr const char* kTextTable = "[Message]\r\nfileName = texts.txt;\r\nSD = false;";
    DBConfig registry;
};

TEST_F(ScriptRegistry, ServesTextsUntilItIsCleared) {
    ASSERT_TRUE(load(kTextTable));
    EXPECT_EQ(registry.getText(1001, "menu"), "Play");
    EXPECT_EQ(registry.getText(1002, "menu"), "");
    EXPECT_EQ(registry.getText(1001, "other"), "");
    registry.AutoClear();
    EXPECT_EQ(registry.getText(1001, "menu"), "");
}

TEST_F(ScriptRegistry, AFailedReloadLeavesNoTextTable) {
    // One fault each: no SD line, a file that the fixture does not write, and SD set to true.
    for (const char* section :
         {"[Message]\r\nfileName = texts.txt;", "[Message]\r\nfileName = gone.txt;\r\nSD = false;",
          "[Message]\r\nfileName = texts.txt;\r\nSD = true;"}) {
        // A good load comes first, so that the empty text below proves the old table gone and not
        // merely never loaded.
        ASSERT_TRUE(load(kTextTable));
        const std::string boxesBefore = messageBoxes();
        EXPECT_FALSE(load(section)) << section;
        EXPECT_THAT(messageBoxes().substr(boxesBefore.size()), testing::HasSubstr("format"));
        EXPECT_EQ(registry.getText(1001, "menu"), "");
    }
}

TEST_F(ScriptRegistry, HandsOutNumberedRecordsThatOutlastAReload) {
    std::string name;
    Levels* first = registry.set(name);
    first->insert("score", 5);
    load(kTextTable);
    // The numbering goes on across the load, and the first record keeps its value.
    EXPECT_NE(registry.set(name), first);
    EXPECT_EQ(name, "1");
    EXPECT_EQ(first->getIntValue("score"), 5);
}

TEST_F(ScriptRegistry, KeepsTheOptionalPanelScriptBesideTheTexts) {
    ASSERT_TRUE(load(kTextTable));
    EXPECT_EQ(registry.getNewMessageManger(), nullptr);
    ASSERT_TRUE(load(std::string(kTextTable) + "\r\n[NewMessageManger]\r\nfileName = texts.txt;\r\nSD = false;"));
    LevelManage* panels = registry.getNewMessageManger();
    ASSERT_NE(panels, nullptr);
    // An absent file is no failure here, and the entries loaded before it stay readable.
    EXPECT_TRUE(panels->loadScript2("absent.txt", false));
    EXPECT_EQ(panels->getLevels("menu")->finds("1001"), "Play");
    EXPECT_EQ(registry.getText2(1001, "menu"), "Play");
}

}  // namespace
