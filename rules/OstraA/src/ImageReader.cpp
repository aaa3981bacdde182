#include <ostraa/ImageReader.h>

#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

#include <cstdlib>
#include <string>

namespace mlit_doboku_sekkei_inded_h13_08 {

namespace {
// The role of the node that stands for the guideline of the index file.
const char* const kNoSpecNode = "スペックノードの検索に失敗しました。%s";
}  // namespace

ImageReader::ImageReader(IRule* rule) : ImageReaderImpl(rule) {}

ImageReader::~ImageReader() = default;

int ImageReader::createChildren(IImageReadItem*, std::list<IImageReadItem*>& items) {
    return static_cast<int>(items.size());
}

TreeNode* ImageReader::searchSpecNode(TreeNode* node) {
    IRoroz* object = node == nullptr ? nullptr : node->getReference();
    if (object != nullptr && object->hasRole(ROLE_INDEXCONTROLFILE)) return node;
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    RoleTypeFilter filter(ROLE_INDEXCONTROLFILE);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    if (TreeNode* found = walk.getNext()) return found;
    IRule* rule = getIRule();
    throw GarnoxException(formatString(kNoSpecNode, rule == nullptr ? "" : rule->getSpecKeyType().c_str()));
}

bool ImageReader::setSpecNode(MasterData record, TreeNode* node) {
    const std::string roles = record.getParam(StructMasterOperator::DRT_ROLETYPE);
    if ((static_cast<unsigned int>(std::atoi(roles.c_str())) & ROLE_INDEXCONTROLFILE) != 0) m_specNode = node;
    return true;
}

std::list<std::string> ImageReader::isCompareReadXmlFile_getCheckAttr() { return {"メディア番号"}; }

}  // namespace mlit_doboku_sekkei_inded_h13_08
