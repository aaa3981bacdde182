#include <skizzoa/IrregularImageReader.h>

#include <moldo/FileRegistCommonFunction.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>
#include <moldo/STEPFileUtils.h>

#include <axiomet/IRelate.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

#include <memory>
#include <set>
#include <vector>

namespace mlit_doboku_sekkei_drawing_H15_07 {

namespace {
const unsigned int kRasterKind = 3100;
}  // namespace

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReaderImpl(rule), m_lastRegistNode(nullptr) {}

IrregularImageReader::~IrregularImageReader() = default;

int IrregularImageReader::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) {
    if (!createUserObjectList()) return 0;
    // every raster of a registered drawing stands before the first unlisted object is looked at,
    // whichever of the two the medium lists first
    std::vector<WorkAreaManager::WorkAreaObject*> left;
    std::set<std::string> done;
    for (WorkAreaManager::WorkAreaObject* object : *m_userObjects) {
        if (isRegistObjPath(object->path)) {
            const std::string raster = getRastarFileName(object->path);
            if (!raster.empty() && registDummyRasterFile(object->path, raster)) done.insert(raster);
        } else {
            left.push_back(object);
        }
    }
    m_rasterNodes = STEPFileUtils::rasterNodesByName(kRasterKind, m_specNode);
    for (WorkAreaManager::WorkAreaObject* object : left) {
        if (!done.insert(object->path).second) continue;
        if (!registXmlNotWrittenRegulationData(parent, items, object)) appendOutsideObject(parent, items, object);
    }
    return static_cast<int>(items.size());
}

void IrregularImageReader::appendOutsideObject(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                               WorkAreaManager::WorkAreaObject* object) {
    std::unique_ptr<FileRegisterOperator> op(createFileRegisterOperator());
    if (!op) return;
    moldo::reader::setOutsideObject(*op, *object, m_specNode, m_mediaNum,
                                    [this](WorkAreaManager::WorkAreaObject* taken) { updateCtrlFileObjectList(taken); });
    items.push_back(new FileRegisterItem(parent, op.get()));
    op.release();
}

bool IrregularImageReader::registXmlNotWrittenRegulationData(IImageReadItem*, std::list<IImageReadItem*>&,
                                                            WorkAreaManager::WorkAreaObject* object) {
    const std::vector<TreeNode*> nodes = STEPFileUtils::searchRasterNode(object->path, m_rasterNodes);
    if (nodes.empty() || !STEPFileUtils::setPathToRorozHasCadRef(nodes, object->path)) return false;
    STEPFileUtils::setRorozMediaInfoToRaster(nodes, m_mediaNum);
    return true;
}

bool IrregularImageReader::isRegistTreeNode(const std::string& path, TreeNode* node) {
    m_lastRegistNode = nullptr;
    m_lastRegistNode = FileRegistCommonFunction::isRegistTreeNode(path, node);
    return m_lastRegistNode != nullptr;
}

std::string IrregularImageReader::getRastarFileName(const std::string& path) const {
    std::string raster;
    if (STEPFileUtils::isSFC_P21(path) && STEPFileUtils::isRasterFile(path, raster)) return raster;
    return std::string();
}

bool IrregularImageReader::registDummyRasterFile(const std::string& drawingPath, const std::string& rasterPath) {
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(getIRule());
    if (!structure) return false;
    // a raster with no drawing to stand before would hang nowhere in the tree
    if (m_lastRegistNode == nullptr || structure->getDataByID(kRasterKind).isNull()) return false;
    const unsigned int roles = structure->getRoleType(kRasterKind);
    IRoroz* raster = objects.create(ROROZ_TYPE{brume::activeProductID(), kRasterKind, roles}, 0);
    if (raster == nullptr) return false;
    const std::string name = FileInfoGetter::getFileName(rasterPath);
    raster->setName(name);
    if (auto* real = getRole<RorozRealFile>(raster, ROLE_REALFILE)) real->setPath(rasterPath);
    if (auto* reference = getRole<RorozHasCadRefFile>(raster, ROLE_HASCADREFFILE)) {
        reference->setDrawingOrgPath(drawingPath);
        reference->setRefImageName(name);
    }
    workArea.setObjectID(raster->getID(), rasterPath);
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    hierarchy.insertBefore(raster, m_lastRegistNode);
    std::string drawing = drawingPath;
    IRoroz* acceptor = objects.getIRoroz(workArea.getObjectID(drawing));
    if (acceptor == nullptr) return false;
    std::unique_ptr<IRuleOperator> role(getIRule()->getOperator(OPERATOR_RELATE));
    auto* relation = dynamic_cast<IRelate*>(role.get());
    if (relation == nullptr) return false;
    relation->setAcceptor(acceptor);
    return relation->doRelate(raster, moldo::ruleMaster(getIRule(), MASTER_STRUCT));
}

IRoroz* IrregularImageReader::getLastRegByID(unsigned int rorozID) {
    if (rorozID == 0 || m_specNode == nullptr) return nullptr;
    RorozIDFilter filter(rorozID, true);
    NodeIterator walk(m_specNode, true, &filter);
    TreeNode* last = nullptr;
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) last = node;
    return last == nullptr ? nullptr : last->getReference();
}

IRoroz* IrregularImageReader::getAcceptorIRoroz(IRoroz*, unsigned int rorozID) { return getLastRegByID(rorozID); }

bool IrregularImageReader::doRelate(IRoroz* object, IMaster* master) {
    if (master == nullptr) master = moldo::ruleMaster(getIRule(), MASTER_STRUCT);
    if (master == nullptr) return false;
    std::vector<unsigned int> ids;
    try {
        RelateMasterOperator relations(master);
        if (!relations.initData()) return false;
        if (relations.getRelateList(object->getType().rorozID, RelateMasterOperator::RELATE_SUB, ids) == 0) return true;
    } catch (const BrumeException&) {
        return false;
    }
    std::unique_ptr<IRuleOperator> role(getIRule()->getOperator(OPERATOR_RELATE));
    auto* relation = dynamic_cast<IRelate*>(role.get());
    if (relation == nullptr) return false;
    for (unsigned int id : ids) {
        IRoroz* acceptor = getAcceptorIRoroz(object, id);
        if (acceptor == nullptr) return true;
        relation->setAcceptor(acceptor);
        if (!relation->doRelate(object, master)) return false;
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_drawing_H15_07
