#include <nuklaa/ImageReader.h>

#include <nuklaa/RuleFileRegisterOperator.h>

#include <rulepack/NumberText.h>
#include <rulepack/PackPaths.h>

#include <brume/ManagerAccess.h>
#include <garnox/HierarchyManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

#include <win32/path.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

namespace {
const unsigned int kBoringFolder = 5000;
const char* const kBoringFolderName = "BORING";
}  // namespace

ImageReader::ImageReader(IRule* rule) : ImageReaderImpl(rule) {}

ImageReader::~ImageReader() = default;

bool ImageReader::action() {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (hierarchy.getRoot() == nullptr) return true;
    RorozIDFilter filter(kBoringFolder, true);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    if (walk.getNext() == nullptr) return true;
    return ImageReaderImpl::action();
}

FileRegisterOperator* ImageReader::createRegisterOperator() {
    return new (std::nothrow) RuleFileRegisterOperator(nullptr, getIRule(), nullptr);
}

bool ImageReader::setSpecNode(MasterData record, TreeNode* node) {
    const std::string parent = record.getParam(StructMasterOperator::DRT_PARENTID).toString();
    if (rz::pack::leadingInt(parent) == static_cast<int>(kBoringFolder) && node != nullptr) {
        m_specNode = node->getParentNode();
    }
    return true;
}

std::string ImageReader::makeFolderPath(unsigned int kind, StructMasterOperator* structure) {
    std::string path;
    if (structure == nullptr || structure->getParentID(kind) == kBoringFolder) return path;
    // a master whose parents run in a circle ends after one pass over its records
    for (unsigned int steps = 0; kind != kBoringFolder && kind != 0 && steps <= structure->getCount(); ++steps) {
        path = rz::join(structure->getName(kind), path);
        kind = structure->getParentID(kind);
    }
    return path;
}

bool ImageReader::isFileRegistOk(unsigned int kind) { return kind != kBoringFolder; }

std::string ImageReader::makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) {
    return rz::pack::withFolderAfterMedium(ImageReaderImpl::makeParentFolderPath(kind, structure), kBoringFolderName);
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
