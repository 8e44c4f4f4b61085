/*
 * Looks up a markup colour code in a constant table.
 */
#include "tool/Colors.h"

#include <array>

namespace tool {
namespace {

constexpr int pack(int red, int green, int blue) {
    // Red takes the lowest byte: pack(96, 163, 217) gives 0xD9A360.
    return red | green << 8 | blue << 16;
}

constexpr int kBlack = pack(0, 0, 0);
constexpr std::array kColors{
    pack(255, 255, 255),  // 1 white
    pack(255, 255, 0),    // 2 yellow
    pack(96, 163, 217),   // 3 sky blue
    pack(0, 255, 0),      // 4 green
    pack(255, 0, 0),      // 5 red
    kBlack,               // 6
    pack(255, 128, 0),    // 7 orange
    pack(149, 87, 37),    // 8 brown
    pack(254, 75, 7),     // 9 flame
};

}  // namespace

int getColors(int code) {
    // Codes start at 1 and the table at 0, so code 9 reads index 8, while 0 and 10 give black.
    return code >= 1 && code <= std::ssize(kColors) ? kColors[code - 1] : kBlack;
}

}  // namespace tool
