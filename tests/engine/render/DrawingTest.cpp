/*
 * Checks pictures, clipping, sprite sheets, particles and text, largely by drawing them and
 * reading pixels back. The fixture paints a two-coloured picture and saves a shot of it as
 * flag.png, so the colour of a pixel tells which part of the picture landed there. The tests then
 * write small plists that refer to this picture and load them by name. Damaged input has to leave
 * harmless objects behind and a report, which the tests read back as text.
 */
#include "engine/core/Plist.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

std::string plist(const std::string& entries) {
    return "<plist><dict>" + entries + "</dict></plist>";
}

std::string entry(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

class DrawingTest : public EngineTest {
protected:
    /// "flag.png", of the window's size: red above, blue below.
    DrawingTest() {
        // The red layer fills the 640 by 960 window. The blue one comes later, so it is drawn over
        // the red, but it covers only the lower 480.
        scene().addChild(ColorLayer::create(kRed));
        scene().add(ColorLayer::create(kBlue))->setContentSize({640, 480});
        // The shot needs a drawn frame, so the drawing comes first. The fresh scene entered
        // afterwards keeps both layers out of the tests.
        draw();
        director().getWindow()->saveShot(writeResource("flag.png", ""));
        enter(Scene::create());
    }

    void writeSheet(const std::string& place) {
        writeResource("flags.plist", plist(entry("texture", "flag.png") + "<key>frames</key><dict>" +
                                           entry("top", place) + "</dict>"));
    }
};

TEST_F(DrawingTest, PicturesStandUprightAndTextureRectanglesCountFromTheTop) {
    Sprite* flag = scene().add(Sprite::create("flag.png"));
    flag->setPosition(320, 480);
    EXPECT_EQ(pixelAt({320, 900}), kRed);
    EXPECT_EQ(pixelAt({320, 60}), kBlue);
    // The top left 100 by 100 of the picture is red. Counted from the bottom, the same rectangle
    // would be blue.
    flag->setTextureRect({0, 0, 100, 100});
    EXPECT_EQ(pixelAt({320, 480}), kRed);
}

TEST_F(DrawingTest, ClippingCutsChildren) {
    scene().addChild(ColorLayer::create(kBlue));
    Node* frame = scene().add(Node::create());
    frame->setContentSize({100, 100});
    frame->setClipsChildren(true);
    // The layer is larger than its frame and would reach (50, 150), so blue at that point shows
    // that the clip cut it.
    frame->addChild(ColorLayer::create(kRed));
    EXPECT_EQ(pixelAt({50, 50}), kRed);
    EXPECT_EQ(pixelAt({50, 150}), kBlue);
}

TEST_F(DrawingTest, SpritesOfOneSheetAreOneDrawCallAndOutliveThePurge) {
    writeSheet("0 0 8 8");
    ASSERT_TRUE(Picture::addSheet("flags.plist"));
    // With the file gone and unused textures purged, the sprites below can be red only if the
    // sheet keeps its texture alive.
    std::filesystem::remove(Files::find("flag.png"));
    Texture::purgeUnused();
    // The x position wraps at 640, so sprites 320, 960 and 1600 are centred on the pixel read
    // below.
    for (int i = 0; i < 2000; ++i) {
        Sprite* sprite = scene().add(Sprite::createFromFrame("top"));
        sprite->setPosition(static_cast<float>(i % 640), 100);
        sprite->setRotation(static_cast<float>(i));
    }
    EXPECT_EQ(pixelAt({320, 100}), kRed);
    EXPECT_EQ(director().getWindow()->renderer().drawCalls(), 1);
}

TEST_F(DrawingTest, MissingAndDamagedFilesAreNamedAndGiveEmptyNodes) {
    writeResource("cut.png", Files::read("flag.png")->substr(0, 100));
    writeResource("cut.plist", "<plist><dict><key>pic");
    // The frame is 9999 high and the picture only 960, so the whole sheet has to be refused.
    writeSheet("0 0 8 9999");
    EXPECT_EQ(scene().add(Sprite::create("absent.png"))->getContentSize(), Size{});
    EXPECT_EQ(scene().add(Sprite::create("cut.png"))->getContentSize(), Size{});
    // flag.png exists as a picture but is no frame of a loaded sheet, so looking it up as a frame
    // fails.
    EXPECT_EQ(scene().add(Sprite::createFromFrame("flag.png"))->getContentSize(), Size{});
    EXPECT_FALSE(Picture::addSheet("flags.plist"));
    EXPECT_FALSE(Picture::addSheet("cut.plist"));
    scene().addChild(Particles::create("cut.plist"));
    // 3e38 fits into a float, but life plus its spread comes to 6e38, beyond the largest float of
    // about 3.4e38. No report is expected for this file; it only has to survive the step and the
    // drawing.
    writeResource("vast.plist",
                  plist(entry("picture", "flag.png") + entry("life", "3e38") + entry("lifeSpread", "3e38")));
    scene().addChild(Particles::create("vast.plist"));
    for (const char* area : {"areaX", "areaWidth"}) {
        writeResource(std::string(area) + ".plist", plist(entry("picture", "flag.png") + entry(area, "-1")));
        scene().addChild(Particles::create(std::string(area) + ".plist"));
    }
    step();
    draw();
    for (const char* name :
         {"absent.png", "cut.png", "flag.png", "flags.plist", "cut.plist", "areaX.plist", "areaWidth.plist"})
        EXPECT_THAT(reportedMissing(), HasSubstr(name));
}

TEST_F(DrawingTest, AKeyWithoutAValueDamagesThePlist) {
    const std::string picture = entry("picture", "flag.png");
    // The key loses its value to a following key, to the end of the dict, to loose text, and
    // inside a nested dict.
    for (const std::string& dict :
         {"<key>life</key>" + picture, picture + "<key>life</key>", "<key>life</key>stray" + picture,
          "<key>frames</key><dict><key>life</key></dict>" + picture}) {
        writeResource("gap.plist", plist(dict));
        EXPECT_FALSE(Plist::load("particle system", "gap.plist")) << dict;
    }
    EXPECT_THAT(reportedMissing(), HasSubstr("\"gap.plist\" cannot be used: key life has no value"));
    writeResource("flags.plist", plist(picture + "<key>on</key><true/>"));
    EXPECT_EQ(Plist::load("particle system", "flags.plist")->text("on"), "true");
}

TEST_F(DrawingTest, AnEmitterRunsForItsDurationAndItsParticlesForTheirLife) {
    writeResource("puff.plist", plist(entry("picture", "flag.png") + entry("duration", "1") + entry("rate", "10") +
                                      entry("burst", "5") + entry("life", "2")));
    const RefPtr<Particles> puff = scene().add(Particles::create("puff.plist"));
    wait(1.5f);
    // One second at a rate of 10 gives 10 particles, and the burst adds 5. None has reached its
    // life of 2 seconds after 1.5.
    EXPECT_NEAR(puff->countParticles(), 15, 1);
    // The last particle is born at about 1 second and gone at about 3, before the 3.5 reached
    // here.
    wait(2);
    EXPECT_EQ(puff->countParticles(), 0);
}

TEST_F(DrawingTest, TextWrapsBetweenWordsAndShrinksIntoItsBox) {
    TextBlock word, block;
    word.layOut("climbing", 30);
    // One and a half words of width hold one word a line, hence three lines. The block is as wide
    // as the bare word, so the spaces at the breaks don't count.
    block.layOut("climbing climbing climbing", 30, word.size().width * 1.5f);
    EXPECT_NEAR(block.size().width, word.size().width, 0.01);
    EXPECT_FLOAT_EQ(block.size().height, word.size().height * 3);

    block.fit("climbing climbing climbing", 30, {100, 50});
    EXPECT_LT(block.fontSize(), 30);
    EXPECT_LE(block.size().width, 100);
}

TEST_F(DrawingTest, ChineseComesFromTheFallbackFont) {
    scene().addChild(ColorLayer::create(kBlue));
    // The strokes of this character cross in its middle, so the pixel at the label's centre must
    // be red. The character is as wide as the font size.
    Label* label = scene().add(Label::create("十", TextStyle{.size = 200, .color = kRed}));
    label->setPosition(320, 480);
    EXPECT_NEAR(label->getContentSize().width, 200, 2);
    EXPECT_EQ(pixelAt({320, 480}), kRed);
}

TEST(Utf8Test, CountsCharactersOfEveryLengthAndPassesDamagedBytesAlone) {
    // These characters take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(utf8::countCharacters("aé十😀"), 4u);
    EXPECT_EQ(utf8::prefix("aé十😀", 3), "aé十");
    // A stray continuation byte, a lead byte without its followers, a plain z and a four-byte
    // sequence cut after two bytes: each of the five bytes counts as one character.
    EXPECT_EQ(utf8::countCharacters("\x80\xE5z\xF0\x9F"), 5u);
}

}  // namespace
