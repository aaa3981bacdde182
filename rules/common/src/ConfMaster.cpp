#include <rulepack/ConfMaster.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <moldo/RuleMasterCache.h>

#include <win32/path.h>

namespace rz::pack {

ConfMaster::ConfMaster(std::string file, unsigned int number, std::string unreadable)
    : m_file(std::move(file)), m_number(number), m_unreadable(std::move(unreadable)) {}

ConfMaster::~ConfMaster() {
    // the operator reads through the master: it goes first
    m_records.reset();
    m_master.reset();
}

CommonMasterOperator* ConfMaster::records() {
    if (m_tried) return m_records.get();
    m_tried = true;
    const unsigned int product = brume::activeProductID();
    const std::string path = rz::join(CoreMain::getMasterPath(product), m_file);
    std::unique_ptr<IMaster> master(new IMaster(MASTER_TYPE{product, m_number}));
    std::unique_ptr<CommonMasterOperator> records;
    try {
        if (master->load(path, true)) {
            records.reset(new CommonMasterOperator(master.get(), false));
            if (!records->initData()) records.reset();
        }
    } catch (const std::exception&) {
        records.reset();
    }
    if (!records) {
        if (RuleMasterCache::firstTime(nullptr, path)) CommonFunction::errorLogging(replaceAll(m_unreadable, "%s", path));
        return nullptr;
    }
    m_master = std::move(master);
    m_records = std::move(records);
    return m_records.get();
}

}  // namespace rz::pack
