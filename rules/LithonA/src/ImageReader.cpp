#include <lithona/ImageReader.h>

#include <rulepack/PackPaths.h>

#include <garnox/StructMasterOperator.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {
const unsigned int kManagementDtd = 5004;
const char* const kBoringFolder = "BORING";
}  // namespace

ImageReader::ImageReader(IRule* rule) : ImageReaderImpl(rule) {}

ImageReader::~ImageReader() = default;

std::string ImageReader::getSchemaPath(unsigned int kind, StructMasterOperator* structure) {
    if (kind != kManagementDtd || structure == nullptr) return ImageReaderImpl::getSchemaPath(kind, structure);
    return rz::pack::mediumEntry(makeParentFolderPath(kind, structure), structure->getRegulationName(kind));
}

std::string ImageReader::makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) {
    return rz::pack::withFolderAfterMedium(ImageReaderImpl::makeParentFolderPath(kind, structure), kBoringFolder);
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
