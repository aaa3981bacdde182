// The files exchanged with the Kettrel program: the request that names the PDF file and where the
// answer goes, and the result file, ini text in the section "Pdf" with one key per property.
#pragma once

#include "PdfAnalysis.h"

#include <string>

namespace pagewarden {

struct KettrelRequest {
    std::string resultFile;  // inside `folder`
    std::string pdf;         // absolute
    std::string folder;      // the pass's own temporary folder
    std::string fontLister;
};

// Seven lines, each ended by a line feed: "4", the result file, the PDF file, the folder twice,
// "未使用" and the font lister. False when a path holds a line break, which could not be read back.
bool formatRequest(const KettrelRequest& request, std::string& text);
// Reads a request back (lines may end with CR LF): false unless it has the seven lines, the first
// is "4", both folder lines agree and the result file lies directly in that folder.
bool parseRequest(const std::string& text, KettrelRequest& request);

// The result text for a complete reading: every key of the table, CR LF line ends.
std::string formatResult(const PdfFacts& facts);
// Reads a result file into result bytes 1 to 20: each key as text of at most 1,023 characters
// ("-1" when missing) taken as a decimal integer. True only when every key has a value other than
// -1; a missing "OwnerPassword" stops the reading at once.
bool readResult(const std::string& file, unsigned char* result);

}  // namespace pagewarden
