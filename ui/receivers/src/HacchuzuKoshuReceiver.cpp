#include <tarrow/HacchuzuKoshuReceiver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/HacchuzuXmlSubject.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CDlg_Koshu.h"
#include "CHacchuzuXmlViewDlg.h"

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/TParameter.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmCommonFunction.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <grid/VSFlexGrid.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

const char kGuideline[] = "適用要領基準";

// One macro of `count` group additions (`Command::XmlParentNodeAppend`) or removals (`Command::XmlParentNodeDelete`) of `group`.
void changeGroups(unsigned int id, unsigned int count, IRoroz* object, const std::string& group) {
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::XmlUpdate, true));
    if (macro == nullptr) throw BrumeException("コマンドを作成できません。");
    for (unsigned int i = 0; i < count; ++i) {
        auto* bag = new CommandParameter(macro->getType());
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
        bag->setParameter("RepeatParent", new TParameter<std::string>(group));
        appendCommandWithParameter(*macro, id, bag);
    }
    if (!runInProcessCommand(macro.get()))
        CommonFunction::errorLogging(formatString("対象工種の繰り返し項目を変更できませんでした。[%s]", group.c_str()));
}

}  // namespace

HacchuzuKoshuReceiver::HacchuzuKoshuReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

HacchuzuKoshuReceiver::~HacchuzuKoshuReceiver() = default;

long HacchuzuKoshuReceiver::numericCode(const std::string& code) {
    size_t at = 0;
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
    return std::strtol(code.c_str() + at, nullptr, 10);
}

int HacchuzuKoshuReceiver::guidelineKind(DmRorozXmlData& data) {
    const unsigned int count = data.getCompositeElementCount(kGuideline);
    if (count == 0) return 0;
    if (count > 1) return 1;
    const std::string value = data.getData(kGuideline);
    if (value.find("農村") != std::string::npos) return 2;
    if (value.find("港湾") != std::string::npos) return 3;
    Properties& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getProperties();
    const std::string control = work.isExistPropety("DmCtrlName") ? work.getProperty("DmCtrlName").toString() : "";
    return control.find("港湾") != std::string::npos ? 3 : 1;
}

bool HacchuzuKoshuReceiver::action() {
    tarrow::ResourceHandleGuard resources;
    CDlg_Koshu dialog;
    dialog.m_items.clear();
    IRoroz* drawing = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    dialog.m_currentNumber = getTParameter<std::string>(m_pParameter, "GeneralStr")->getValue();
    HacchuzuXmlSubject* subject = getTParameter<HacchuzuXmlSubject*>(m_pParameter, "GeneralDWORD")->getValue();
    CHacchuzuXmlViewDlg* view = getTParameter<CHacchuzuXmlViewDlg*>(m_pParameter, "GeneralUint")->getValue();
    CVSFlexGrid* grid = view != nullptr ? view->getGridInterface() : nullptr;
    if (grid == nullptr || subject == nullptr || drawing == nullptr) return false;

    dialog.m_numbersInUse.clear();
    dialog.m_numbersToClear.clear();
    for (long row = grid->GetFixedRows(); row < grid->GetRows(); ++row) {
        const std::string used(grid->GetTextMatrix(row, 2));
        if (!used.empty()) dialog.m_numbersInUse.insert(used);
    }

    auto* rule = dynamic_cast<AbstractIRule*>(
        brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getDmIRuleByRorozID(drawing->getType().rorozID));
    if (rule == nullptr) {
        CommonFunction::errorLogging("図面の要領が見つからないため、対象工種を編集できません。");
        return false;
    }
    IMaster* master = rule->getMaster(MASTER_CAD_DEF);
    if (master == nullptr) return false;
    CADDefMasterOperator definitions(master);
    if (!definitions.initData()) return false;
    std::vector<MasterData> records;
    definitions.getData(records, "対象工種", "");
    {
        for (const MasterData& record : records) {
            KoshuItem item{false, record.getParam(CommonMasterOperator::DRT_DATA).toString(),
                           record.getParam(CommonMasterOperator::DRT_DISP).toString()};
            if (!item.number.empty() || !item.summary.empty()) dialog.m_items.push_back(item);
        }
    }

    IRoroz* registerObject = subject->getRegisterObject();
    auto* data = registerObject != nullptr ? getRole<DmRorozXmlData>(registerObject, ROLE_XMLDATA) : nullptr;
    if (data == nullptr) return false;
    const std::string group =
        DmCommonFunction::getXMLSpecialElement(registerObject, SchemaDefsType::SPECIAL_KOSHU_GROUP);
    const std::string codeMember =
        DmCommonFunction::getXMLSpecialElement(registerObject, SchemaDefsType::SPECIAL_KOSHU_CODE);
    const std::string nameMember =
        DmCommonFunction::getXMLSpecialElement(registerObject, SchemaDefsType::SPECIAL_KOSHU_NAME);
    dialog.m_mode = guidelineKind(*data);

    long current = 0;
    const unsigned int occurrences = data->getCompositeElementCount(group);
    for (unsigned int i = 0; i < occurrences; ++i) {
        KoshuItem item{true, data->getData(group, i, codeMember), data->getData(group, i, nameMember)};
        if (item.number.empty() && item.summary.empty()) continue;
        dialog.m_items.push_back(item);
        ++current;
    }

    const INT_PTR answer = dialog.DoModal();
    if (answer == IDCANCEL) return false;
    if (answer != IDOK) return true;

    // the chosen type takes the cell text's place: the caller reads one value
    m_pParameter->deleteParameter("GeneralStr");
    m_pParameter->setParameter("GeneralStr", new TParameter<std::string>(dialog.m_currentNumber));
    // one entry per number, the first in the dialog's order, in ascending order
    std::map<long, KoshuItem> byCode;
    for (const KoshuItem& item : dialog.m_items) byCode.emplace(numericCode(item.number), item);
    std::vector<KoshuItem> ordered;
    for (const auto& entry : byCode) ordered.push_back(entry.second);
    const long difference = static_cast<long>(ordered.size()) - current;
    if (difference < 0) changeGroups(Command::XmlParentNodeDelete, static_cast<unsigned int>(-difference), registerObject, group);
    if (difference > 0) changeGroups(Command::XmlParentNodeAppend, static_cast<unsigned int>(difference), registerObject, group);
    for (size_t i = 0; i < ordered.size(); ++i) {
        const auto at = static_cast<unsigned int>(i);
        if (!data->setData(group, at, codeMember, ordered[i].number) ||
            !data->setData(group, at, nameMember, ordered[i].summary))
            CommonFunction::errorLogging(formatString("対象工種を書き込めませんでした。[%s]", ordered[i].number.c_str()));
    }
    // a group the removal keeps (a parent's last one) must not keep a removed type
    for (unsigned int i = static_cast<unsigned int>(ordered.size()); i < data->getCompositeElementCount(group); ++i) {
        data->setData(group, i, codeMember, std::string());
        data->setData(group, i, nameMember, std::string());
    }
    for (const std::string& removed : dialog.m_numbersToClear)
        m_pParameter->setParameter("GeneralLong", new TParameter<long>(numericCode(removed)));
    return true;
}
