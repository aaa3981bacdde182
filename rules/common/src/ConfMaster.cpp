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
    const std::string path = rz::join(CoreMain::getMasterPath(brume::activeProductID()), m_file);
    if (!readCommonRecords(path, m_number, m_master, m_records)) {
        if (RuleMasterCache::firstTime(nullptr, path)) CommonFunction::errorLogging(replaceAll(m_unreadable, "%s", path));
        return nullptr;
    }
    return m_records.get();
}

bool readCommonRecords(const std::string& path, unsigned int number, std::unique_ptr<IMaster>& master,
                       std::unique_ptr<CommonMasterOperator>& records) {
    std::unique_ptr<IMaster> loaded(new IMaster(MASTER_TYPE{brume::activeProductID(), number}));
    std::unique_ptr<CommonMasterOperator> read;
    try {
        if (loaded->load(path, true)) {
            read.reset(new CommonMasterOperator(loaded.get(), false));
            if (!read->initData()) read.reset();
        }
    } catch (const std::exception&) {
        read.reset();
    }
    // the operator reads through the master: it goes first
    records.reset();
    master.reset();
    if (!read) return false;
    master = std::move(loaded);
    records = std::move(read);
    return true;
}

}  // namespace rz::pack
