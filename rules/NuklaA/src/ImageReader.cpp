#include <nuklaa/ImageReader.h>

#include <nuklaa/RuleFileRegisterOperator.h>

#include <rulepack/NumberText.h>
#include <rulepack/PackPaths.h>

#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

namespace {
const unsigned int kBoringFolder = 5000;
const char* const kBoringFolderName = "BORING";
}  // namespace

ImageReader::ImageReader(IRule* rule) : ImageReaderImpl(rule) {}

ImageReader::~ImageReader() = default;

bool ImageReader::action() {
    if (!rz::pack::kindStands(kBoringFolder)) return true;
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
    return rz::pack::folderChainBelow(kind, structure, kBoringFolder);
}

bool ImageReader::isFileRegistOk(unsigned int kind) { return kind != kBoringFolder; }

std::string ImageReader::makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) {
    return rz::pack::withFolderAfterMedium(ImageReaderImpl::makeParentFolderPath(kind, structure), kBoringFolderName);
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
