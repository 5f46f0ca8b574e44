// Control lines: what each line asks for, and what is refused.

#include "platform/qvfb/QvfbControl.h"

#include <gtest/gtest.h>

namespace qvfb {
namespace {

TEST(ControlLine, Accepted)
{
    // Fields that a command does not use are expected to be zero or empty. That includes the
    // buttons of a tap, whose press and release are left to the code that handles kTap.
    struct {
        const char* line;
        EControl kind;
        int32_t x, y;
        uint32_t buttons, code;
        const char* path;
    } const cases[] = {
        {"", EControl::kNone, 0, 0, 0, 0, ""},
        {"   ", EControl::kNone, 0, 0, 0, 0, ""},
        {"down 10 20", EControl::kMouse, 10, 20, kButtonLeft, 0, ""},
        {"move -4 7", EControl::kMouse, -4, 7, kButtonLeft, 0, ""},
        {"up 3 4", EControl::kMouse, 3, 4, 0, 0, ""},
        {"  tap\t799  459 ", EControl::kTap, 799, 459, 0, 0, ""},
        {"buttons 1 2 6", EControl::kMouse, 1, 2, kButtonRight | kButtonMiddle, 0, ""},
        {"buttons 1 2 0", EControl::kMouse, 1, 2, 0, 0, ""},
        {"down -2147483648 2147483647", EControl::kMouse, INT32_MIN, INT32_MAX, kButtonLeft, 0, ""},
        {"keydown 30", EControl::kKeyDown, 0, 0, 0, 30, ""},
        {"keyup 255", EControl::kKeyUp, 0, 0, 0, 255, ""},
        {"key 1", EControl::kKey, 0, 0, 0, 1, ""},
        {"dump /tmp/a b.png", EControl::kDump, 0, 0, 0, 0, "/tmp/a b.png"},
        {"dump   shot.png  ", EControl::kDump, 0, 0, 0, 0, "shot.png"},
        {"quit", EControl::kQuit, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SControl out;
        std::string error;
        // A refused line ends the test here, since the fields of out would say nothing about it.
        ASSERT_EQ(ParseControlLine(c.line, &out, &error), 0) << c.line << ": " << error;
        EXPECT_EQ(out.kind, c.kind) << c.line;
        EXPECT_EQ(out.mouse.x, c.x) << c.line;
        EXPECT_EQ(out.mouse.y, c.y) << c.line;
        EXPECT_EQ(out.mouse.buttons, c.buttons) << c.line;
        EXPECT_EQ(out.code, c.code) << c.line;
        EXPECT_EQ(out.path, c.path) << c.line;
    }
}

// Commands are case-sensitive and take an exact number of arguments. Numbers are plain decimal,
// without plus sign, fraction or 0x. 2147483648 is one past the int32 range, masks stop at 7, and
// key codes run from 1 to 255.
TEST(ControlLine, Refused)
{
    struct {
        const char* line;
        const char* error;
    } const cases[] = {
        {"tap 1", "usage: tap X Y"},
        {"tap 1 2 3", "usage: tap X Y"},
        {"down x 2", "bad coordinates"},
        {"move 1 2.5", "bad coordinates"},
        {"up 2147483648 0", "bad coordinates"},
        {"tap +1 2", "bad coordinates"},
        {"buttons 1 2", "usage: buttons X Y MASK"},
        {"buttons 1 2 8", "bad button mask"},
        {"buttons 1 2 -1", "bad button mask"},
        {"key", "usage: key CODE"},
        {"keydown 0", "bad key code"},
        {"keyup 256", "bad key code"},
        {"key 0x1e", "bad key code"},
        {"dump", "usage: dump PATH"},
        {"quit now", "usage: quit"},
        {"TAP 1 2", "unknown command"},
        {"click 1 2", "unknown command"},
    };
    for (const auto& c : cases) {
        SControl out;
        std::string error;
        EXPECT_EQ(ParseControlLine(c.line, &out, &error), -1) << c.line;
        // Searched for rather than compared, so the message may say more than the part listed.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

TEST(LineBuffer, JoinsPartsAndSplitsLines)
{
    CLineBuffer b;
    std::string line;
    b.Feed("tap 1", 5);
    // Five bytes without a newline are kept, not returned as a line.
    EXPECT_EQ(b.Next(&line), CLineBuffer::kNoLine);
    // The feed ends the first line, holds two more and starts a fourth. The carriage return before
    // a newline is not part of the line.
    b.Feed(" 2\r\nkey 30\n\nquit", 16);
    ASSERT_EQ(b.Next(&line), CLineBuffer::kLine);
    EXPECT_EQ(line, "tap 1 2");
    ASSERT_EQ(b.Next(&line), CLineBuffer::kLine);
    EXPECT_EQ(line, "key 30");
    ASSERT_EQ(b.Next(&line), CLineBuffer::kLine);
    // An empty line is still a line, which the caller can tell from kNoLine.
    EXPECT_EQ(line, "");
    EXPECT_EQ(b.Next(&line), CLineBuffer::kNoLine);
    b.Feed("\n", 1);
    ASSERT_EQ(b.Next(&line), CLineBuffer::kLine);
    EXPECT_EQ(line, "quit");
}

TEST(LineBuffer, DropsAnOverlongLineAndKeepsTheNext)
{
    CLineBuffer b;
    std::string line;
    const std::string chunk(1000, 'x');
    // 5000 bytes without a newline, more than the buffer accepts for one line.
    for (int i = 0; i < 5; ++i)
        b.Feed(chunk.data(), chunk.size());
    EXPECT_EQ(b.Next(&line), CLineBuffer::kTooLong);
    b.Feed(chunk.data(), chunk.size());
    EXPECT_EQ(b.Next(&line), CLineBuffer::kNoLine);  // reported once
    // The yy is the tail of the overlong line and goes with it; the newline after it ends the
    // dropping, so key 2 comes through whole.
    b.Feed("yy\nkey 2\n", 9);
    ASSERT_EQ(b.Next(&line), CLineBuffer::kLine);
    EXPECT_EQ(line, "key 2");

    // Over the limit but complete in a single feed.
    const std::string big = std::string(CLineBuffer::kMaxLine + 1, 'z') + "\nquit\n";
    // The newline is already in the buffer here, so the length has to be checked on complete lines
    // as well as on unfinished ones.
    b.Feed(big.data(), big.size());
    EXPECT_EQ(b.Next(&line), CLineBuffer::kTooLong);
    ASSERT_EQ(b.Next(&line), CLineBuffer::kLine);
    EXPECT_EQ(line, "quit");
    // Exactly at the limit is still a line.
    const std::string edge = std::string(CLineBuffer::kMaxLine, 'e') + "\n";
    // The limit counts the text without its newline: kMaxLine bytes pass, and the one more tried
    // above does not.
    b.Feed(edge.data(), edge.size());
    ASSERT_EQ(b.Next(&line), CLineBuffer::kLine);
    EXPECT_EQ(line.size(), CLineBuffer::kMaxLine);
}

}  // namespace
}  // namespace qvfb
