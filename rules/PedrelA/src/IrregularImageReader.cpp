#include <pedrela/IrregularImageReader.h>

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/ExDTDFileRegisterOperator.h>
#include <pedrela/GraphFileRegisterOperator.h>
#include <pedrela/SketchFileRegisterOperator.h>
#include <pedrela/SoilKinds.h>
#include <pedrela/TSFolderRegisterItem.h>
#include <pedrela/TSFolderRegisterOperator.h>

#include "SoilPaths.h"

#include <rulepack/PackPaths.h>

#include <moldo/CharDataChecker.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RuleStructure.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/Properties.h>
#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const char* const kIndividualDtdName = "T_IND_01.DTD";
const char* const kGroupedDtdName = "T_GRP_01.DTD";

// The key of a data sheet or test folder: its data folder's name and its own name without
// extension, letter case folded.
std::string sheetKey(const std::string& folder, const std::string& stem) { return rz::upperPath(folder + "/" + stem); }

// A naming rule taking a data folder's name: each "n" of the rule a byte that is no lower-case
// letter, each "A" an "A", up to the name's last byte. A lower-case letter under an "n" refuses the
// name whatever the other rules say (`refused`).
bool ruleTakes(const std::string& rule, const std::string& name, bool& refused) {
    const CharDataChecker characters;
    for (size_t i = 0; i < rule.size(); ++i) {
        const bool last = i + 1 == name.size();
        if (rule[i] == 'n') {
            if (i >= name.size() || !characters.CheckTypeHalfNumCharBig(std::string(1, name[i]))) {
                refused = true;
                return false;
            }
            if (last) return true;
        } else if (rule[i] == 'A' && i < name.size() && name[i] == 'A' && last) {
            return true;
        }
    }
    return false;
}

}  // namespace

// What the reader reads once, when first asked: the data sheets of the tree below the guideline node,
// the naming rules of data folders and the soil-test code master.
struct IrregularImageReader::Lookups {
    bool sheetsRead = false;
    std::unordered_set<std::string> sheets;
    bool rulesRead = false;
    std::vector<std::string> folderRules;
    bool codeMasterRead = false;
    std::string codeMaster;
};

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReaderImpl(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

IrregularImageReader::Lookups& IrregularImageReader::lookups() {
    if (!m_lookups) m_lookups.reset(new Lookups());
    return *m_lookups;
}

bool IrregularImageReader::registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                            WorkAreaManager::WorkAreaObject* object) {
    if (object == nullptr) return false;
    const std::string& path = object->path;
    const int type = isGraph_SketchFile(path);
    if (type != IMAGE_NONE) {
        const std::string folder = rz::fileName(rz::parentPath(path));
        if (std::find(m_tsFolderNames.begin(), m_tsFolderNames.end(), folder) != m_tsFolderNames.end()) return true;
        if (type == IMAGE_GRAPH) {
            registGraphFileRegisterOperator(item, children, path);
        } else {
            registSketchFileRegisterOperator(item, children, path);
        }
        return true;
    }
    if (registTSFolderOrDTD(item, children, path)) return true;
    return registSTListRegisterOperator(item, children, path);
}

bool IrregularImageReader::registTSFolderOrDTD(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                               const std::string& path) {
    if (isTSFolder(path)) {
        registTSFolderRegisterOperator(item, children, path);
        return true;
    }
    if (!isBrgTestDTD(path)) return false;
    const std::string name = rz::fileName(path);
    if (rz::mbEqualsNoCase(name, getBoringTestIndDtdFileName())) {
        registExINDRegisterOperator(item, children, path);
    } else if (rz::mbEqualsNoCase(name, getBoringTestGrpDtdFileName())) {
        registExGRPRegisterOperator(item, children, path);
    } else {
        registExDTDRegisterOperator(item, children, path);
    }
    return true;
}

bool IrregularImageReader::getSelectFolderName(std::string& folder) {
    if (!IrregularImageReaderImpl::getSelectFolderName(folder)) return false;
    folder = rz::pack::withFolderAfterMedium(folder, "BORING");
    return true;
}

std::string IrregularImageReader::getBoringTestIndDtdFileName() { return kIndividualDtdName; }

std::string IrregularImageReader::getBoringTestGrpDtdFileName() { return kGroupedDtdName; }

bool IrregularImageReader::registSTListRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                       const std::string& path) {
    if (!soil::liesInTestFolder(soil::belowMediumFolder(getRegulationPath(path), m_mediaNum))) return false;
    if (!soil::isListFileName(rz::fileName(path))) return false;
    TreeNode* node = getNode(rz::parentPath(path));
    if (node == nullptr) return false;
    appendRegistration(item, children, createFileRegisterOperator(node), node, soil::kListFile, path);
    return true;
}

template <class Make>
bool IrregularImageReader::registBelowFolder(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                             const std::string& path, unsigned int kind, Make make) {
    TreeNode* node = getNode(path);
    if (node == nullptr) return false;
    appendRegistration(item, children, make(node), node, kind, path);
    return true;
}

bool IrregularImageReader::registDtd(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                    const std::string& path, unsigned int kind) {
    return registBelowFolder(item, children, path, kind,
                             [this](TreeNode* node) { return createExDTDFileRegisterOperator(node); });
}

bool IrregularImageReader::registExDTDRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                      const std::string& path) {
    return registDtd(item, children, path, soil::kExchangeDtd);
}

bool IrregularImageReader::registExGRPRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                      const std::string& path) {
    return registDtd(item, children, path, soil::kGroupedDtd);
}

bool IrregularImageReader::registExINDRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                      const std::string& path) {
    return registDtd(item, children, path, soil::kIndividualDtd);
}

bool IrregularImageReader::registTSFolderRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                         const std::string& path) {
    if (!registBelowFolder(item, children, path, soil::kSheetFolder,
                           [this](TreeNode* node) { return createTSFolderRegisterOperator(node); })) {
        return false;
    }
    m_tsFolderNames.push_back(rz::fileName(path));
    return true;
}

bool IrregularImageReader::registGraphFileRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                          const std::string& path) {
    return registBelowFolder(item, children, path, soil::kGraphFile,
                             [this](TreeNode* node) { return createGraphFileRegisterOperator(node); });
}

bool IrregularImageReader::registSketchFileRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                           const std::string& path) {
    return registBelowFolder(item, children, path, soil::kSketchFile,
                             [this](TreeNode* node) { return createSketchFileRegisterOperator(node); });
}

void IrregularImageReader::appendRegistration(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                              FileRegisterOperator* op, TreeNode* node, unsigned int kind,
                                              const std::string& path) {
    if (op == nullptr) return;
    op->setSpecNode(node);
    op->setRorozID(kind);
    op->setMediaNum(m_mediaNum);
    op->setPath(path);
    // a test folder's item registers the folder's graphs and sketches below it
    if (dynamic_cast<TSFolderRegisterOperator*>(op) != nullptr) {
        children.push_back(createTSFolderRegisterItem(item, op));
    } else {
        children.push_back(new FileRegisterItem(item, op));
    }
}

FileRegisterOperator* IrregularImageReader::createFileRegisterOperator(TreeNode* node) {
    return new (std::nothrow) FileRegisterOperator(node, getIRule(), nullptr);
}

FileRegisterOperator* IrregularImageReader::createExDTDFileRegisterOperator(TreeNode* node) {
    return new (std::nothrow) ExDTDFileRegisterOperator(node, getIRule(), nullptr);
}

FileRegisterOperator* IrregularImageReader::createTSFolderRegisterOperator(TreeNode* node) {
    return new (std::nothrow) TSFolderRegisterOperator(node, getIRule(), nullptr);
}

FileRegisterItem* IrregularImageReader::createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op) {
    return new TSFolderRegisterItem(parent, op);
}

FileRegisterOperator* IrregularImageReader::createGraphFileRegisterOperator(TreeNode* node) {
    return new (std::nothrow) GraphFileRegisterOperator(node, getIRule(), nullptr);
}

FileRegisterOperator* IrregularImageReader::createSketchFileRegisterOperator(TreeNode* node) {
    return new (std::nothrow) SketchFileRegisterOperator(node, getIRule(), nullptr);
}

TreeNode* IrregularImageReader::getNode(const std::string& path) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    // no medium being read: nothing of the work area to ask
    if (decimalNumber(workArea.getProperties().getProperty("MediaNum").toString()) == 0) return m_specNode;
    return moldo::reader::folderNodeOf(workArea, brume::activeManager<ObjectManager>(MANAGER_OBJECT), path, m_specNode);
}

int IrregularImageReader::isGraph_SketchFile(const std::string& path) {
    const EImageType type = BoringCommonFunction::getFileType(rz::fileName(path));
    if (type == IMAGE_NONE) return IMAGE_NONE;
    return isTSFolder(rz::parentPath(path)) ? type : IMAGE_NONE;
}

bool IrregularImageReader::isTSFolder(const std::string& path) {
    const std::string folder = rz::parentPath(path);
    return soil::liesInTestFolder(soil::belowMediumFolder(getRegulationPath(folder), m_mediaNum)) &&
           checkTSFolderName(path) && chackDataFolderName(rz::fileName(folder));
}

bool IrregularImageReader::checkTSFolderName(const std::string& path) {
    Lookups& found = lookups();
    if (!found.sheetsRead) {
        found.sheetsRead = true;
        RorozIDFilter filter(soil::kDataSheet, true);
        NodeIterator walk(m_specNode, true, &filter);
        for (TreeNode* node = m_specNode == nullptr ? nullptr : walk.getNext(); node != nullptr; node = walk.getNext()) {
            TreeNode* parent = node->getParentNode();
            if (parent == nullptr || parent->getReference() == nullptr || node->getReference() == nullptr) continue;
            found.sheets.insert(sheetKey(parent->getReference()->getName(), rz::fileStem(node->getReference()->getName())));
        }
    }
    return found.sheets.count(sheetKey(rz::fileName(rz::parentPath(path)), rz::fileName(path))) != 0;
}

bool IrregularImageReader::isBrgTestDTD(const std::string& path) {
    const std::string codes = getBoringTestCodeCsvMstPath();
    if (codes.empty()) return false;
    // a DTD of a data folder lies in a folder directly in BORING/TEST
    const std::string folder = rz::parentPath(path);
    if (!soil::liesInTestFolder(soil::belowMediumFolder(getRegulationPath(folder), m_mediaNum))) return false;
    const std::string name = rz::fileName(path);
    const bool listed = BoringCommonFunction::searchItemFromMasterEx({name}, codes) ||
                        rz::mbEqualsNoCase(name, getBoringTestIndDtdFileName()) ||
                        rz::mbEqualsNoCase(name, getBoringTestGrpDtdFileName());
    return listed && chackDataFolderName(rz::fileName(folder));
}

bool IrregularImageReader::chackDataFolderName(const std::string& folderName) {
    Lookups& found = lookups();
    if (!found.rulesRead) {
        found.rulesRead = true;
        try {
            DataCheckMasterOperator checks(getDataCheckIMaster());
            CheckerParam param;
            if (checks.initData() && checks.getCheckParam(&param, soil::kNamingCheck)) {
                for (uint32_t i = 0; i < param.getCount(); ++i) {
                    const CheckerItems* items = param.indexOf(i);
                    for (uint32_t j = 0; items != nullptr && j < items->getCount(); ++j) {
                        const CheckerItem* entry = items->indexOf(j);
                        if (entry != nullptr && rz::mbEqualsNoCase(entry->getElement(), "命名規則")) {
                            found.folderRules.push_back(entry->getValue());
                        }
                    }
                }
            }
        } catch (const BrumeException&) {
            found.folderRules.clear();
        }
    }
    bool refused = false;
    for (const std::string& rule : found.folderRules) {
        if (ruleTakes(rule, folderName, refused)) return true;
        if (refused) return false;
    }
    return false;
}

std::string IrregularImageReader::getBoringTestCodeCsvMstPath() {
    Lookups& found = lookups();
    if (!found.codeMasterRead) {
        found.codeMasterRead = true;
        try {
            DataCheckMasterOperator checks(getDataCheckIMaster());
            if (checks.initData()) found.codeMaster = BoringCommonFunction::getBoringTestCodeCsvMstPath(checks);
        } catch (const BrumeException&) {
            found.codeMaster.clear();
        }
    }
    return found.codeMaster;
}

IMaster* IrregularImageReader::getDataCheckIMaster() { return moldo::ruleMaster(getIRule(), MASTER_DATACHECK); }

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
