#include <skizzod/CADNamingChecker0403.h>

#include <moldo/CharDataChecker.h>

#include <brume/FileInfoGetter.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

namespace {
const size_t kFixedPart = 8;
const size_t kLongestExtension = 4;
const size_t kLongestFreePart = 104;
}  // namespace

CADNamingChecker0403::CADNamingChecker0403(IRule* rule, CheckErrReporter* reporter)
    : CADNamingChecker0300(rule, reporter) {}

CADNamingChecker0403::~CADNamingChecker0403() = default;

bool CADNamingChecker0403::check83Format(const std::string& name) const {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return true;
    if (name.find('.', dot + 1) != std::string::npos) return false;
    return dot >= kFixedPart && FileInfoGetter::getExt(name).size() <= kLongestExtension;
}

bool CADNamingChecker0403::check_CADNamingRule(const std::string& name) const {
    if (!CADNamingChecker0300::check_CADNamingRule(name)) return false;
    if (name.size() <= kFixedPart || name[kFixedPart] == '.') return true;
    if (name[kFixedPart] != '-') return false;
    const std::string stem = FileInfoGetter::getFileNameOnly(name);
    const std::string freePart = stem.size() > kFixedPart + 1 ? stem.substr(kFixedPart + 1) : std::string();
    if (!CharDataChecker().CheckTypeAllCharButHalfNumCharBig(name)) return false;
    return freePart.size() <= kLongestFreePart;
}

}  // namespace mlit_doboku_sekkei_drawing_H29_03
