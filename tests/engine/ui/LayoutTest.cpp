/*
 * Checks layouts written in JSON: placing, styles with parameters, error reports and text fitting.
 * Each test writes its JSON to one file, loads it and looks widgets up by name or by a path of
 * names. A layout with damage gives no root at all, and the reason is added to the text of
 * reports. Lookups that fail in a sound layout are reported too but still give something that can
 * be called.
 */
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

class LayoutTest : public EngineTest {
protected:
    RefPtr<Widget> load(std::string_view json) {
        // The same name is written again for each layout, so loading has to read the file afresh
        // every time.
        writeResource("Probe.json", json);
        return Layout::load("Probe.json");
    }
};

TEST_F(LayoutTest, PlacesAgainstTheParentAndFollowsItsSize) {
    // In the window of 640 by 960 the root measures 640 by 960 / 2 - 80 = 400.
    const RefPtr<Widget> root = load(R"({"size": ["100%", "50%-80"], "children": [
        {"name": "centred", "at": [10, "25%"]},
        {"name": "docked", "dock": "top-right", "at": [-20, -10], "size": ["50%", 30]},
        {"name": "cell{i}", "repeat": 5, "columns": 3, "step": [100, -50], "pin": "top"}]})");
    ASSERT_TRUE(root) << reportedMissing();
    // Offsets count from the parent's centre unless told otherwise: 320 + 10 and 200 + 400 / 4.
    EXPECT_EQ(root->find("centred")->getPosition(), Vec2(330, 300));
    // Docking counts from the widget's own corner: the right edge is at 640 - 20 and the top at
    // 400 - 10, so a box of 320 by 30 begins at (300, 360).
    EXPECT_EQ(root->find("docked")->getBoundingBox(), (Rect{300, 360, 320, 30}));
    // A full row of three is centred on the top middle, so its cells are at 220, 320 and 420. The
    // second row holds only two but keeps these columns, which puts cell 5 at 320, one step of 50
    // lower.
    EXPECT_EQ(root->find("cell1")->getPosition(), Vec2(220, 400));
    EXPECT_EQ(root->find("cell5")->getPosition(), Vec2(320, 350));

    // A new size of the root places the children again: the docked box is half of 400 wide and
    // begins at 400 - 20 - 200.
    root->setSize({400, 800});
    EXPECT_EQ(root->find("centred")->getPosition(), Vec2(210, 600));
    EXPECT_EQ(root->find("docked")->getBoundingBox(), (Rect{180, 760, 200, 30}));
}

TEST_F(LayoutTest, StylesTakeParametersAndOverrides) {
    // Names with a dollar sign are parameters, and the values in the style are their defaults. A
    // use can override them, each entry of "each" can set more, and {i} counts the copies from 1.
    const RefPtr<Widget> root = load(R"({
        "styles": {"tag": {"$word": "plain", "$extra": "", "tag": 1, "children": [
            {"is": "text", "name": "caption", "text": "{word}!"}, {"name": "{extra}", "if": "{extra}"}]}},
        "children": [
            {"is": "tag", "name": "first"},
            {"is": "tag", "name": "copy{i}", "$word": "{colour} {i}", "tag": 7,
                "each": [{"$colour": "red"}, {"$colour": "blue", "$extra": "mark"}]},
            {"is": "tag", "name": "last", "set": {"caption": {"name": "renamed", "text": "own"}}}]})");
    ASSERT_TRUE(root) << reportedMissing();
    EXPECT_EQ(root->find<Text>("first/caption")->getText(), "plain!");
    EXPECT_EQ(root->find<Text>("copy2/caption")->getText(), "blue 2!");
    // "set" reaches into the style by the child's original name, even though it renames that child
    // at the same time.
    EXPECT_EQ(root->find<Text>("last/renamed")->getText(), "own");
    EXPECT_EQ(root->find("copy1")->getTag(), 7);
    // The first copy sets no $extra, so "if" drops the second child and only the caption remains.
    // The second copy sets it and keeps a child of that name.
    EXPECT_EQ(root->find("copy1")->getChildren().size(), 1u);
    EXPECT_TRUE(root->tryFind("copy2/mark"));
    EXPECT_EQ(reportedMissing(), "");
}

TEST_F(LayoutTest, DamageIsReportedWithTheFileAndTheReason) {
    // The last two cases need limits: a style that contains itself would never end, and 1000
    // repeated 1000 times asks for a million widgets.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": }", "line 2"},
        {"[]", "must be an object"},
        {R"({"is": "buton"})", "unknown style \"buton\""},
        {R"({"name": "box", "sise": 3})", "panel \"box\": \"sise\""},
        {R"({"size": ["wide", 3]})", "\"wide\""},
        {R"({"fill": "#12345"})", "must be a colour"},
        {R"({"name": "{nobody}"})", "unknown variable {nobody}"},
        {R"({"children": 3})", "must be an array"},
        {R"({"set": {"ghost": {}}})", "no widget \"ghost\""},
        {R"({"use": ["Absent.json"]})", "Absent.json: the file is missing"},
        {R"({"styles": {"a": {"children": [{"is": "a"}]}}, "is": "a"})", "nested too deeply"},
        {R"({"children": [{"repeat": 1000, "children": [{"repeat": 1000}]}]})", "too many widgets"},
    };
    for (const auto& [json, reason] : cases) {
        // Reports add up, so only the text added after this point is searched. An earlier case
        // can't satisfy a later one.
        const size_t before = reportedMissing().size();
        EXPECT_FALSE(load(json)) << json;
        EXPECT_THAT(reportedMissing().substr(before), AllOf(HasSubstr("Probe.json"), HasSubstr(reason)));
    }
}

TEST_F(LayoutTest, ADamagedStyleOfASheetNamesTheSheet) {
    // The layout itself is sound here, so the report has to name the sheet at fault besides the
    // layout that uses it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"styles": {"tag": 4}})", "Sheet.json, style \"tag\": a widget or style must be an object"},
        {R"({"styles": {"tag": {"is": "inner"}, "inner": {"is": "buton"}}})",
         "Sheet.json, style \"inner\": unknown style \"buton\""},
        {R"({"styles": {"tag": {"name": "{nobody}"}}})", "Sheet.json, \"name\": unknown variable {nobody}"},
        {R"({"styles": {"tag": {"is": "text", "font": "big"}}})", "\"font\", as Sheet.json sets it, must be a number"},
    };
    for (const auto& [sheet, reason] : cases) {
        writeResource("Sheet.json", sheet);
        const size_t before = reportedMissing().size();
        EXPECT_FALSE(load(R"({"use": ["Sheet.json"], "children": [{"is": "tag"}]})")) << sheet;
        EXPECT_THAT(reportedMissing().substr(before), AllOf(HasSubstr("Probe.json"), HasSubstr(reason)));
    }
    // The same bad font does no harm when the use overrides it, since only the value that wins is
    // checked.
    writeResource("Sheet.json", R"({"styles": {"tag": {"is": "text", "font": "big"}}})");
    EXPECT_TRUE(load(R"({"use": ["Sheet.json"], "children": [{"is": "tag", "font": 20}]})")) << reportedMissing();
}

TEST_F(LayoutTest, AMissingWidgetIsReportedAndHarmless) {
    const RefPtr<Widget> root = load(R"({"children": [{"name": "plain"}]})");
    // The widget exists but is a plain panel, not a text. Both this call and the one on an absent
    // path must be reported and do nothing.
    root->find<Text>("plain")->setText("goes nowhere");
    root->find<ListView>("absent/list")->removeAllItems();
    EXPECT_THAT(reportedMissing(), AllOf(HasSubstr("another kind"), HasSubstr("absent/list")));
}

TEST_F(LayoutTest, TextNeverLeavesItsBox) {
    // The three boxes share a width of 150. Two have fixed heights, and the height of 0 lets the
    // box grow with its text.
    const RefPtr<Widget> root = load(R"({"children": [{"is": "text", "name": "text{i}", "font": 30, "size": "{item}",
        "text": "Far too many words for so small a box", "each": [[150, 36], [150, 80], [150, 0]]}]})");
    for (const char* name : {"text1", "text2", "text3"}) {
        const Text* text = root->find<Text>(name);
        EXPECT_LE(text->getTextSize().width, 150) << name;
        EXPECT_LE(text->getTextSize().height, text->getContentSize().height) << name;
    }
    // At the full font size the text needs more than 80, so in both fixed boxes it fits only by
    // shrinking.
    EXPECT_GT(root->find("text3")->getContentSize().height, 80);
}
