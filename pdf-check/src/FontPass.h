// The font pass: the font lister lists the PDF file's fonts, and result byte 18 says whether that
// listing names no embedded font.
#pragma once

#include "OutsidePass.h"

#include <string>

namespace pagewarden {

// Only when option byte 18 is set: byte 18 becomes the outcome of readFontList on the lister's
// output. When the lister cannot be started, fails or outlasts its wait, byte 18 keeps its value.
void runFontPass(const std::string& fontLister, const std::string& pdf, unsigned char* result,
                 const unsigned char* options, DWORD waitMs = kFontListWaitMs);

// True when the listing names no embedded font (also when it cannot be read or has no "emb"
// column). Line 1 is the header, where the column of "emb" is found; line 2 is a rule; every further
// line is a font, embedded when "yes" stands in that column. A font name longer than its column
// pushes the others to the right: such a line is read from its end, where the columns are fixed.
bool readFontList(const std::string& file);

}  // namespace pagewarden
