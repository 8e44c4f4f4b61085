/*
 * Plays scripted message panels through cNewMessage and checks what is on screen and which presses
 * reach the callback. A test either opens the ready-made MenuTour or writes its own step script
 * and panel table, then calls open() to build the panel and RePlay() to show the current step.
 * From there press() drives the panel, while seen() boils the screen down to the words shown,
 * "veil" or "nothing". Opening alone shows nothing, so RePlay() has to follow it.
 */
#include "News/DBConfig.h"
#include "News/PanelParts.h"
#include "News/cNewMessage.h"
#include "engine/ui/Layout.h"
#include "tests/Classes/News/ScriptText.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class ScriptedPanelTest : public GameTest {
protected:
    // The definitions below name their parent by Tag=900, so the container must carry that tag; a
    // definition with Tag=1 fails to open.
    ScriptedPanelTest() { scene().addChild(container, 1, 900); }

    // Each callback appends argument 1 and a space to pressed, then answers with agrees, so
    // clearing that flag beforehand turns the next answer into a refusal.
    bool open(const std::string& name) {
        return message->Initialize(name, windowSize(), [this](Node*, const cDecompose& arguments) {
            pressed += arguments.getStrDecompose(1) + " ";
            return agrees;
        });
    }
    /// Defines the panels "Panel1", "Panel2"...
    void define(const std::vector<std::string>& panels) {
        writeResource("NewMessageManger.txt", scriptText("Panel", panels));
        ASSERT_TRUE(DBConfig::getInstance()->LoadAutoSpript("res/DBConfigAuto.txt", false));
    }
    // Opening twice leaves two children in the container, so the newest panel is the last one.
    // Needs at least one opened panel.
    Node* root() const { return container->getChildren().back(); }
    /// The words of the message, or what is seen in its place.
    std::string seen() const {
        // A hidden root does not mean an empty screen: a step without words still shows the hand,
        // and that counts as a veil.
        if (!root()->isShown()) return message->getHand()->isShown() ? "veil" : "nothing";
        std::string words;
        for (const auto& element : dynamic_cast<XRich&>(*panel::textArea(root())->getChildren().back()).getElements()) {
            words += element.text;
        }
        return words;
    }
    void press(Node* node) {
        tap(node);
        wait(0.3f);
    }

    RefPtr<Node> container = Node::create();
    RefPtr<cNewMessage> message = make<cNewMessage>(&scene());
    std::string pressed;
    bool agrees = true;
};

TEST_F(ScriptedPanelTest, TheMenuTourPlaysToItsEnd) {
    Widget* menu = scene().add(Layout::load("MainLayer.json"));
    Widget* heart = menu->find("m_attributeHPImg");
    Widget* play = menu->find("m_endlessModeBtn");
    ASSERT_TRUE(open("MenuTour"));
    EXPECT_EQ(seen(), "nothing");

    ASSERT_TRUE(message->RePlay());
    EXPECT_THAT(seen(), HasSubstr("Welcome"));
    shot("tour-1");
    press(heart);
    EXPECT_THAT(seen(), HasSubstr("drains your HP"));
    shot("tour-2");
    press(play);
    press(play);
    EXPECT_EQ(seen(), "veil");
    shot("tour-3");
    press(heart);
    EXPECT_THAT(seen(), HasSubstr("click Play"));
    shot("tour-4");
    press(heart);
    shot("tour-5");
    press(play);

    EXPECT_EQ(seen(), "nothing");
    // Six presses leave only two entries, so a press that merely moves the messages along, or that
    // the step does not accept, must not reach the callback.
    EXPECT_EQ(pressed, "m_attributeHPImg m_endlessModeBtn ");
    EXPECT_FALSE(message->RePlay());
    EXPECT_EQ(reportedMissing() + messageBoxes(), "");
}

TEST_F(ScriptedPanelTest, StepsWithoutMessagesEmptyTextsAndARefusal) {
    const std::string hole = "Pause=false path=tour_hole_tile.png Fun=OnTouch()";
    writeResource("steps.txt", scriptText("Novice", {hole, hole + " Msg1=1 Msg2=999", hole + " Msg1=2"}));
    define({"JsonNamePath=NewMessageLayer.json Tag=900 NamePath=steps.txt"});
    ASSERT_TRUE(open("Panel1"));
    ASSERT_TRUE(message->RePlay());
    EXPECT_EQ(seen(), "veil");
    press(message->getHand());
    press(root());
    EXPECT_THAT(seen(), HasSubstr("Welcome"));
    press(root());
    // A refusal hides the panel but does not use up the step, so the RePlay() below brings
    // "Welcome" back instead of going on.
    agrees = false;
    press(message->getHand());
    EXPECT_EQ(seen(), "nothing");
    message->RePlay();
    EXPECT_THAT(seen(), HasSubstr("Welcome")) << "still the same step";
}

TEST_F(ScriptedPanelTest, APanelOpenedByTheCallbackStartsAtItsFirstStep) {
    writeResource("steps.txt", scriptText("Novice", {"Pause=false path=tour_hole_tile.png Fun=OnTouch()"}));
    define({"JsonNamePath=NewMessageLayer.json Tag=900 NamePath=steps.txt"});
    // Replaces the panel from inside its own callback. A true answer normally moves on to the next
    // step, but here it must not push the freshly opened tour past its first one.
    const auto openTour = [this](Node*, const cDecompose&) {
        define({"JsonNamePath=NewMessageLayer.json Tag=900 NamePath=MenuTour.txt"});
        return open("Panel1") && message->RePlay();
    };
    ASSERT_TRUE(message->Initialize("Panel1", windowSize(), openTour));
    message->RePlay();
    press(message->getHand());
    EXPECT_THAT(seen(), HasSubstr("Welcome"));
}

TEST_F(ScriptedPanelTest, ABadDefinitionLeavesThePresentPanel) {
    writeResource("empty.txt", "[OVER]");
    writeResource("bare.json", "{}");
    writeResource("nohint.json", R"({"children": [{"is": "box", "tag": 7, "children": [{"is": "text", "tag": 1}]}]})");
    const std::string layout = "JsonNamePath=NewMessageLayer.json ";
    const std::string rest = "Tag=900 NamePath=MenuTour.txt";
    // Each row pairs a definition with whether opening it raises a message box. All of them must
    // fail, with or without a box, and leave the tour on screen.
    const std::pair<std::string, bool> cases[] = {
        {rest, false},
        {"JsonNamePath=gone.json " + rest, true},
        {"JsonNamePath=bare.json " + rest, true},
        {"JsonNamePath=nohint.json " + rest, false},
        {layout + "Tag=1 NamePath=MenuTour.txt", false},
        {layout + "Tag=900 NamePath=gone.txt", true},
        {layout + "Tag=900 NamePath=empty.txt", false},
    };
    EXPECT_FALSE(message->RePlay());
    EXPECT_FALSE(message->TextCallFun());
    ASSERT_TRUE(open("MenuTour"));
    ASSERT_TRUE(open("MenuTour"));
    EXPECT_EQ(container->getChildren().size(), 2u);
    message->RePlay();
    EXPECT_FALSE(open("Unknown"));
    EXPECT_EQ(messageBoxes(), "message box: format\n");

    for (const auto& [definition, showsBox] : cases) {
        define({definition});
        // Taken after define() and before open(), so that only a box raised by the opening itself
        // makes the two texts differ.
        const std::string boxes = messageBoxes();
        EXPECT_FALSE(open("Panel1")) << definition;
        EXPECT_EQ(messageBoxes() != boxes, showsBox) << definition;
        EXPECT_THAT(seen(), HasSubstr("Welcome")) << definition;
    }
}

TEST_F(ScriptedPanelTest, TheHintBlinksUntilThePanelIsGone) {
    ASSERT_TRUE(open("MenuTour"));
    message->RePlay();
    ASSERT_TRUE(message->TextCallFun());
    Node* hint = panel::hint(root());
    wait(3);
    EXPECT_LT(hint->getOpacity(), 10);
    wait(1);
    EXPECT_GT(hint->getOpacity(), 245);
    // The panel's nodes outlive the message that built them, so root() still finds one to press.
    // By then the blinking must have stopped.
    message.reset();
    press(root());
    EXPECT_EQ(hint->countRunningActions(), 0);
}

}  // namespace
