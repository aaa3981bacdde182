#include <moldo/RecordFields.h>
#include <moldo/RuleStructure.h>
#include <moldo/SpecNodeSearch.h>

#include <axiomet/AbstractIRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/HierarchyManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>

#include <win32/mbstring.h>

#include <cstdlib>

namespace moldo {
namespace reader {

namespace {

using moldo::reader::text;

TreeNode* firstOfKind(TreeNode* root, unsigned int kind) {
    RorozIDFilter filter(kind, true);
    NodeIterator walk(root, true, &filter);
    return walk.getNext();
}

}  // namespace

std::string regulationFileOf(AbstractIRule& rule, bool withClass, bool& readable) {
    std::unique_ptr<LoadMapMasterOperator> loadMap =
        moldo::openMasterOperator<LoadMapMasterOperator>(CommonFunction::getCommonMaster(MASTER_LOADMAP));
    readable = loadMap != nullptr;
    if (!readable) return std::string();
    for (unsigned int i = 1; i <= loadMap->getCount(); ++i) {
        const MasterData record = loadMap->indexOf(i);
        if (!rz::mbEqualsNoCase(text(record, LoadMapMasterOperator::LOADMAP_CTRLNAME), rule.getControlName()) ||
            !rz::mbEqualsNoCase(text(record, LoadMapMasterOperator::LOADMAP_KEY), rule.getSpecKey())) {
            continue;
        }
        if (withClass && !rz::mbEqualsNoCase(text(record, LoadMapMasterOperator::LOADMAP_CLASS), rule.getSpecClass())) {
            continue;
        }
        return text(record, LoadMapMasterOperator::LOADMAP_FILENAME);
    }
    return std::string();
}

TreeNode* regulationFolderNode(AbstractIRule& rule, const std::string& regulation, TreeNode* root, bool& readable) {
    std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(&rule);
    readable = structure != nullptr;
    if (!readable || root == nullptr) return nullptr;
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        if (!rz::mbEqualsNoCase(text(record, StructMasterOperator::DRT_REGULATION), regulation)) continue;
        const unsigned int kind =
            static_cast<unsigned int>(std::atoi(text(record, StructMasterOperator::DRT_DENNOID).c_str()));
        if (firstOfKind(root, kind) == nullptr) return nullptr;
        const unsigned int parent =
            static_cast<unsigned int>(std::atoi(text(record, StructMasterOperator::DRT_PARENTID).c_str()));
        return parent == 0 ? root : firstOfKind(root, parent);
    }
    return nullptr;
}

TreeNode* cachedSpecNode(AbstractIRule* rule, std::map<std::string, TreeNode*>& cache, unsigned int hierarchy) {
    if (rule == nullptr) return nullptr;
    const auto cached = cache.find(rule->getControlName());
    if (cached != cache.end()) return cached->second;
    bool readable = false;
    const std::string regulation = regulationFileOf(*rule, false, readable);
    if (!readable) return nullptr;
    TreeNode* root = brume::activeManager<HierarchyManager>(hierarchy).getRoot();
    if (regulation.empty()) return root;
    TreeNode* node = regulationFolderNode(*rule, regulation, root, readable);
    if (!readable) return nullptr;
    cache[rule->getControlName()] = node;
    return node;
}

}  // namespace reader
}  // namespace moldo
