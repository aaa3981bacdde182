#include <ostrac/DataChecker_Vesk.h>

#include <axiomet/AbstractIRule.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <garnox/CommonMasterOperator.h>
#include <win32/path.h>

#include <string>
#include <vector>

namespace mlit_doboku_sekkei_indedvesk_h19_04 {

namespace {
const unsigned int kPairMaster = 401;
const char* const kPairFile = "conf/Vesk_PAIR.XML";
const char* const kNoneTarget = "NoneTarget";
}  // namespace

DataChecker_Vesk::DataChecker_Vesk(IRule* rule) : mlit_doboku_sekkei_inded_h16_06::DataChecker(rule) {}

DataChecker_Vesk::~DataChecker_Vesk() = default;

bool DataChecker_Vesk::action() {
    if (!IsValidateVesk()) return true;
    return RuleCheckerImpl::action();
}

bool DataChecker_Vesk::IsValidateVesk() {
    const unsigned int product = CoreMain::getInstance()->getActiveProductID();
    const std::string path = rz::join(CoreMain::getMasterPath(product), kPairFile);
    IMaster master(MASTER_TYPE{product, kPairMaster});
    if (!master.load(path, true)) return true;
    CommonMasterOperator pairs(&master, true);
    if (!pairs.initData()) return true;
    AbstractIRule* rule = getRule();
    const std::string control = rule == nullptr ? std::string() : rule->getControlName();
    std::vector<MasterData> listed;
    return pairs.getData(listed, kNoneTarget, control) == 0;
}

}  // namespace mlit_doboku_sekkei_indedvesk_h19_04
