#include <pedrelc/NamingBoringTestChecker.h>

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/SoilKinds.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>

#include <algorithm>
#include <cstdlib>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

namespace soil = mlit_doboku_kouji_BORING_TEST_H15_07::soil;

NamingBoringTestChecker::NamingBoringTestChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_kouji_BORING_TEST_H15_07::NamingBoringTestChecker(rule, reporter) {}

NamingBoringTestChecker::~NamingBoringTestChecker() = default;

bool NamingBoringTestChecker::check(IRoroz* object) const {
    const bool folder = checkFolderName(object);
    const bool serials = checkFolderNameRenban(object);
    const bool names = NamingChecker::check(object);
    return folder && serials && names;
}

bool NamingBoringTestChecker::checkFolderNameRenban(IRoroz* object) const {
    brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (moldo::rorozIDOf(object) != soil::kDataFolder) return true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (row->getValue("チェックタイプ") != "E") continue;
        const std::string item = row->getValue("項目名");
        const size_t length = static_cast<size_t>(std::max(0, std::atoi(item.c_str())));
        if (!isCheckTarget(soil::kDataFolder, moldo::targetsOf(*row))) continue;
        RorozIDFilter filter(soil::kSheetFolder, true);
        NodeIterator walk = object->getTreeIterator();
        walk.setFilter(&filter);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            IRoroz* folder = node->getReference();
            if (folder == nullptr) continue;
            const std::string name = folder->getName();
            if (name.size() != length || name.size() < 3 || name.compare(3, 3, "000") != 0) continue;
            RorozXmlData* record = getRole<RorozXmlData>(object, ROLE_XMLDATA);
            if (record == nullptr) return false;
            if (record->getData("試料番号").empty()) continue;
            std::string message;
            try {
                message = CheckMessage::format(
                    BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_NAMING, "7"),
                    {"フォルダ名"});
            } catch (const BrumeException&) {
                // no error-message master: nothing is reported
                continue;
            }
            m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, name, message);
        }
    }
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
