#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/RuleMaster.h>

#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewHierarchyManager.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>

#include <win32/mbstring.h>

namespace {

const char* const kBuildFailed = "ViewHierarchyの生成に失敗しました。";
const unsigned int kUserFolderRorozID = 999000;

void put(MasterData& record, const char* name, const MasterItem& value) {
    if (!record.setParam(name, value)) record.appendParam(name, value);
}

}  // namespace

ImageViewCreaterImpl::ImageViewCreaterImpl(IRule* rule)
    : ViewCreaterImpl(rule),
      m_pAppendedTo(nullptr),
      m_recordsBefore(0) {}

ImageViewCreaterImpl::~ImageViewCreaterImpl() { m_userFolders.clear(); }

bool ImageViewCreaterImpl::action() {
    struct Cleanup {
        ImageViewCreaterImpl& builder;
        ~Cleanup() { builder.removeAppendedRecords(); }
    } cleanup{*this};
    return ViewCreaterImpl::action();
}

void ImageViewCreaterImpl::removeAppendedRecords() {
    IMaster* master = m_pAppendedTo;
    m_pAppendedTo = nullptr;
    if (master == nullptr) return;
    try {
        ViewDefMasterOperator op(master, true);
        if (!op.initData()) return;
        for (unsigned int i = op.getCount(); i > m_recordsBefore; --i) op.removeData(i);
    } catch (const BrumeException&) {
        CommonFunction::errorLogging(kBuildFailed);
    }
}

TreeNode* ImageViewCreaterImpl::getUserFolderNode(MasterData& record, bool& deep) {
    deep = false;
    const unsigned int nodeID = record.getParam(ViewDefMasterOperator::VDM_NODEID).toUInt();
    for (const UserFolder& folder : m_userFolders) {
        if (folder.id != nodeID) continue;
        for (TreeNode* child = folder.node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
            IRoroz* object = child->getReference();
            if (object != nullptr && object->hasRole(ROLE_REALFILE)) return child;
        }
    }
    return m_pSpecNode;
}

void ImageViewCreaterImpl::getViewHierarchy() {
    m_pViewHierarchy = brume::activeManager<ViewHierarchyManager>(10).getView(ViewHierarchy::IMAGE_VIEW);
}

IMaster* ImageViewCreaterImpl::getViewDefMaster() {
    IMaster* master = getViewDefMasterExtend();
    setUserFolder(master);
    return master;
}

IMaster* ImageViewCreaterImpl::getViewDefMasterExtend() { return ruleMaster(getIRule(), 117); }

bool ImageViewCreaterImpl::setUserFolder(IMaster* master) {
    try {
        ViewDefMasterOperator op(master, true);
        if (!op.initData()) {
            CommonFunction::errorLogging(kBuildFailed);
            return false;
        }
        RorozIDFilter filter(kUserFolderRorozID, true);
        TreeNode* root = getRootFolderInCtrlFile(getIRule());
        if (root != nullptr) {
            NodeIterator walk(root, true, &filter);
            for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
                if (isRegistUserFolder(found)) m_userFolders.push_back({found, 0});
            }
        }
        if (m_pAppendedTo == nullptr) {
            m_pAppendedTo = master;
            m_recordsBefore = op.getCount();
        }
        return setUserFolder(op);
    } catch (const BrumeException&) {
        CommonFunction::errorLogging(kBuildFailed);
        return false;
    }
}

bool ImageViewCreaterImpl::setUserFolder(ViewDefMasterOperator& op) {
    unsigned int nextID = getNodeId(op);
    for (UserFolder& folder : m_userFolders) {
        folder.id = 0;
        std::string path;
        if (!getUserFolerParentPath(folder.node, path)) continue;
        IRoroz* object = folder.node->getReference();
        const std::string& name = object->getName();
        if (isRegistViewNode(getJoinPathName(path, name, PATH_CHILD))) continue;
        folder.id = nextID;
        MasterData record = op.appendData();
        put(record, ViewDefMasterOperator::VDM_NODEID, MasterItem(nextID));
        if (!path.empty()) put(record, ViewDefMasterOperator::VDM_PATH, path);
        put(record, ViewDefMasterOperator::VDM_NAME, name);
        put(record, ViewDefMasterOperator::VDM_WNDTYPE, "30");
        put(record, ViewDefMasterOperator::VDM_NODE_KIND, "8");
        put(record, ViewDefMasterOperator::VDM_DENNOID, "999000");
        ++nextID;
        setObectIDParam(record, object->getID());
    }
    return true;
}

bool ImageViewCreaterImpl::isRegistUserFolder(TreeNode* node) {
    try {
        TreeNode* parent = node->getParentNode();
        TreeNode* grandparent = parent == nullptr ? nullptr : parent->getParentNode();
        if (grandparent == nullptr) return true;
        IRoroz* parentObject = parent->getReference();
        IRoroz* grandObject = grandparent->getReference();
        if (parentObject == nullptr || grandObject == nullptr) return true;
        const bool orgInRegulation = parentObject->hasRole(ROLE_REGURATIONFOLDER) &&
                                     grandObject->getType().rorozID == 0 &&
                                     rz::mbEqualsNoCase(node->getReference()->getName(), "ORG");
        return !orgInRegulation;
    } catch (...) {
        return false;
    }
}

bool ImageViewCreaterImpl::getUserFolerParentPath(TreeNode* node, std::string& path) {
    if (node == nullptr) return false;
    for (TreeNode* ancestor = node->getParentNode(); ancestor != nullptr; ancestor = ancestor->getParentNode()) {
        IRoroz* object = ancestor->getReference();
        if (object == nullptr) return false;
        if (object->getType().rorozID == 0) return true;
        std::string contribution;
        if (object->hasRole(ROLE_REGURATIONFOLDER)) {
            if (!getRegulationName(object, contribution)) return false;
        } else {
            contribution = object->getName();
        }
        path = getJoinPathName(contribution, path, PATH_PARENT);
    }
    return false;
}

bool ImageViewCreaterImpl::getRegulationName(const std::string& folderName, std::string& regulation) {
    IMaster* master = ruleMaster(getIRule(), 102);
    if (master == nullptr) return false;
    try {
        StructMasterOperator op(master, false);
        if (!op.initData()) return false;
        const unsigned int count = op.getCount();
        for (unsigned int i = 1; i <= count; ++i) {
            MasterData record = op.indexOf(i);
            if (rz::mbEqualsNoCase(record.getParam(StructMasterOperator::DRT_NAME).toString(), folderName)) {
                regulation = record.getParam(StructMasterOperator::DRT_REGULATION).toString();
                return true;
            }
        }
    } catch (const BrumeException&) {}
    return false;
}

bool ImageViewCreaterImpl::getRegulationName(IRoroz* object, std::string& regulation) {
    return getRegulationName(object->getName(), regulation);
}

unsigned int ImageViewCreaterImpl::getNodeId(ViewDefMasterOperator& op) {
    const unsigned int count = op.getCount();
    if (count == 0) return 1;
    return op.indexOf(count).getParam(ViewDefMasterOperator::VDM_NODEID).toUInt() + 1;
}

void ImageViewCreaterImpl::setObectIDParam(MasterData&, unsigned int) {}

bool ImageViewCreaterImpl::isRegistViewNode(const std::string&) { return false; }

TreeNode* ImageViewCreaterImpl::getRootFolderInCtrlFile(IRule*) { return m_pSpecNode; }
