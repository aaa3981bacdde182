#include <skizzod/CADDrawingStandardChecker0403.h>

#include <brume/FileInfoGetter.h>

namespace mlit_doboku_sekkei_drawing_H29_03 {

namespace {
const size_t kFixedPart = 8;
const size_t kLongestExtension = 4;
const size_t kKindAt = 5;
const size_t kKindLength = 2;
}  // namespace

CADDrawingStandardChecker0403::CADDrawingStandardChecker0403(IRule* rule, CheckErrReporter* reporter)
    : CADDrawingStandardChecker0300(rule, reporter) {}

CADDrawingStandardChecker0403::~CADDrawingStandardChecker0403() = default;

std::string CADDrawingStandardChecker0403::checkFormat(std::string fileName) const {
    if (FileInfoGetter::getFileNameOnly(fileName).size() < kFixedPart ||
        FileInfoGetter::getExt(fileName).size() > kLongestExtension) {
        return std::string();
    }
    return fileName.substr(kKindAt, kKindLength);
}

}  // namespace mlit_doboku_sekkei_drawing_H29_03
