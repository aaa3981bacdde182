#include <pedrela/InspectListCreater.h>

#include <pedrela/SoilKinds.h>

#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
const unsigned int kSchemaMaster = 101;
const unsigned int kTitleSpecial = 22;
}  // namespace

InspectListCreater::InspectListCreater(IRule* rule) : InspectListCreaterImpl(rule) {}

InspectListCreater::~InspectListCreater() = default;

std::string InspectListCreater::getTitle(IRoroz* object) {
    std::unique_ptr<SchemaMasterOperator> schema =
        moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(getIRule(), kSchemaMaster));
    RorozXmlData* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (!schema || data == nullptr) return std::string();
    // an exchange data file is titled as its data sheet
    const unsigned int section =
        object->getType().rorozID == soil::kExchangeData ? soil::kDataSheet : data->getSectionType();
    const std::string element = schema->getElementName(section, kTitleSpecial);
    return element.empty() ? std::string() : data->getData(element);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
