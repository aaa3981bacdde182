// The client masters the SkizzoE tests write: a pair master of one record.
#pragma once

#include <string>

namespace skizzo_test {

inline std::string pairMasterText(const std::string& target, const std::string& condition) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/><条件/><データ/>"
           "<表示/></masteritem></example><items><masteritem><対象>" + target + "</対象><条件>" + condition +
           "</条件><データ/><表示/></masteritem></items></CommonData>\r\n";
}

}  // namespace skizzo_test
