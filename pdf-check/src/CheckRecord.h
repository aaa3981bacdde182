// The result record answered by the analysis in process: the structure scan of the checks and the
// fall-back of the Kettrel pass. Result byte k is 1 when the file meets property k.
#pragma once

#include "PdfAnalysis.h"

#include <string>

namespace pagewarden {

constexpr int kRecordSize = 21;

// Any of option bytes 1 to 20 set.
bool anyOption(const unsigned char* options);
// The parts of the analysis that the options ask for beyond the structure: fonts for byte 18,
// page sizes for bytes 19 and 20.
unsigned partsAskedFor(const unsigned char* options);

// Bytes 3 to 17 from the file's security.
void putSecurity(const Security& security, unsigned char* result);

// Bytes 0 to 19 become 0, then: a complete reading answers bytes 2 to 17, byte 1 when option 1 is
// set, and bytes 18 to 20 where `parts` read them and their options are set; true. A file whose
// structure cannot be followed gets byte 0 = 1 and, as it has no outline to look at, option 1
// cleared with byte 1 = 1; false. When the reading found standard password security before it
// stopped (objects inside encrypted object streams), bytes 3 to 17 still answer that security, so
// byte 3 = 0 comes with byte 17 = 1; a failed reading that did not get that far leaves both 0, a
// pair that no file has. A file that cannot be read or has no header leaves all 0; false.
bool answerFromFacts(const PdfFacts& facts, unsigned char* result, unsigned char* options, unsigned parts);
bool answerFromAnalysis(const std::string& pdf, unsigned char* result, unsigned char* options, unsigned parts);

}  // namespace pagewarden
