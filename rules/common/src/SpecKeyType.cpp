#include <rulepack/SpecKeyType.h>

namespace rz::pack {

std::string guidelineOfSpecKeyType(const std::string& specKeyType) {
    const size_t first = specKeyType.find('_');
    if (first == std::string::npos) return specKeyType;
    const size_t second = specKeyType.find('_', first + 1);
    return second == std::string::npos ? specKeyType : specKeyType.substr(0, second);
}

}  // namespace rz::pack
