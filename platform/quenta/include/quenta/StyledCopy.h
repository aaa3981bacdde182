// The styled copy of a management file without a document object: the file's own bytes with an
// xml-stylesheet instruction before its root element, for a file that has been parsed already.
#pragma once

#include <string>

namespace quenta {

// Writes the file at `xmlPath` to `resultPath` (CP932 program paths) as a loaded document saves
// after setStyleSheet(xslName): the first xml-stylesheet instruction before the root element
// names the sheet, or a new one stands on its own line just before the root element; every other
// byte stays as it is (also an internal subset, which a document would write anew). The result replaces `resultPath` as a whole. False, nothing written, when
// the file is not read, its prolog is not one this reads (UTF-16, a damaged prolog) or the name
// needs escaping: the caller then saves through a document.
bool writeStyledCopy(const std::string& xmlPath, const std::string& xslName, const std::string& resultPath);

}  // namespace quenta
