#include <lithona/ImageReader.h>

#include <rulepack/PackPaths.h>

#include <brume/ManagerAccess.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {
const unsigned int kManagementDtd = 5004;
const char* const kBoringFolder = "BORING";
}  // namespace

ImageReader::ImageReader(IRule* rule) : ImageReaderImpl(rule) {}

ImageReader::~ImageReader() = default;

std::string ImageReader::getSchemaPath(unsigned int kind, StructMasterOperator* structure) {
    if (kind != kManagementDtd || structure == nullptr) return ImageReaderImpl::getSchemaPath(kind, structure);
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string image = workArea.getProperties().getProperty("ImagePath").toString();
    // the chain starts with the medium folder, which the image path stands for
    const std::string chain = makeParentFolderPath(kind, structure);
    const size_t slash = chain.find('/');
    const std::string below = slash == std::string::npos ? std::string() : chain.substr(slash + 1);
    return workArea.getObjectPath(rz::join(rz::join(image, below), structure->getRegulationName(kind)), 0);
}

std::string ImageReader::makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) {
    return rz::pack::withFolderAfterMedium(ImageReaderImpl::makeParentFolderPath(kind, structure), kBoringFolder);
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
