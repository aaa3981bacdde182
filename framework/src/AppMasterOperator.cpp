#include <garnox/AppMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <brume/BrumeException.h>

#include "MasterRecords.h"

const char* const AppMasterOperator::APP_EXT = "appex";
const char* const AppMasterOperator::APP_NAME = "appname";

namespace {

// Fills the record's parameter, adding it when the template lacked it, so the new record never
// ends up without its value.
void putParam(MasterData& record, const char* name, const std::string& value) {
    if (!record.setParam(name, value)) record.appendParam(name, value);
}

}  // namespace

AppMasterOperator::AppMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_APPLICATION, editable) {
    setTargetName("appdata");
}

AppMasterOperator::~AppMasterOperator() = default;

std::string AppMasterOperator::getAppName(const std::string& ext) {
    MasterData record = garnox::firstRecordWith(*this, APP_EXT, ext);
    return record.isNull() ? std::string() : garnox::paramText(record, APP_NAME);
}

bool AppMasterOperator::existAppExt(const std::string& ext) { return !garnox::firstRecordWith(*this, APP_EXT, ext).isNull(); }

bool AppMasterOperator::removeAppExt(const std::string& ext) {
    if (!isEditable()) throw BrumeException();
    for (unsigned int i = 1; i <= getCount(); ++i) {
        if (garnox::paramText(indexOf(i), APP_EXT) == ext) return removeData(i);
    }
    return false;
}

bool AppMasterOperator::append(const std::string& ext, const std::string& appName) {
    try {
        MasterData record = appendData();
        putParam(record, APP_EXT, ext);
        putParam(record, APP_NAME, appName);
        return true;
    } catch (...) {
        return false;
    }
}
