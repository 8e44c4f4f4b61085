#pragma once

namespace tool {

/// The colour that a code of the rich-text markup stands for, as red | green << 8 | blue << 16. Black for any code
/// outside 1 to 9.
int getColors(int code);

}  // namespace tool
