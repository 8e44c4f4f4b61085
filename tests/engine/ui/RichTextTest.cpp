/*
 * Checks where RichText breaks lines by adding a small mark after the text and reading where it
 * lands: its x is the width of the last line, and its y tells how many lines stand above. The
 * expected widths are measured by TextBlock at the same font size, so no glyph width is written
 * here. The second test checks that a node without a size follows its content as runs come and go.
 */
#include "engine/ui/RichText.h"

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kFontSize = 20;
constexpr float kLine = 24;

class RichTextTest : public EngineTest {
protected:
    static float widthOf(std::string_view text) {
        TextBlock block;
        block.layOut(text, kFontSize);
        return block.size().width;
    }
    static std::string times(int count, const std::string& text) { return count ? text + times(count - 1, text) : ""; }

    /// The box of a small node that follows the runs, counted from the top-left corner.
    static Rect markAfter(const std::vector<std::string>& runs, float width, float markHeight = kLine) {
        const auto rich = make<RichText>();
        rich->setSize({width, 300});
        for (const std::string& run : runs) rich->pushBackElement({.text = run, .fontSize = kFontSize});
        const auto mark = make<Widget>();
        mark->setSize({2, markHeight});
        rich->pushBackElement({.node = mark});
        const Rect box = mark->getBoundingBox();
        // Here y grows upwards, so the top is subtracted from the height of 300: a top at 276
        // becomes 24, which is one line down.
        return {box.x, 300 - box.top(), box.width, box.height};
    }
};

TEST_F(RichTextTest, WrapsBetweenWordsAndKeepsAWordOfTwoRunsTogether) {
    // Nine m's with room for four break into 4 + 4 + 1, so the last "m" stands under two lines.
    const struct {
        std::vector<std::string> runs;
        float width;
        std::string lastLine;
        int linesAbove;
    } cases[] = {
        {{"up we ", "go"}, 500, "up we go", 0},
        {{"up we climb"}, widthOf("up we cli"), "climb", 1},
        {{"up we go", "!!!"}, widthOf("up we go!"), "go!!!", 1},
        {{times(9, "m")}, widthOf("mmmm") + 1, "m", 2},
        {{"a " + times(4, "跳")}, widthOf("a 跳跳跳") + 1, "跳", 1},
    };
    for (const auto& [runs, width, lastLine, linesAbove] : cases) {
        const Rect mark = markAfter(runs, width);
        EXPECT_NEAR(mark.x, widthOf(lastLine), 0.01) << runs[0];
        EXPECT_NEAR(mark.y, kLine * static_cast<float>(linesAbove), 0.01) << runs[0];
    }
    EXPECT_NEAR(markAfter({"up"}, 500, 4).y, (kLine - 4) / 2, 0.01) << "centred in its line";
}

TEST_F(RichTextTest, WithoutASizeItFitsItsContent) {
    const auto rich = make<RichText>();
    rich->pushBackElement({.tag = 1, .text = "up we ", .fontSize = kFontSize});
    rich->pushBackElement({.tag = 2, .text = "go", .fontSize = kFontSize});
    EXPECT_NEAR(rich->getContentSize().width, widthOf("up we go"), 0.01);
    // The argument is a tag: as an index, 1 would have removed "go".
    rich->removeElement(1);
    EXPECT_NEAR(rich->getContentSize().width, widthOf("go"), 0.01);
}

}  // namespace
