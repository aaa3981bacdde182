#include <moldo/CheckerSupport.h>
#include <moldo/ExistChecker.h>
#include <moldo/RuleStructure.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <list>

namespace {

const char* const kUnknownFileName = "ファイル名称不明";
// Folders of this kind of the delivered data are checked only where the work area holds them as
// valid folders.
const unsigned int kFilteredKind = 1001;

// Whether a value named for an object of the filtered kind is looked for.
bool validFolder(WorkAreaManager& area, const std::string& value) {
    if (value == "K_BOOK" || value == "K_DRAW") return true;
    const size_t slash = value.find('/');
    std::string name = value.substr(0, slash);
    if (name == "K_BOOK" || name == "K_DRAW") name = value;
    return area.isValidateFolder(name);
}

}  // namespace

ExistChecker::ExistChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataLastChecker(rule, reporter), m_workAreaManager(MANAGER_WORKAREA) {}

ExistChecker::ExistChecker(IRule* rule, CheckErrReporter* reporter, unsigned int workAreaManager)
    : IDataLastChecker(rule, reporter), m_workAreaManager(workAreaManager) {}

WorkAreaManager& ExistChecker::workArea() const { return brume::activeManager<WorkAreaManager>(m_workAreaManager); }

void ExistChecker::forgetStructure() const {
    m_structure.reset();
    m_structureRead = false;
}

ExistChecker::~ExistChecker() = default;

bool ExistChecker::check(IRoroz*) const { return true; }

bool ExistChecker::action() const {
    if (m_targetList.empty()) return true;
    forgetStructure();
    const std::vector<CheckerItems*> rows = moldo::rowsOf(m_pParam);
    for (IRoroz* object : m_targetList) {
        ProcVisitor(object);
        for (CheckerItems* row : rows) {
            const std::string itemName = row->getValue("項目名");
            const std::string type = row->getValue("チェックタイプ");
            const std::string subPath = rz::normaliseSeparators(row->getValue("パス"));
            if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
            if (type.empty() || type == "F") {
                if (!object->hasRole(ROLE_REALFILE) || checkFileExist(object)) continue;
                const std::string path = moldo::realFilePath(object);
                // A file without a path is never reported.
                if (!path.empty()) report(object, "2", {folderText(object, path)});
            } else if (type == "D") {
                std::string missing;
                if (object->hasRole(ROLE_XMLDATA) && !checkFolderExist(object, itemName, subPath, missing)) {
                    report(object, "3", {itemName, missing});
                }
            } else if (type == "G") {
                if (object->hasRole(ROLE_XMLDATA)) checkFolderExistTypeAll(object, itemName, subPath);
            } else if (type == "R") {
                // A record without a file of its own has nothing to look for.
                if (object->hasRole(ROLE_XMLDATA) && object->hasRole(ROLE_REALFILE)) checkFileExistEx(object, itemName);
            }
        }
    }
    forgetStructure();
    return true;
}

bool ExistChecker::checkFileExist(IRoroz* object) const {
    const std::string path = moldo::realFilePath(object);
    if (object->getName() == kUnknownFileName) return true;
    return moldo::onSomeMedium(workArea(), path);
}

bool ExistChecker::checkFileExistEx(IRoroz* object, const std::string& itemName) const {
    if (checkFileExist(object)) return true;
    report(object, "2", {itemName});
    return false;
}

bool ExistChecker::checkFolderExist(IRoroz* object, const std::string& itemName, const std::string& subPath,
                                    std::string& missing) const {
    return walkFolders(object, itemName, subPath, false, &missing);
}

bool ExistChecker::checkFolderExistTypeAll(IRoroz* object, const std::string& itemName, const std::string& subPath) const {
    walkFolders(object, itemName, subPath, true, nullptr);
    return true;
}

void ExistChecker::ProcVisitor(IRoroz*) const {}

bool ExistChecker::walkFolders(IRoroz* object, const std::string& itemName, const std::string& subPath, bool all,
                               std::string* missing) const {
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return true;
    const std::vector<std::string> values = data.all(itemName);
    WorkAreaManager& area = workArea();
    const unsigned int media = moldo::mediaOfRun(area);
    for (const std::string& written : values) {
        const std::string value = rz::normaliseSeparators(written);
        if (value.empty()) continue;
        if (m_workAreaManager == MANAGER_WORKAREA && moldo::rorozIDOf(object) == kFilteredKind &&
            !validFolder(area, value)) {
            continue;
        }
        bool found = false;
        for (unsigned int medium = 1; medium <= media && !found; ++medium) {
            found = area.isExistObject(medium, rz::join(rz::join(area.getWorkDiskPath(medium), subPath), value));
        }
        if (found) continue;
        if (!all) {
            *missing = value;
            return false;
        }
        report(object, "3", {itemName, value});
    }
    return true;
}

std::string ExistChecker::folderText(IRoroz* object, const std::string& path) const {
    std::string folder = FileInfoGetter::getParentPath(path);
    if (!folder.empty()) {
        const std::string image = workArea().getProperties().getProperty("ImagePath").toString();
        if (!image.empty()) folder = replaceAll(folder, image + "/", std::string());
    }
    return folder.empty() ? kindName(object) : folder;
}

std::string ExistChecker::kindName(IRoroz* object) const {
    if (!m_structureRead) {
        m_structure = moldo::openStructureMaster(m_pRule);
        m_structureRead = true;
    }
    return m_structure ? m_structure->getName(moldo::rorozIDOf(object)) : std::string();
}

void ExistChecker::report(IRoroz* object, const char* number, std::initializer_list<CheckMessage::Value> values) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_EXIST, number, values, message)) return;
    m_pReporter->createReport_FileComposition(object, Evaluation::Error, message);
}
