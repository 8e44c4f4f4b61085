/*
 * Feeds markup to XRich and compares the elements it builds with a compact text form. The first
 * test replaces the content of one object again and again, so leftovers of an earlier case would
 * show up in the next; the second appends two armatures and watches how they are placed and
 * played.
 */
#include "News/XRich.h"

#include "engine/skeleton/Armature.h"
#include "tests/support/GameTest.h"
#include "tool/QelFormat.h"

using namespace engine;

namespace {

class XRichTest : public GameTest {
protected:
    // Writes a node as "[tag node]" and a text as "[tag rrggbb font size text]", so a single
    // string comparison covers order, tags and style.
    std::string elements() const {
        std::string all;
        for (const RichElement& element : rich->getElements()) {
            const Color color = element.color;
            all += element.node ? QelFormat("[%d node]", element.tag)
                                : QelFormat("[%d %02x%02x%02x %s %g %s]", element.tag, color.r, color.g, color.b,
                                            element.font.c_str(), element.fontSize, element.text.c_str());
        }
        return all;
    }

    XRich* rich = scene().add(XRich::create());
};

TEST_F(XRichTest, ReadsMarkupInPlaceOfWhatItHad) {
    // Plain text gets ffffff, Arial and 20, and a Text tag overrides these from the left:
    // "<Text,3,Round>" changes colour and font but keeps size 20. An unknown tag is dropped with
    // its content, while an opening tag that is never closed stays as text. Where usedUp is false,
    // reading stops there and the elements before that point remain.
    const struct {
        const char* markup;
        bool usedUp;
        const char* elements;
    } cases[] = {
        {"<Text,5,Arial,30>Hi</Text>", true, "[1 ff0000 Arial 30 Hi]"},
        {"<Text,3,Round>a</Text><Text,10>b</Text>c", true,
         "[1 60a3d9 Round 20 a][2 000000 Arial 20 b][3 ffffff Arial 20 c]"},
        {"abc<Image>tour_heart.png</Image><Json,click,EffectWait>click.json</Json>", true, "[1 node][2 node]"},
        {"1 > 0 <Text>", true, "[1 ffffff Arial 20 1 > 0 <Text>]"},
        {"a < b <Text>", true, "[1 ffffff Arial 20 a < b <Text>]"},
        {"<Text></Text>", true, "[1 ffffff Arial 20 ]"},
        {"<Bold>lost</Bold>kept", true, "[1 ffffff Arial 20 kept]"},
        {"<Text>lost<Image>tour_heart.png</Image>", true, "[1 ffffff Arial 20 ]"},
        {"<Text>a</Text><>b", false, "[1 ffffff Arial 20 a]"},
        {"<Json,click>click.json</Json>b", false, ""},
        {"<Json,other,EffectWait>click.json</Json>b", false, ""},
        {"<Json,gone,EffectWait>gone.json</Json>b", false, ""},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(rich->setString(expected.markup), expected.usedUp) << expected.markup;
        EXPECT_EQ(elements(), expected.elements) << expected.markup;
    }
    // The last case yields no elements, so the nodes of the earlier image and armature cases must
    // have been removed too.
    EXPECT_THAT(rich->getChildren(), testing::IsEmpty());
}

TEST_F(XRichTest, AnArmatureTakesRoomAndLoopsUnlessToldNotTo) {
    ASSERT_TRUE(rich->addString("<Json,click,EffectWait>click.json</Json>"));
    // Differs from the first markup only in the trailing -1,0, and after 3 s it has no current
    // animation while the first still plays.
    ASSERT_TRUE(rich->addString("<Json,click,EffectWait,-1,0>click.json</Json>"));
    const auto armature = [&](int tag) { return dynamic_cast<Armature*>(rich->getChildByTag(tag)); };
    EXPECT_GT(armature(2)->getPositionX(), armature(1)->getPositionX() + 40);
    wait(3);
    EXPECT_EQ(armature(1)->getSkeleton()->getCurrentAnimation(), "EffectWait");
    EXPECT_EQ(armature(2)->getSkeleton()->getCurrentAnimation(), "");
}

}  // namespace
