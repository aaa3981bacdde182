#include <rulepack/ClientScope.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/CommonMasterOperator.h>

#include <win32/path.h>

#include <vector>

namespace rz::pack {

namespace {
const unsigned int kPairMaster = 401;
const char* const kPairFile = "conf/Vesk_PAIR.XML";
const char* const kNoneTarget = "NoneTarget";
}  // namespace

bool isNoneTarget(const std::string& controlName) {
    const unsigned int product = brume::activeProductID();
    const std::string path = rz::join(CoreMain::getMasterPath(product), kPairFile);
    try {
        IMaster master(MASTER_TYPE{product, kPairMaster});
        if (!master.load(path, true)) return false;
        CommonMasterOperator pairs(&master, false);
        if (!pairs.initData()) return false;
        std::vector<MasterData> listed;
        return pairs.getData(listed, kNoneTarget, controlName) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace rz::pack
