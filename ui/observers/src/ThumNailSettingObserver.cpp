#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/RulePacks.h>
#include <tarrow/ThumNailSettingObserver.h>
#include <tarrow/ThumNailSettingSubject.h>

#include "CThumNailSettingDlg.h"

#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include <mfc/gdi.h>
#include <win32/window.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kSizeNames[] = {"大", "中", "小"};
const int kSizeButtons[] = {1027, 1001, 1002};

void logSaveFailure(const std::string& where) {
    CommonFunction::generalLogging(("サムネール表示設定を保存できませんでした。 " + where).c_str(), PRIORITY_WARNING,
                                   nullptr);
}

}  // namespace

ThumNailSettingObserver::ThumNailSettingObserver() = default;

ThumNailSettingObserver::~ThumNailSettingObserver() = default;

bool ThumNailSettingObserver::initUpdate() { return true; }

unsigned int ThumNailSettingObserver::getType() { return 0; }

void ThumNailSettingObserver::destroyWindow() {
    CWnd* window = getTargetWindow();
    setTargetWindow(nullptr);
    delete window;
}

bool ThumNailSettingObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::AllUpdate: return showSettings(parameter);
    case Command::ThumbnailAddItem:
    case Command::ThumbnailRemoveItem: return refreshChosenItems();
    case Command::ThumbnailSizeLarge:
    case Command::ThumbnailSizeMedium:
    case Command::ThumbnailSizeSmall:
    case Command::ThumbnailSortItems: return true;
    case Command::ThumbnailSave: return saveSettings();
    default: return false;
    }
}

bool ThumNailSettingObserver::showSettings(CommandParameter*) {
    auto* dialog = dynamic_cast<CThumNailSettingDlg*>(getTargetWindow());
    auto* subject = dynamic_cast<ThumNailSettingSubject*>(getSubject());
    if (dialog == nullptr || subject == nullptr || dialog->GetSafeHwnd() == nullptr) return false;
    CListBox& list = dialog->m_list;
    list.ResetContent();
    int widest = 0;
    {
        CClientDC dc(&list);
        CFont* font = list.GetFont();
        CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
        for (const auto& item : subject->getAvailableItems()) {
            const int index = list.AddString(item.first.c_str());
            if (index >= 0) list.SetItemData(index, static_cast<DWORD_PTR>(item.second));
            widest = std::max(widest, static_cast<int>(dc.GetTextExtent(CString(item.first.c_str())).cx));
        }
        if (previous != nullptr) dc.SelectObject(previous);
    }
    list.SetCurSel(0);
    list.SetHorizontalExtent(widest + 5);
    CVSFlexGrid& grid = dialog->m_grid;
    grid.SetTextMatrix(0, 0, "順序");
    grid.SetTextMatrix(0, 1, "項目名");
    for (long row = 1; row < grid.GetRows(); ++row) {
        grid.SetTextMatrix(row, 0, std::to_string(row).c_str());
        dialog->formatRow(row);
    }
    refreshChosenItems();
    const int size = subject->getImageSize();
    for (int i = 0; i < 3; ++i)
        ::CheckDlgButton(dialog->GetSafeHwnd(), kSizeButtons[i], i == size ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

bool ThumNailSettingObserver::refreshChosenItems() {
    auto* dialog = dynamic_cast<CThumNailSettingDlg*>(getTargetWindow());
    auto* subject = dynamic_cast<ThumNailSettingSubject*>(getSubject());
    if (dialog == nullptr || subject == nullptr || dialog->GetSafeHwnd() == nullptr) return false;
    CVSFlexGrid& grid = dialog->m_grid;
    for (long row = 1; row < grid.GetRows(); ++row) grid.SetTextMatrix(row, 1, "");
    long row = 1;
    for (const std::string& name : subject->getDisplayItems()) {
        if (row >= grid.GetRows()) break;
        grid.SetTextMatrix(row++, 1, name.c_str());
    }
    return true;
}

bool ThumNailSettingObserver::saveSettings() {
    auto* subject = dynamic_cast<ThumNailSettingSubject*>(getSubject());
    auto* dialog = dynamic_cast<CThumNailSettingDlg*>(getTargetWindow());
    if (subject == nullptr) return false;
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    const unsigned int kind = subject->getRorozID();
    IRule* rule = rules.getIRuleByRorozID(kind);
    if (rule == nullptr) return false;
    IMaster* items = tarrow::ruleMaster(rule, MASTER_THUMBNAIL_ITEM);
    if (items == nullptr) {
        // the kind's items have nowhere to go: nothing is saved
        logSaveFailure(std::string());
        return false;
    }
    const std::string path = items->getPath();
    {
        try {
            // what another program may have written meanwhile is kept; a file that cannot be read
            // leaves the master as it was
            if (!path.empty()) {
                IMaster written(items->getType());
                if (!written.load(path, false)) {
                    logSaveFailure(path);
                    return false;
                }
                items->load(path, true);
            }
            CommonMasterOperator editor(items, true);
            if (!editor.initData()) {
                logSaveFailure(path);
                return false;
            }
            for (unsigned int i = editor.getCount(); i >= 1; --i) {
                MasterData record = editor.indexOf(i);
                if (static_cast<unsigned int>(
                        std::atoi(record.getParam(CommonMasterOperator::DRT_CONDITION).text().c_str())) == kind)
                    editor.removeData(i);
            }
            for (const std::string& name : subject->getDisplayItems()) {
                MasterData record = editor.appendData();
                record.setParam(CommonMasterOperator::DRT_TARGET, name);
                record.setParam(CommonMasterOperator::DRT_DATA, "");
                record.setParam(CommonMasterOperator::DRT_DISP, "");
                record.setParam(CommonMasterOperator::DRT_CONDITION, std::to_string(kind));
            }
            if (!items->save()) {
                logSaveFailure(path);
                return false;
            }
        } catch (...) {
            logSaveFailure(path);
            return false;
        }
    }
    int size = -1;
    if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr) {
        for (int i = 0; i < 3; ++i) {
            if (::IsDlgButtonChecked(dialog->GetSafeHwnd(), kSizeButtons[i]) == BST_CHECKED) size = i;
        }
    } else {
        size = subject->getImageSize();
    }
    if (size < 0) return false;
    IMaster* common = nullptr;
    try {
        common = CommonFunction::getCommonMaster(MASTER_COMMON);
        if (common == nullptr) return false;
        CommonMasterOperator editor(common, true);
        if (!editor.initData()) {
            logSaveFailure(common != nullptr ? common->getPath() : std::string());
            return false;
        }
        std::vector<MasterData> records;
        editor.getData(records, "表示設定", "");
        for (MasterData& record : records) {
            const bool chosen = record.getParam(CommonMasterOperator::DRT_DISP).text() == kSizeNames[size];
            record.setParam(CommonMasterOperator::DRT_CONDITION, chosen ? "default" : "");
        }
        if (!common->save()) {
            logSaveFailure(common != nullptr ? common->getPath() : std::string());
            return false;
        }
    } catch (...) {
        logSaveFailure(common != nullptr ? common->getPath() : std::string());
        return false;
    }
    return runDefaultCommand(subject->getProductID(), Command::ThumbnailSettingChanged, new CommandParameter());
}
