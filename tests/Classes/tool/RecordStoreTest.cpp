/*
 * Checks records of text values by key, stores that hold such records by id, and stores of stores,
 * together with the text forms they are read from and written to. A store is filled from a line
 * script with analysis() or from a packet body with setBuffer(), and is then mostly compared
 * through written(). RecordReaders sends the log and the message boxes to two strings, which lets
 * a test tell an error shown in a box from one that is only logged. The tests under plain Record
 * run without that redirection.
 */
#include <gtest/gtest.h>

#include "tool/Tool.h"
#include "tool/cDecompose.h"
#include "tool/sLevelManage.h"

using namespace std::string_literals;

namespace {

// The buffer ends with a zero byte, which is cut off here: "[p=x,1]\0" gives "[p=x,1]". An empty
// buffer has no last byte to cut, so it is handled first.
std::string written(const LevelManage& store, BUFFERTYPE type = BUFFERTYPE::kBracket) {
    const auto bytes = store.getBuffer(0, type);
    return bytes.empty() ? "(nothing)" : std::string(bytes.begin(), bytes.end() - 1);
}

/// Joins lines as a script file has them.
std::string script(std::initializer_list<std::string> lines) {
    std::string text;
    // The line break goes before each line once there is text, so a last empty line still counts:
    // "[a]", "[end]", "" ends in a line break and has a third line.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

class RecordReaders : public testing::Test {
protected:
    // setEnvironment() gives back the environment it replaces, which the destructor restores for
    // the tests that follow. The log and the boxes are cleared here because they are static and
    // outlive each test.
    RecordReaders()
        : m_before(tool::setEnvironment({.resolvePath = [](const std::string& path, bool) { return path; },
                                         .log = [](const std::string& line) { logged += line; },
                                         .showMessageBox = [](const std::string& text) { boxes += text; }})) {
        logged.clear();
        boxes.clear();
    }
    ~RecordReaders() override { tool::setEnvironment(m_before); }

    // Static because the functions given to the environment capture nothing and could not reach a
    // member of the fixture.
    static inline std::string logged;
    static inline std::string boxes;

private:
    tool::Environment m_before;
};

// Values are kept as text: 2.25f becomes "2.250000". The second insert() is refused, and changing
// the value to an empty text reports success but leaves it alone. Adding -5 starts from the
// integer reading 2 and stores "-3". All this must come out the same with and without scrambling.
TEST(Record, KeepsTheFirstValueAndReadsItInEveryType) {
    for (const bool scrambled : {false, true}) {
        Levels record(scrambled);
        EXPECT_EQ(record.getIntValue("x"), Levels::kMissing);
        EXPECT_FALSE(record.changeIntValue("x", 1));

        EXPECT_TRUE(record.insert("x", 2.25f));
        EXPECT_FALSE(record.insert("x", 7));
        EXPECT_TRUE(record.changeStrValue("x", ""));
        EXPECT_EQ(record.getStrValue("x"), "2.250000");
        EXPECT_EQ(record.getFloatValue("x"), 2.25f);
        EXPECT_TRUE(record.addIntValue("x", -5));
        EXPECT_EQ(record.getStrValue("x"), "-3");

        // An empty value exists as a key but reads as missing in number form, so nothing can be
        // added to it.
        record.insert("empty", "");
        EXPECT_EQ(record.getFloatValue("empty"), Levels::kMissing);
        EXPECT_FALSE(record.addIntValue("empty", 1));
    }
}

TEST(Record, CopyingStopsAtAKeyThatTheTargetHas) {
    Levels source;
    Levels target;
    EXPECT_FALSE(source.copy_Level(&target));
    source.setBuffer("a,1,b,2", BUFFERTYPE::kBracket);
    target.insert("b", 9);
    // The copy is not undone when it stops: "a" has already gone over when "b" is refused, and the
    // target keeps its own 9.
    EXPECT_FALSE(source.copy_Level(&target));
    EXPECT_EQ(target.toPairs(), "a,1,b,9");
}

TEST(Record, ARefusedRecordStaysWithTheCaller) {
    LevelManage store;
    store.add("p");
    auto second = std::make_unique<Levels>();
    // std::move only offers the pointer. A refused insert() must not take it, so that the caller
    // still owns the record.
    EXPECT_FALSE(store.insert("p", std::move(second)));
    EXPECT_NE(second, nullptr);
}

TEST(Record, DecomposesATextIntoNumberedPieces) {
    cDecompose pieces;
    pieces.decomposeToLevel("w,x,y,z", ',', 1);
    // The four pieces from before must go first, or piece 4 would still read "z". Pieces count
    // from 1, and the empty second one reads as missing.
    ASSERT_TRUE(pieces.decomposeToLevel("a,,30", ',', 1));
    EXPECT_EQ(pieces.getStrDecompose(1), "a");
    EXPECT_EQ(pieces.getDecompose(2), Levels::kMissing);
    EXPECT_EQ(pieces.getDecompose(3), 30);
    EXPECT_EQ(pieces.getStrDecompose(4), "");
}

// Spaces vanish from a key, so "my key" becomes "mykey". A value loses only its leading spaces and
// ends at the semicolon or at a second equals sign, so "1=2" gives 1. A new id closes the record
// before it even without [end], and nothing after [OVER] is read.
TEST_F(RecordReaders, ReadALineScript) {
    LevelManage store;
    EXPECT_TRUE(store.analysis(script({"// note", "[a]", "my key=  hello world ;", "; note", "n = 1=2;", "[b]", "x = ;",
                                       "[end]", "[OVER]", "[a] is not read"})));
    EXPECT_EQ(written(store), "[a=mykey,hello world ,n,1][b=x,]");
}

TEST_F(RecordReaders, NameTheLineOfAScriptError) {
    const std::pair<std::string, std::string> cases[] = {
        {"[end]", " script Line:1 not find begin text , you it directly [end] ,it's error, please check"},
        {script({"// note", "x = 1;"}), " script Line:2  not find begin text tag ,is [] , please check"},
        {script({"[a]", "x = 1;", "x = 2;"}),
         " script Line:3  A configuration file appear 2 begin text tag ,is [x] , please check"},
        {script({"[a]", "[end]", ""}), " script Line:3 find 2 begin text , Must be [end] , please check"},
        {script({"[a]", "[end]", "[a]"}), " script Line:3 find begin text appear same Id  ,is [a] , please check"},
    };
    for (const auto& [text, error] : cases) {
        // The boxes are gathered by appending, so the error of the case before has to go.
        boxes.clear();
        EXPECT_FALSE(LevelManage().analysis(text));
        EXPECT_EQ(boxes, error);
    }
}

TEST_F(RecordReaders, ReadBackBothWrittenFormsWithTheirEmptyValues) {
    LevelManage store;
    store.add("p")->setBuffer("a,,b,two words,c,", BUFFERTYPE::kBracket);
    store.add("q")->insert("n", -4);
    EXPECT_EQ(written(store), "[p=a,,b,two words,c,][q=n,-4]");
    // The comma follows each entry but the last at both levels, and numbers are quoted like texts.
    EXPECT_EQ(written(store, BUFFERTYPE::kQuoted), script({"{", R"("p":{)", R"("a":"",)", R"("b":"two words",)",
                                                           R"("c":"")", "},", R"("q":{)", R"("n":"-4")", "}", "}"}));
    for (const BUFFERTYPE type : {BUFFERTYPE::kBracket, BUFFERTYPE::kQuoted}) {
        LevelManage copy;
        copy.add("stale")->insert("x", 1);
        // With true the old contents go first, so "stale" must not survive. Reading stops at the
        // zero byte, so the garbage behind it does no harm.
        EXPECT_TRUE(copy.setBuffer(written(store, type) + "\0garbage"s, true, type));
        EXPECT_EQ(written(copy), written(store));
    }
}

// The 12 bytes for the header are zero and come before the text, which keeps its closing zero
// byte. A record without values is left out of the bracket form, but the same store gives nothing
// at all in the quoted form.
TEST(Record, TheBufferLeavesRoomForAHeader) {
    LevelManage store;
    EXPECT_EQ(written(store), "(nothing)");
    store.add("p")->setBuffer("x,1,y,2", BUFFERTYPE::kBracket);
    store.add("never filled");
    const auto bytes = store.getBuffer(12, BUFFERTYPE::kBracket);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string(12, '\0') + "[p=x,1,y,2]\0"s);
    EXPECT_EQ(written(store, BUFFERTYPE::kQuoted), "(nothing)");
}

TEST_F(RecordReaders, RefuseBrokenPacketBodiesWithoutAMessageBox) {
    // In order: a key without a value, an id twice, a key twice, no closing bracket, text before
    // the first record, and text after the last.
    for (const char* text : {"[p=x,1,y]", "[p=x,1][p=y,2]", "[p=x,1,x,2]", "[p=x,1", "x[p=x,1]", "[p=x,1]]"}) {
        EXPECT_FALSE(LevelManage().setBuffer(text, true, BUFFERTYPE::kBracket)) << text;
    }
    // The colon inside the value breaks the quoted form on the third line. setBuffer() only logs
    // this, while ToLevel() shows a box for the same text.
    const std::string clockValue = script({"{", R"("p":{)", R"("at":"12:30")", "}", "}"});
    EXPECT_FALSE(LevelManage().setBuffer(clockValue, true, BUFFERTYPE::kQuoted));
    EXPECT_NE(logged.find("script Line:3"), std::string::npos);
    EXPECT_EQ(boxes, "");

    EXPECT_FALSE(LevelManage().ToLevel(clockValue));
    EXPECT_NE(boxes, "");
}

TEST(Record, ReadsStoresOfStores) {
    sLevelManage stores;
    ASSERT_TRUE(stores.setBuffer("[^one=[p=x,1][q=y,2]^][^two=[p=z,3]^]", true));
    EXPECT_EQ(written(*stores.getLevelManage("one")), "[p=x,1][q=y,2]");
    EXPECT_EQ(written(*stores.getLevelManage("two")), "[p=z,3]");
    // The entry itself is well formed, but with false the stores read above stay, and "one" is
    // already among them.
    EXPECT_FALSE(stores.setBuffer("[^one=[p=x,1]^]", false));
    EXPECT_FALSE(stores.setBuffer("[^]", true));
}

}  // namespace
