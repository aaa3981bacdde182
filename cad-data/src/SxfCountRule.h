// The rule shared by the out-of-paper, overlap and short-vector items: the drawing's reader marks
// each element with a count, or -1 when it left the element undetermined and marked the page in
// the document's page string instead.
#pragma once

#include <mfc/cstring.h>

#include <cstdint>

namespace zamber {

// Whether the element is a finding.
inline bool countRuleFinds(const CString& pageString, int32_t count, int32_t page) {
    if (pageString.IsEmpty() || count == 0) return false;
    if (count != -1) return true;
    return page >= 0 && page < pageString.GetLength() && pageString[page] == '1';
}

}  // namespace zamber
