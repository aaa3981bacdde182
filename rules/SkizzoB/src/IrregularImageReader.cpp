#include <skizzob/IrregularImageReader.h>
#include <skizzob/SubFolderRegisterOperators.h>

#include <rulepack/SpecKeyType.h>

#include <moldo/FileRegisterItem.h>

#include <brume/FileInfoGetter.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/HierarchyManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <memory>
#include <vector>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

const unsigned int kOtherFolderKind = 3007;
const unsigned int kOtherFileKind = 3008;
const unsigned int kOrgDataMaster = 131;
const char* const kOrgDataFile = "conf/ORGDATAFOLDERSTRING.XML";
const char* const kMasterUnreadable = "その他データフォルダのマスタ[%s]を読込むことができませんでした。";
const char* const kDrawingFolder = "DRAWING";

std::string lastOf(const std::string& path) { return FileInfoGetter::getFileName(path); }

}  // namespace

IrregularImageReader::IrregularImageReader(IRule* rule)
    : mlit_doboku_sekkei_drawing_H15_07::IrregularImageReader(rule),
      m_orgData(kOrgDataFile, kOrgDataMaster, kMasterUnreadable),
      m_folderNameFound(false),
      m_otherKindInTree(-1) {}

IrregularImageReader::~IrregularImageReader() = default;

int IrregularImageReader::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) {
    m_otherKindInTree = -1;
    return mlit_doboku_sekkei_drawing_H15_07::IrregularImageReader::createChildren(parent, items);
}

bool IrregularImageReader::registXmlNotWrittenRegulationData(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                                            WorkAreaManager::WorkAreaObject* object) {
    unsigned int kind = 0;
    if (isOthrs(object, kind)) return createOthrsRegisterOperator(parent, items, object, kind);
    return mlit_doboku_sekkei_drawing_H15_07::IrregularImageReader::registXmlNotWrittenRegulationData(parent, items,
                                                                                                      object);
}

void appendObjectItem(FileRegisterOperator* made, IImageReadItem* parent, std::list<IImageReadItem*>& items,
                      const std::string& path, TreeNode* specNode, unsigned int medium, unsigned int kind) {
    std::unique_ptr<FileRegisterOperator> op(made);
    if (!op) return;
    op->setSpecNode(specNode);
    op->setRorozID(kind);
    op->setMediaNum(medium);
    op->setPath(path);
    items.push_back(new FileRegisterItem(parent, op.get()));
    op.release();
}

bool IrregularImageReader::createOthrsRegisterOperator(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                                       WorkAreaManager::WorkAreaObject* object, unsigned int kind) {
    appendObjectItem(createRegisterOperator(), parent, items, object->path, m_specNode, m_mediaNum, kind);
    return true;
}

bool IrregularImageReader::isOthrs(WorkAreaManager::WorkAreaObject* object, unsigned int& kind) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (m_otherKindInTree < 0) {
        RorozIDFilter filter(kOtherFolderKind, true);
        NodeIterator walk(hierarchy.getRoot(), true, &filter);
        m_otherKindInTree = hierarchy.getRoot() != nullptr && walk.getNext() != nullptr ? 1 : 0;
    }
    if (m_otherKindInTree == 0) return false;
    if (!getOrgDatafolderStringMst()) return false;
    findFolderName();
    if (isOthrsFolder(object->path)) {
        kind = kOtherFolderKind;
        return true;
    }
    if (isOthrsFile(object->path) && chackOthrsFileName(object->path)) {
        kind = kOtherFileKind;
        return true;
    }
    return false;
}

void IrregularImageReader::findFolderName() {
    if (m_folderNameFound) return;
    m_folderNameFound = true;
    IRule* rule = getIRule();
    const std::string guideline = rz::pack::guidelineOfSpecKeyType(rule == nullptr ? std::string() : rule->getSpecKeyType());
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string specClass = workArea.getProperties().getProperty("SpecClass").toString();
    m_othrsFolderName.clear();
    std::vector<MasterData> records;
    m_orgData.records()->getData(records, kDrawingFolder, std::string());
    for (const MasterData& record : records) {
        if (record.getParam(CommonMasterOperator::DRT_DISP).toString() != guideline ||
            record.getParam(CommonMasterOperator::DRT_CONDITION).toString() != specClass) {
            continue;
        }
        m_othrsFolderName = record.getParam(CommonMasterOperator::DRT_DATA).toString();
        return;
    }
}

bool IrregularImageReader::isOthrsFolder(const std::string& path) {
    const std::string parent = FileInfoGetter::getParentPath(path);
    return rz::mbEqualsNoCase(lastOf(path), m_othrsFolderName) && rz::mbEqualsNoCase(lastOf(parent), kDrawingFolder) &&
           rz::mbEqualsNoCase(lastOf(FileInfoGetter::getParentPath(parent)), garnox::mediumFolderName(m_mediaNum));
}

bool IrregularImageReader::isOthrsFile(const std::string& path) {
    if (FileInfoGetter::getExt(path).empty()) return false;
    const std::string parent = FileInfoGetter::getParentPath(path);
    return rz::mbEqualsNoCase(lastOf(parent), m_othrsFolderName) &&
           rz::mbEqualsNoCase(lastOf(FileInfoGetter::getParentPath(parent)), kDrawingFolder);
}

bool IrregularImageReader::chackOthrsFileName(const std::string&) { return true; }

FileRegisterOperator* IrregularImageReader::createRegisterOperator() {
    return new RuleFileRegisterOperator(nullptr, getIRule());
}

bool IrregularImageReader::getOrgDatafolderStringMst() { return m_orgData.records() != nullptr; }

}  // namespace mlit_doboku_sekkei_drawing_H16_06
