/*
 * Checks the helpers for text and bytes: formatting with a size limit, cutting and splitting,
 * reading pieces from memory, scrambling, and files. Each test sets fixed input against exact
 * results, many of them edge cases such as empty text, zero bytes or a missing end mark. The tests
 * share no state.
 */
#include <gmock/gmock.h>

#include <climits>

#include "tool/QelFormat.h"
#include "tool/QelToolsEncrypt.h"
#include "tool/Strings.h"
#include "tool/XFile.h"
#include "tool/XMemFile.h"
#include "tools/play/TemporaryFolder.h"

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// The reader works on the parameter's own buffer, which outlives it. The loop ends when no further
// piece can be read.
std::vector<std::string> piecesOf(std::string text, char delimiter) {
    XMemFile reader;
    reader.OpenMemFile(text.data(), static_cast<int>(text.size()), false);
    std::vector<std::string> pieces;
    for (std::string piece; reader.MemReadString(piece, false, delimiter);) pieces.push_back(piece);
    return pieces;
}

TEST(Format, CutsVeryLongOutput) {
    EXPECT_EQ(QelFormat("%s%d", "n", 7), "n7");
    EXPECT_EQ(QelFormat("%200000d", 7).size(), 102'399u);
}

// Numbers are used up in order, and 2.5 under %d gives 2. Anything else stays as written and uses
// up no number: %s, %n, a huge width, a star, or a %d with no number left. "%%" becomes a plain
// percent sign first, so "%%d" does not count as a place for a number.
TEST(Format, ATableTextGetsOnlyItsNumbersFilled) {
    const std::pair<const char*, const char*> cases[] = {
        {"%d and %d", "7 and 2"}, {"+%02d%% for %.1f s", "+07% for 2.5 s"}, {"%s %n %ld", "%s %n 7"},
        {"%d %d %d", "7 2 %d"},   {"10% faster, %d%", "10% faster, 7%"},    {"%999999999d %*d", "%999999999d %*d"},
        {"%%d %d", "%d 7"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(fillNumbers(pattern, {7, 2.5}), text);
}

TEST(Strings, CutPieces) {
    EXPECT_EQ(tool::mid("abcdef", 2, 3), "cde");
    // A length of 0 means up to the end.
    EXPECT_EQ(tool::mid("abcdef", 2, 0), "cdef");
    EXPECT_EQ(tool::mid("abc", 5, 1), "");
    EXPECT_EQ(tool::mid("a[bc]d", '[', ']', false), "[bc");
    // The first "]" stands before the "[", so the result is empty and not the "c" of the later
    // pair.
    EXPECT_EQ(tool::mid("a]b[c]", '[', ']', true), "");
    EXPECT_EQ(tool::mid("\":x", "\"", "\":", true), "");
    EXPECT_EQ(tool::mid("a<<b", "<<", nullptr, true), "b");
    EXPECT_THAT(tool::split("a::::b::", "::"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(tool::split("", ","), ElementsAre(""));
    // An empty text is one empty piece, but an empty delimiter gives no pieces at all.
    EXPECT_THAT(tool::split("a", ""), ElementsAre());
}

TEST(MemoryReader, StopsAtAZeroByteOrTheEnd) {
    // With '\r' the line feed after it is swallowed too and tabs stay. With '\n' both tabs and
    // carriage returns are dropped.
    EXPECT_THAT(piecesOf("a\t\r\nb", '\r'), ElementsAre("a\t", "b"));
    EXPECT_THAT(piecesOf("\ta\r\nb", '\n'), ElementsAre("a", "b"));
    EXPECT_THAT(piecesOf("x\r\n", '\r'), ElementsAre("x", ""));
    EXPECT_THAT(piecesOf("x\0\r\ny"s, '\r'), ElementsAre("x"));
}

// Save files and the PvP server depend on these very bytes. They were worked out by hand.
TEST(Scrambler, GivesTheAgreedBytes) {
    QelToolsEncrypt scrambler;
    scrambler.SetNewEncryptKey(0x123, 0x100);
    unsigned char bytes[] = {0x00, 0xff, 0x41};
    ASSERT_TRUE(scrambler.EncryptUp(bytes, bytes, 3));
    EXPECT_THAT(bytes, ElementsAre(0x31, 0xed, 0x82));
    EXPECT_FALSE(scrambler.EncryptUp(bytes, bytes, 0));
}

TEST(Scrambler, UndoesItselfEvenWhenTheStateWraps) {
    const tool::EncryptData key{INT_MIN, INT_MAX};
    const std::string clear = "high \xff\xfe and zero \0 bytes"s;
    std::string bytes = clear;
    tool::aEncryptChar(bytes.data(), static_cast<int>(bytes.size()), &key);
    // Without this check, a scrambler that does nothing would pass.
    EXPECT_NE(bytes, clear);
    tool::aDecryptChar(bytes.data(), static_cast<int>(bytes.size()), &key);
    EXPECT_EQ(bytes, clear);
}

TEST(File, MeasuringLeavesItAtItsEndFromWhereAReadStartsOver) {
    const play::TemporaryFolder folder;
    const std::string path = folder.write("letters", "abc");
    XFile file;
    EXPECT_FALSE(file.Open(path, 3));
    ASSERT_TRUE(file.Open(path, XFile::kAppend) && file.Write("de", 2) == 2);
    ASSERT_TRUE(file.Open(path, XFile::kRead));
    // Measuring moves to the end, and the next Read() starts over from there: it takes "ab", which
    // leaves the position at 2. The last Read() asks for five bytes and gets the three that are
    // left.
    EXPECT_EQ(file.GetFileLenght(), 5);

    char letters[8] = {};
    EXPECT_EQ(file.Read(letters, 2), 2u);
    EXPECT_EQ(file.GetFileLenght(), 2) << "past the start it is the position";
    EXPECT_EQ(file.Read(letters + 2, 5), 3u);
    EXPECT_TRUE(file.FEOF());
    EXPECT_EQ(tool::mid2(letters, 1, 0), "bcde");
}

}  // namespace
