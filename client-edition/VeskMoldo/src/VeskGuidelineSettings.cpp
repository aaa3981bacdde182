#include <veskmoldo/VeskGuidelineSettings.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <garnox/CADSettingMasterOperator.h>
#include <garnox/CheckListMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LogPriority.h>
#include <garnox/PDFSettingMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <list>
#include <memory>

namespace vesk {

namespace {

// Same length and equal without regard to case.
bool sameName(const std::string& name, const std::string& constant) {
    return name.size() == constant.size() && _mbsicmp(name, constant) == 0;
}

int number(const MasterItem& item) { return std::atoi(item.toString().c_str()); }

void put(Properties& properties, const std::string& key, const std::string& value) {
    properties.setProperty(key, MasterItem(value));
}

std::string inMasterFolder(unsigned int productID, const std::string& relative) {
    if (relative.empty()) return std::string();
    std::string path = rz::normaliseSeparators(relative);
    while (!path.empty() && path[0] == '/') path.erase(0, 1);
    return rz::join(CoreMain::getMasterPath(productID), path);
}

SpecOperator& classOf(SpecOperator& specs, const SPEC_INFO& spec) {
    specs.setClassPath(("/" + spec.specClass).c_str());
    return specs;
}

// A master of the number loaded from the path; null when it does not load.
std::unique_ptr<IMaster> loaded(unsigned int productID, unsigned int masterNumber, const std::string& path) {
    auto master = std::make_unique<IMaster>(MASTER_TYPE{productID, masterNumber});
    if (path.empty() || !master->load(path, true)) return nullptr;
    return master;
}

}  // namespace

std::string guidelineMasterPath(unsigned int productID, const SPEC_INFO& spec, unsigned int masterNumber) {
    SpecOperator specs;
    std::string relative;
    if (!classOf(specs, spec).getMasterFilesByKey(spec.controlName.c_str(), spec.specKey.c_str(), masterNumber, 0,
                                                  relative))
        return std::string();
    return inMasterFolder(productID, relative);
}

std::string guidelineClassMasterPath(unsigned int productID, const SPEC_INFO& spec, unsigned int specEntry,
                                     unsigned int masterNumber) {
    SpecOperator specs;
    std::string relative;
    if (!classOf(specs, spec).getSpecCommonMasterFile(specEntry, masterNumber, relative)) return std::string();
    return inMasterFolder(productID, relative);
}

bool putPdfSettings(CommonMasterManager& masters, unsigned int productID, const SPEC_INFO& spec,
                    Properties& properties) {
    const std::string path = guidelineMasterPath(productID, spec, MASTER_CHECKLIST);
    if (path.empty()) return false;
    IMaster* settings = masters.getMaster(MASTER_TYPE{productID, MASTER_PDF_SETTING});
    if (settings == nullptr) {
        std::unique_ptr<IMaster> read = loaded(productID, MASTER_PDF_SETTING, path);
        if (read == nullptr) return false;
        settings = read.get();
        masters.setMasterType(MASTER_PDF_SETTING, read.release());
    }
    PDFSettingMasterOperator records(settings, false);
    if (!records.initData()) return false;
    for (unsigned int i = 1; i <= records.getCount(); ++i) {
        MasterData record = records.indexOf(i);
        const std::string name = record.getParam(CommonMasterOperator::DRT_TARGET).toString();
        const MasterItem value = record.getParam(CommonMasterOperator::DRT_DATA);
        if (sameName(name, PDFSettingMasterOperator::PDF_SIZE_CHECK)) {
            put(properties, PDFSettingMasterOperator::PDF_SIZE_CHECK, number(value) != 0 ? "1" : "0");
        } else if (sameName(name, PDFSettingMasterOperator::PDF_SIZE)) {
            put(properties, PDFSettingMasterOperator::PDF_SIZE, value.toString());
        }
    }
    return true;
}

bool putCheckList(const std::string& path, unsigned int productID, Properties& properties) {
    if (path.empty()) {
        CommonFunction::generalLogging(
            formatString("要領マスタが以下のマスタが定義されていない為、マスタの取得に失敗しました。マスタID:%d", MASTER_CHECKLIST),
            PRIORITY_WARNING, nullptr);
        return false;
    }
    std::unique_ptr<IMaster> master = loaded(productID, MASTER_CHECKLIST, path);
    if (master == nullptr) return false;
    CheckListMasterOperator checks(master.get(), false);
    if (!checks.initData()) return false;
    for (unsigned int i = 1; i <= checks.getCount(); ++i) {
        MasterData record = checks.indexOf(i);
        const int on = number(record.getParam(CheckListMasterOperator::CHL_DATA));
        std::list<MasterItem> ids;
        record.getParam(CheckListMasterOperator::CHL_CHECK_RID, ids);
        for (const MasterItem& id : ids) {
            put(properties, formatString("CheckID:%u", static_cast<unsigned int>(number(id))),
                on == 1 || on == 3 ? "1" : "0");
        }
    }
    return true;
}

bool putCadSettings(CommonMasterManager& masters, const std::string& path, unsigned int productID,
                    Properties& properties) {
    std::unique_ptr<IMaster> read = loaded(productID, MASTER_CAD_SETTING, path);
    if (read == nullptr) return false;
    IMaster* settings = read.get();
    masters.setMasterType(MASTER_CAD_SETTING, read.release());
    CADSettingMasterOperator records(settings, false);
    if (!records.initData()) return false;
    for (unsigned int i = 1; i <= records.getCount(); ++i) {
        MasterData record = records.indexOf(i);
        const std::string name = record.getParam(CommonMasterOperator::DRT_TARGET).toString();
        const int value = number(record.getParam(CommonMasterOperator::DRT_DATA));
        if (sameName(name, CADSettingMasterOperator::CAD_RESP_SUBJECT)) {
            const int condition = number(record.getParam(CommonMasterOperator::DRT_CONDITION));
            put(properties, formatString("%s:%u", CADSettingMasterOperator::CAD_RESP_SUBJECT.c_str(),
                                         static_cast<unsigned int>(condition)),
                std::to_string(value));
        } else if (sameName(name, CADSettingMasterOperator::CAD_SEL_DRAWING_KIND)) {
            put(properties, formatString("%s:%u", CADSettingMasterOperator::CAD_SEL_DRAWING_KIND.c_str(),
                                         static_cast<unsigned int>(value)),
                std::to_string(value));
        }
    }
    return true;
}

}  // namespace vesk
