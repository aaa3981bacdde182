#include <tarrow/DmCreateSelectPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DmCreateSelectPageSubject.h>
#include <tarrow/WIZ_PARAM.h>
#include <tarrow/WndType.h>

#include "CDmWizardPages.h"

#include <moldo/MoldoUtils.h>

#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>

#include <climits>
#include <exception>
#include <vector>

namespace {

const char kGuidance[] = "発注図書作成先を指定してください。";
const char kNoFolder[] = "発注図書作成先に存在するフォルダ名称を入力してください。";
const char kNotDigits[] = "メディアサイズを半角数値で入力してください。";
const char kOutOfRange[] = "メディアサイズを %d MB ～ %d MB までの範囲で入力してください。";
const char kNotKept[] = "メディアサイズを共通マスタに保存できませんでした。";
const char kSizeTarget[] = "固定メディアサイズ";
const char kHistory[] = "history";

bool sameNoCase(const std::string& a, const std::string& b) { return a.size() == b.size() && rz::mbEqualsNoCase(a, b); }

// A bound of master 9; the fallback where the record is missing or not a number.
int bound(const char* key, int fallback) {
    int value = 0;
    const std::string text = MoldoUtils::getDmCommonData(key);
    if (text.empty() || !DmCreateSelectPageObserver::parseMediaSize(text, value)) return fallback;
    return value;
}

bool isFolder(const std::string& path) {
    if (path.empty()) return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

DmCreateSelectPageObserver::DmCreateSelectPageObserver() = default;

DmCreateSelectPageObserver::~DmCreateSelectPageObserver() = default;

CDmCreateSelectPage* DmCreateSelectPageObserver::page() {
    auto* shown = dynamic_cast<CDmCreateSelectPage*>(getTargetWindow());
    return shown != nullptr && shown->GetSafeHwnd() != nullptr ? shown : nullptr;
}

bool DmCreateSelectPageObserver::parseMediaSize(const std::string& text, int& size) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // once beyond an int, further digits only keep it there
        if (value <= INT_MAX) value = value * 10 + (c - '0');
    }
    size = value > INT_MAX ? INT_MAX : static_cast<int>(value);
    return true;
}

bool DmCreateSelectPageObserver::onInit(CommandParameter*) { return initUpdate(); }

bool DmCreateSelectPageObserver::onPageCommand(unsigned int commandID, CommandParameter*) {
    switch (commandID) {
    case Command::DmMediaSizeReset: return onInitMediaSize();
    case Command::DmPagesReset: return page() != nullptr ? initUpdate() : true;
    default: return false;
    }
}

bool DmCreateSelectPageObserver::initUpdate() {
    CDmCreateSelectPage* shown = page();
    if (shown == nullptr) return false;
    shown->setGuidance(kGuidance);
    return createCombo();
}

bool DmCreateSelectPageObserver::updateCreateFolder() {
    auto* subject = dynamic_cast<DmCreateSelectPageSubject*>(getSubject());
    CDmCreateSelectPage* shown = page();
    if (subject == nullptr || shown == nullptr) return false;
    shown->SetDlgItemText(CDmCreateSelectPage::IDC_FOLDER, subject->getCreateFolder().c_str());
    return true;
}

bool DmCreateSelectPageObserver::createCombo() {
    updateCreateFolder();
    CDmCreateSelectPage* shown = page();
    if (shown == nullptr || shown->m_mediaSize.GetSafeHwnd() == nullptr) return false;
    CComboBox& sizes = shown->m_mediaSize;
    sizes.ResetContent();
    std::vector<MasterData> records;
    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_CAD_COMMON), false);
        if (!common.initData()) return false;
        common.getData(records, kSizeTarget, "");
    } catch (const std::exception&) {
        return false;
    }
    for (const MasterData& record : records) {
        const int added = sizes.AddString(record.getParam(CommonMasterOperator::DRT_DATA).toString().c_str());
        if (sameNoCase(record.getParam(CommonMasterOperator::DRT_DISP).toString(), "default")) sizes.SetCurSel(added);
    }
    return true;
}

bool DmCreateSelectPageObserver::saveMediaSize(const std::string& size) {
    IMaster* master = CommonFunction::getCommonMaster(MASTER_CAD_COMMON);
    if (master == nullptr) return false;
    try {
        CommonMasterOperator common(master, true);
        if (!common.initData()) return false;
        std::vector<MasterData> records;
        common.getData(records, kSizeTarget, "");
        if (records.empty()) return true;
        for (const MasterData& record : records)
            if (sameNoCase(record.getParam(CommonMasterOperator::DRT_DATA).toString(), size)) return false;
        MasterData record = common.appendData();
        record.setParam(CommonMasterOperator::DRT_TARGET, MasterItem(std::string(kSizeTarget)));
        record.setParam(CommonMasterOperator::DRT_DATA, MasterItem(size));
        record.setParam(CommonMasterOperator::DRT_DISP, MasterItem(std::string()));
        record.setParam(CommonMasterOperator::DRT_CONDITION, MasterItem(std::string(kHistory)));
        if (!master->save()) {
            // the loaded master keeps what its file holds
            const unsigned int index = common.getIndexByData(record);
            if (index != 0) common.removeData(index);
            CommonFunction::generalLogging(kNotKept, PRIORITY_ERROR, nullptr);
            return false;
        }
    } catch (const std::exception&) {
        CommonFunction::generalLogging(kNotKept, PRIORITY_ERROR, nullptr);
        return false;
    }
    if (CDmCreateSelectPage* shown = page()) shown->m_mediaSize.AddString(size.c_str());
    return true;
}

bool DmCreateSelectPageObserver::onInitMediaSize() {
    CDmCreateSelectPage* shown = page();
    IMaster* master = CommonFunction::getCommonMaster(MASTER_CAD_COMMON);
    if (master == nullptr || shown == nullptr) return false;
    size_t removed = 0;
    try {
        CommonMasterOperator common(master, true);
        if (!common.initData()) return false;
        std::vector<MasterData> history;
        common.getData(history, kSizeTarget, kHistory);
        for (MasterData& record : history) {
            const unsigned int index = common.getIndexByData(record);
            if (index != 0 && common.removeData(index)) ++removed;
        }
    } catch (const std::exception&) {
        return false;
    }
    if (removed != 0) createCombo();
    shown->m_mediaSize.SetCurSel(0);
    return true;
}

bool DmCreateSelectPageObserver::getNextPageIndex(CommandParameter* parameter) {
    auto* subject = dynamic_cast<DmCreateSelectPageSubject*>(getSubject());
    CDmCreateSelectPage* shown = page();
    if (subject == nullptr || shown == nullptr) return false;
    CString folder;
    shown->GetDlgItemText(CDmCreateSelectPage::IDC_FOLDER, folder);
    subject->setCreateFolder(std::string(folder));
    // the documents go into a folder: a file of that name is no destination
    if (!isFolder(subject->getCreateFolder())) {
        AfxMessageBox(kNoFolder, MB_OK);
        return false;
    }
    CString typed;
    shown->m_mediaSize.GetWindowText(typed);
    const std::string text(typed);
    int size = 0;
    if (!parseMediaSize(text, size)) {
        AfxMessageBox(kNotDigits, MB_OK);
        return false;
    }
    const int smallest = bound("mediamin", 1);
    const int largest = bound("mediamax", 1000000);
    if (size < smallest || size > largest) {
        AfxMessageBox(formatString(kOutOfRange, smallest, largest).c_str(), MB_OK);
        return false;
    }
    subject->setMediaSize(size);
    saveMediaSize(text);
    SPEC_INFO active = subject->getActiveSpecInfo();
    SPEC_INFO create = subject->getCreateSpecInfo();
    bool cancelled = false;
    SPEC_INFO index = subject->getIndexCreateSpecInfo(&active, &create, cancelled);
    if (cancelled) return false;
    auto* bag = new CommandParameter(COMMAND_TYPE{subject->getProductID(), Command::DmImageCreate, 0});
    bag->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&active));
    bag->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&create));
    bag->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&index));
    if (!executeCommand(Command::DmImageCreate, bag)) return false;
    tarrow::setNextPage(parameter, WizardPage::DmFinish);
    return true;
}
