#include <tarrow/DllInfoReceiver.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/SubVersion.h>

#include "CVersionDlg.h"

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>
#include <moldo/RoleAccess.h>

#include <win32/mbstring.h>
#include <win32/registry.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char kNoRegistNumber[] = "COMMON.XML 登録番号/データの取得に失敗しました。";
// the index management file
const unsigned int kIndexFileRorozID = 1001;
// room of the version text
const size_t kVersionRoom = 255;

IMaster* commonMaster() {
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    return masters.getMaster(MASTER_TYPE{brume::activeProductID(), MASTER_COMMON});
}

std::string field(const MasterData& record, const char* name) { return record.getParam(name).toString(); }

// The element of the loaded delivery's index data; empty without a delivery.
std::string indexValue(const std::string& element) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    TreeNode* root = hierarchy.getRoot();
    if (root == nullptr) return std::string();
    RorozIDFilter filter(kIndexFileRorozID, false);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr) continue;
        auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        return data != nullptr ? data->getData(element) : std::string();
    }
    return std::string();
}

// At most `room` bytes of the text, never half a double-byte character.
std::string cutOnCharacter(const std::string& text, size_t room) {
    if (text.size() <= room) return text;
    const auto* begin = reinterpret_cast<const unsigned char*>(text.c_str());
    const unsigned char* at = begin;
    while (*at != 0) {
        const unsigned char* next = _mbsinc(at);
        if (static_cast<size_t>(next - begin) > room) break;
        at = next;
    }
    return text.substr(0, static_cast<size_t>(at - begin));
}

// The data of the value named exactly "Version" (the store finds names whatever their case, so
// the names are compared here); empty without the key or the value.
std::string machineVersion(const std::string& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return std::string();
    std::string version;
    for (DWORD index = 0;; ++index) {
        char name[256] = {};
        DWORD nameSize = sizeof name;
        std::vector<BYTE> data(4096);
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        const LONG result = RegEnumValue(opened, index, name, &nameSize, nullptr, &type, data.data(), &dataSize);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS) continue;
        if (std::string(name) != "Version" || type != REG_SZ) continue;
        version.assign(reinterpret_cast<const char*>(data.data()), dataSize);
        version = version.substr(0, version.find('\0'));
        break;
    }
    RegCloseKey(opened);
    return cutOnCharacter(version, kVersionRoom);
}

}  // namespace

DllInfoReceiver::DllInfoReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

DllInfoReceiver::~DllInfoReceiver() = default;

bool DllInfoReceiver::action() {
    try {
        IMaster* master = commonMaster();
        if (master == nullptr) return false;
        std::string element;
        {
            CommonMasterOperator common(master, false);
            if (!common.initData()) return false;
            std::vector<MasterData> records;
            if (common.getData(records, "登録番号", "") == 0) {
                CommonFunction::errorLogging(kNoRegistNumber);
                return false;
            }
            element = field(records.back(), CommonMasterOperator::DRT_DISP);
        }
        const std::string registNumber = indexValue(element);

        CoreMain* core = CoreMain::getInstance();
        const unsigned int product = core->getActiveProductID();
        const std::string key = core->getProductRegistryKey(product);
        if (key.empty()) return false;
        std::string version = machineVersion(key);

        std::string printCaption;
        std::string subVersion;
        {
            CommonMasterOperator common(master, false);
            if (!common.initData()) return false;
            std::vector<MasterData> printRecords;
            common.getData(printRecords, "印刷情報", "");
            for (const MasterData& record : printRecords) {
                if (field(record, CommonMasterOperator::DRT_DATA) != "PRINT_NO") continue;
                printCaption = field(record, CommonMasterOperator::DRT_DISP);
                if (!printCaption.empty()) printCaption += "：";
            }
            std::vector<MasterData> subRecords;
            common.getData(subRecords, "サブバージョン番号", "");
            for (const MasterData& record : subRecords) {
                const std::string data = field(record, CommonMasterOperator::DRT_DATA);
                if (!data.empty()) subVersion = data;
            }
        }
        if (!subVersion.empty()) version += "." + tarrow::unscrambleSubVersion(subVersion);

        tarrow::ResourceHandleGuard resources;
        CVersionDlg dialog;
        dialog.setProductName(core->getProductName(product));
        dialog.setVersion(version);
        dialog.setPrintCaption(printCaption);
        dialog.setRegistNumber(registNumber);
        showDialog(dialog);
        return true;
    } catch (...) {
        return false;
    }
}

INT_PTR DllInfoReceiver::showDialog(CVersionDlg& dialog) { return dialog.DoModal(); }
