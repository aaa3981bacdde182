#include <moldo/CheckerSupport.h>
#include <moldo/DmExistChecker.h>

#include <garnox/CheckerItems.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

DmExistChecker::DmExistChecker(IRule* rule, CheckErrReporter* reporter)
    : ExistChecker(rule, reporter, MANAGER_DM_WORKAREA) {}

DmExistChecker::~DmExistChecker() = default;

bool DmExistChecker::check(IRoroz*) const { return action(); }

bool DmExistChecker::action() const {
    forgetStructure();
    const std::vector<CheckerItems*> rows = moldo::rowsOf(m_pParam);
    for (IRoroz* object : m_targetList) {
        ProcVisitor(object);
        for (CheckerItems* row : rows) {
            if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
            const std::string type = row->getValue("チェックタイプ");
            const std::string itemName = row->getValue("項目名");
            if (type == "D") {
                std::string missing;
                const std::string subPath = rz::normaliseSeparators(row->getValue("パス"));
                if (object->hasRole(ROLE_XMLDATA) && !checkFolderExist(object, itemName, subPath, missing)) {
                    report(object, "3", {itemName, missing});
                }
            } else if (type.empty() || type == "F") {
                if (!object->hasRole(ROLE_REALFILE) || checkFileExist(object)) continue;
                // A file without a path is reported without a folder.
                const std::string path = moldo::realFilePath(object);
                std::string folder;
                if (!path.empty()) {
                    folder = moldo::folderInImage(path, workArea().getProperties().getProperty("ImagePath").toString(), false);
                    if (folder.empty()) folder = kindName(object);
                }
                report(object, "2", {folder});
            }
        }
    }
    forgetStructure();
    return true;
}
