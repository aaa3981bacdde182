#include <moldo/CheckerSupport.h>
#include <moldo/FileCompareChecker.h>
#include <moldo/NamingChecker.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace {

const unsigned int kOutsideFolderKind = 999000;

// The path of the object's real-file role; a failure when it has none.
std::string requiredFilePath(IRoroz* object) {
    RorozRealFile* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (file == nullptr) throw std::runtime_error("no real file");
    return file->getPath();
}

// The folder path of the object's folder role; a failure when it has none.
std::string requiredFolderPath(IRoroz* object) {
    RorozFolder* folder = getRole<RorozFolder>(object, ROLE_FOLDER);
    if (folder == nullptr) throw std::runtime_error("no folder");
    return rz::normaliseSeparators(folder->getPath());
}

}  // namespace

FileCompareChecker::FileCompareChecker(IRule* rule, CheckErrReporter* reporter) : IDataLastChecker(rule, reporter) {}

FileCompareChecker::~FileCompareChecker() = default;

bool FileCompareChecker::action() const {
    if (m_targetList.empty()) return true;
    // The objects of the kinds that the rules name are gathered once for the whole run.
    m_kinds = std::make_unique<std::map<unsigned int, Kind>>();
    for (IRoroz* object : m_targetList) check(object);
    m_kinds.reset();
    return true;
}

FileCompareChecker::Kind& FileCompareChecker::kind(unsigned int rorozID) const {
    if (!m_kinds) m_kinds = std::make_unique<std::map<unsigned int, Kind>>();
    const auto known = m_kinds->find(rorozID);
    if (known != m_kinds->end()) return known->second;
    Kind& gathered = (*m_kinds)[rorozID];
    const bool byObjectName = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isDataCheck();
    TreeNode* root = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY).getRoot();
    if (root == nullptr) return gathered;
    RorozIDFilter filter(rorozID, true);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr) continue;
        if (gathered.first == nullptr) gathered.first = object;
        const std::string path = moldo::realFilePath(object);
        if (path.find('/') == std::string::npos) continue;
        const std::string name = byObjectName ? object->getName() : FileInfoGetter::getFileName(path);
        gathered.names.push_back(name);
        if (name.size() == 12) gathered.byStem.emplace(name.substr(0, 8), gathered.names.size() - 1);
    }
    return gathered;
}

bool FileCompareChecker::hasCounterpart(const Kind& candidates, const std::string& name) const {
    if (name.size() == 12) {
        const auto range = candidates.byStem.equal_range(name.substr(0, 8));
        for (auto it = range.first; it != range.second; ++it) {
            if (IsFileNameCheck(candidates.names[it->second], name)) return true;
        }
    }
    // The engine's own test matches only 12-byte names with the same stem; a derived test may
    // match others, so it sees every candidate.
    if (typeid(*this) == typeid(FileCompareChecker)) return false;
    for (const std::string& candidate : candidates.names) {
        if (IsFileNameCheck(candidate, name)) return true;
    }
    return false;
}

bool FileCompareChecker::check(IRoroz* object) const {
    brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        const std::string others = row->getValue("その他");
        const std::string target = row->getValue("チェック対象");
        const std::string item = row->getValue("項目名");
        const std::string compared = row->getValue("比較対象項目名");
        const std::string method = row->getValue("比較方法");
        if (others.empty() || target.empty() || item.empty() || compared.empty() || method != "1") continue;
        try {
            const unsigned int kindNumber = moldo::rorozIDOf(object);
            if (kindNumber == static_cast<unsigned int>(std::atoi(target.c_str()))) {
                OthrsStateCheck(static_cast<unsigned int>(std::atoi(others.c_str())));
                const std::string path = requiredFilePath(object);
                if (path.find('/') == std::string::npos) continue;
                const std::string name = FileInfoGetter::getFileName(path);
                if (!hasCounterpart(kind(static_cast<unsigned int>(std::atoi(compared.c_str()))), name)) {
                    error_NonFile(object, name, "1");
                }
            } else if (kindNumber == kOutsideFolderKind) {
                std::string folder = requiredFolderPath(object);
                std::string parent;
                if (!folder.empty()) {
                    // Relative to the medium: the part before the first separator goes.
                    const size_t first = folder.find('/');
                    if (first != std::string::npos) folder.erase(0, first + 1);
                    const size_t last = folder.rfind('/');
                    parent = last == std::string::npos ? folder : folder.substr(0, last);
                }
                error_NonFile(object, parent, folder, "2");
            }
        } catch (...) {
            return false;
        }
    }
    return result;
}

bool FileCompareChecker::IsFileNameCheck(const std::string& candidate, const std::string& name) const {
    return candidate.size() == 12 && name.size() == 12 && candidate.compare(0, 8, name, 0, 8) == 0;
}

bool FileCompareChecker::error_NonFile(IRoroz* object, const std::string& first, const std::string& second,
                                       const std::string& number) const {
    std::string message;
    const bool readable = second.empty()
                              ? moldo::composeMessage(CheckErrMsgOperator::CDM_FILECOMPARE, number, {}, message)
                              : moldo::composeMessage(CheckErrMsgOperator::CDM_FILECOMPARE, number, {first, second}, message);
    if (!readable) return false;
    m_pReporter->createReport_FileComposition(object, Evaluation::Error, message);
    return true;
}

bool FileCompareChecker::error_NonFile(IRoroz* object, const std::string& value, const std::string& number) const {
    std::string message;
    const bool readable = value.empty()
                              ? moldo::composeMessage(CheckErrMsgOperator::CDM_FILECOMPARE, number, {}, message)
                              : moldo::composeMessage(CheckErrMsgOperator::CDM_FILECOMPARE, number, {value}, message);
    if (!readable) return false;
    m_pReporter->createReport_FileComposition(object, Evaluation::Error, message);
    return true;
}

bool FileCompareChecker::OthrsStateCheck(unsigned int kindNumber) const {
    brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    Kind& gathered = kind(kindNumber);
    if (!gathered.othersChecked) {
        std::string missing;
        gathered.othersFolder = gathered.first != nullptr && checkFolderExist(gathered.first, std::string(), missing);
        gathered.othersChecked = true;
    }
    m_bOthersFolder = gathered.othersFolder;
    return true;
}

bool FileCompareChecker::checkFolderExist(IRoroz* object, const std::string& subPath, std::string& missing) const {
    try {
        WorkAreaManager& area = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        std::string folder = requiredFolderPath(object);
        if (!folder.empty()) folder.erase(0, 1);
        const unsigned int media = moldo::mediaOfRun(area);
        for (unsigned int medium = 1; medium <= media; ++medium) {
            if (area.isExistObject(medium, rz::join(rz::join(area.getWorkDiskPath(medium), subPath), folder))) return true;
        }
        missing = folder;
        return false;
    } catch (...) {
        return false;
    }
}

std::string FileCompareChecker::changeFileNumber(unsigned int number) const {
    static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string text = std::to_string(number);
    const char last = text.back();
    const int tens = text.size() < 2 ? 0 : std::atoi(text.substr(0, text.size() - 1).c_str());
    if (tens > 35) return std::string();
    return std::string{kDigits[tens], last};
}

bool FileCompareChecker::CheckTypeHalfNum(const std::string& text) const {
    return NamingChecker(m_pRule, nullptr).CheckTypeHalfNum(text);
}
