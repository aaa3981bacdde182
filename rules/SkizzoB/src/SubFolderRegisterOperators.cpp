#include <skizzob/ErrSubFolder.h>
#include <skizzob/SubFolderRegisterOperators.h>

#include <moldo/FileRegistCommonFunction.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RegistTreeIndex.h>

#include <brume/ManagerAccess.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <brume/FileInfoGetter.h>

#include <win32/path.h>

#include <memory>
#include <utility>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {
const unsigned int kSubFolderKind = 3004;
const unsigned int kOtherFolderKind = 3007;
const unsigned int kOtherFileKind = 3008;
const char* const kUnknownName = "ファイル名称不明";
const char* const kDrawingFolder = "DRAWING";
}  // namespace

std::string drawingObjectPath(const std::string& base, const std::string& folder, const std::string& file) {
    if (!rz::isPlainFileName(folder) || (!file.empty() && !rz::isPlainFileName(file))) return std::string();
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string path = rz::join(rz::join(rz::join(base, kDrawingFolder), folder), file);
    const std::string known = workArea.getObjectPath(path, 0);
    const std::string chosen = known.empty() ? path : known;
    return moldo::reader::isOwnedByReading(workArea, chosen) ? chosen : std::string();
}

// ---- declared sub-folders -----------------------------------------------------------------------

SubFolderRegisterOperator::SubFolderRegisterOperator(TreeNode* parent, IRule* rule, IMaster* master)
    : FileRegisterOperator(parent, rule, master) {}

SubFolderRegisterOperator::~SubFolderRegisterOperator() = default;

// ---- drawings and rasters in a sub-folder --------------------------------------------------------

FileInSubFolderRegisterOperator::FileInSubFolderRegisterOperator(TreeNode* parent, TreeNode* subFolder, IRule* rule,
                                                                 IMaster* master)
    : RasterFileRegisterOperator(parent, rule, master), m_subFolderNode(subFolder) {}

FileInSubFolderRegisterOperator::~FileInSubFolderRegisterOperator() = default;

TreeNode* FileInSubFolderRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    unsigned int parentKind = kSubFolderKind;
    unsigned int insertBefore = 0;
    IRoroz* object = createRegistIRoroz(kind, path, parentKind, insertBefore);
    if (object == nullptr) return nullptr;
    TreeNode* node = placeRegistered(object, kind, parentKind, insertBefore);
    if (node == nullptr) return nullptr;
    const std::string& name = object->getName();
    if (object->hasRole(ROLE_REALFILE) && object->hasRole(ROLE_XMLDATA) && (name.empty() || name == "default")) {
        object->setName(kUnknownName);
    }
    return doRelate(object, nullptr) ? node : nullptr;
}

TreeNode* FileInSubFolderRegisterOperator::getNode(unsigned int kind) {
    if (kind == kSubFolderKind) return m_subFolderNode;
    if (m_specNode == nullptr) return nullptr;
    return RegistTreeIndex::firstOfKind(*getHierarchyManager(), m_specNode, kind, true);
}

IRoroz* FileInSubFolderRegisterOperator::createRegistIRoroz(unsigned int kind, const std::string& path,
                                                            unsigned int& parentKind, unsigned int& insertBefore) {
    const unsigned int given = parentKind;
    IRoroz* object = FileRegisterOperator::createRegistIRoroz(kind, path, parentKind, insertBefore);
    parentKind = given;
    return object;
}

// ---- undeclared sub-folders ----------------------------------------------------------------------

ErrSubFolderRegisterOperator::ErrSubFolderRegisterOperator(ErrSubFolder* record, TreeNode* parent, IRule* rule,
                                                           IMaster* master)
    : FileRegisterOperator(parent, rule, master), m_record(record) {}

ErrSubFolderRegisterOperator::~ErrSubFolderRegisterOperator() = default;

bool ErrSubFolderRegisterOperator::createFiles(IImageReadItem* item, std::list<IImageReadItem*>& children) {
    if (m_record == nullptr) return false;
    const std::string image = getWorkAreaManager()->getProperties().getProperty("ImagePath").toString();
    bool made = false;
    for (ErrSubFolder::File& file : m_record->getFiles()) {
        const std::string path = drawingObjectPath(image, m_record->getFolder(), file.name);
        // one registered already (by an earlier medium) is left as it is
        if (!path.empty() && FileRegistCommonFunction::isRegistTreeNode(path, m_specNode) != nullptr) continue;
        std::unique_ptr<FileInSubFolderRegisterOperator> op(
            new FileInSubFolderRegisterOperator(nullptr, m_createNode, m_rule, nullptr));
        op->setPath(path);
        op->setSpecNode(m_createNode);
        op->setRorozID(file.kind);
        op->setMediaNum(m_mediaNum);
        op->setControlXmlFile(m_controlXmlFile);
        op->setXmlNode(file.element);
        children.push_back(new FileRegisterItem(item, op.get()));
        op.release();
        made = true;
    }
    return made;
}

ErrSubFolderRegisterItem::ErrSubFolderRegisterItem(IImageReadItem* parent, ErrSubFolderRegisterOperator* op)
    : FileRegisterItem(parent, op), m_folderOperator(op) {}

ErrSubFolderRegisterItem::~ErrSubFolderRegisterItem() = default;

int ErrSubFolderRegisterItem::createChildren(std::list<IImageReadItem*>& children) {
    if (m_folderOperator != nullptr) m_folderOperator->createFiles(this, children);
    return static_cast<int>(children.size());
}

// ---- other data ----------------------------------------------------------------------------------

RuleFileRegisterOperator::RuleFileRegisterOperator(TreeNode* parent, IRule* rule)
    : RuleFileRegisterOperator(parent, rule, {kOtherFileKind}) {}

RuleFileRegisterOperator::RuleFileRegisterOperator(TreeNode* parent, IRule* rule, std::set<unsigned int> withoutXmlData)
    : FileRegisterOperator(parent, rule, nullptr), m_withoutXmlData(std::move(withoutXmlData)) {}

RuleFileRegisterOperator::~RuleFileRegisterOperator() = default;

bool RuleFileRegisterOperator::setDataToRorozRole(IRoroz* object) {
    if (object == nullptr) return false;
    if (m_withoutXmlData.count(object->getType().rorozID) != 0) object->eraseRole(ROLE_XMLDATA);
    return setDataToRorozXml(object) && setDataToRorozInspection(object) && setDataToRorozMedia(object) &&
           setDataToRorozReal(object) && setDataToRorozVirtual(object) && updateObjectID(object);
}

TreeNode* RuleFileRegisterOperator::getNode(unsigned int kind) {
    if (kind == kOtherFolderKind && m_rorozID == kOtherFileKind) {
        // the folder's object as user files find theirs (the folder may be listed by its work copy)
        std::string path = m_path;
        TreeNode* folder = FileRegisterOperator::getNode(path);
        IRoroz* object = folder == nullptr ? nullptr : folder->getReference();
        if (object != nullptr && object->getType().rorozID == kOtherFolderKind) return folder;
    }
    return FileRegisterOperator::getNode(kind);
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
