#include <tarrow/InputRuleReceiver.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/XmlEditSchema.h>

#include <axiomet/IComboSelectDataCreater.h>
#include <axiomet/RulesFactory.h>

#include <brume/IRule.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/OperatorRole.h>
#include <garnox/ROROZ_TYPE.h>


#include <list>
#include <memory>

namespace {

enum : unsigned int { kListForm = 1, kListOrTypedForm = 3 };

}  // namespace

InputRuleReceiver::InputRuleReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

InputRuleReceiver::~InputRuleReceiver() = default;

bool InputRuleReceiver::action() {
    IRoroz* object = getTParameter<IRoroz*>(m_pParameter, "IRoroz")->getValue();
    XmlEditSchema xml(object);
    if (!xml.isOpen()) return false;
    const std::string name = getTParameter<std::string>(m_pParameter, "GeneralStr")->getValue();
    MasterData record = xml.element(name);
    if (record.isNull()) return false;
    const unsigned int form = XmlEditSchema::number(record, SchemaMasterOperator::SCM_INPUTFORM);
    m_pParameter->setParameter("InputRuleForm", new TParameter<unsigned int>(form));
    if (form != kListForm && form != kListOrTypedForm) return true;

    IRule* rule =
        brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getDmIRuleByRorozID(object->getType().rorozID);
    if (rule == nullptr) return true;
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_COMBO_SELECT_DATA_CREATER));
    auto* choices = dynamic_cast<IComboSelectDataCreater*>(role.get());
    if (choices == nullptr) return true;
    std::list<SelectListItem> items;
    choices->getSelectList(object, name, items);
    for (const SelectListItem& item : items) {
        m_pParameter->setParameter("InputRule", new TParameter<std::string>(item.data));
        m_pParameter->setParameter("InputRuleDisp", new TParameter<std::string>(item.disp));
    }
    return true;
}
