#include <tarrow/MediaReadDSelectPageObserver.h>

#include <tarrow/Command.h>
#include <tarrow/MediaReadDSelectPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadDSelectPage.h"

#include <brume/IMaster.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <fennix/CommandParameter.h>

#include <garnox/CADDefMasterOperator.h>
#include <garnox/CADSettingMasterOperator.h>
#include <garnox/CommonFunction.h>

#include <mfc/winapp.h>

#include <cstdlib>
#include <exception>
#include <vector>

namespace {

IMaster* loaded(IMaster* master) {
    return master != nullptr && master->isLoad() ? master : nullptr;
}

std::string text(const MasterData& record, const char* name) {
    return record.getParam(name).toString();
}

HTREEITEM append(CCheckBoxTreeView& tree, const MasterData& record, HTREEITEM parent, const std::string& key) {
    HTREEITEM item = tree.insertItem(text(record, CommonMasterOperator::DRT_DISP).c_str(), parent, TVI_LAST, 0, false);
    if (item != nullptr) tree.setItemData(item, CString(key.c_str()));
    return item;
}

// Checks the tree's item of every chosen work kind, with its descendants and ancestors.
void checkChosen(CCheckBoxTreeView& tree, CommonMasterOperator& settings) {
    std::vector<MasterData> kinds;
    settings.getData(kinds, CADSettingMasterOperator::CAD_SEL_DRAWING_KIND, "");
    for (const MasterData& kind : kinds) {
        HTREEITEM item = tree.findItemByKey(text(kind, CommonMasterOperator::DRT_DATA).c_str());
        if (item != nullptr) tree.setCheckState(item, 1);
    }
}

}  // namespace

MediaReadDSelectPageObserver::MediaReadDSelectPageObserver() = default;

MediaReadDSelectPageObserver::~MediaReadDSelectPageObserver() = default;

bool MediaReadDSelectPageObserver::onInit(CommandParameter*) { return initData(); }

bool MediaReadDSelectPageObserver::onPageCommand(unsigned int commandID, CommandParameter* parameter) {
    switch (commandID) {
    case Command::SelectAllDrawingKinds: return checkSelectedKinds(parameter);
    default: return false;
    }
}

bool MediaReadDSelectPageObserver::initData() {
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(getSubject());
    auto* page = dynamic_cast<CMediaReadDSelectPage*>(getTargetWindow());
    if (subject == nullptr || page == nullptr) return false;
    if (!::IsWindow(page->GetSafeHwnd())) return true;
    CCheckBoxTreeView* tree = page->getTreeView();
    if (tree == nullptr || !::IsWindow(tree->GetSafeHwnd())) return false;
    IMaster* definition = loaded(subject->getMaster());
    if (definition == nullptr) return false;
    try {
        CADDefMasterOperator catalogue(definition);
        if (!catalogue.initData()) return false;
        std::vector<MasterData> majors;
        catalogue.getData(majors, CADDefMasterOperator::CAD_HIGHER_CLASS, "");
        tree->deleteAllItemData();
        for (const MasterData& major : majors) {
            const std::string majorCode = text(major, CommonMasterOperator::DRT_DATA);
            HTREEITEM majorItem = append(*tree, major, TVI_ROOT, majorCode);
            std::vector<MasterData> middles;
            catalogue.getData(middles, CADDefMasterOperator::CAD_MIDDLE_CLASS, majorCode);
            for (const MasterData& middle : middles) {
                const std::string middleKey = majorCode + "/" + text(middle, CommonMasterOperator::DRT_DATA);
                HTREEITEM middleItem = append(*tree, middle, majorItem, middleKey);
                std::vector<MasterData> kinds;
                catalogue.getData(kinds, CADDefMasterOperator::CAD_CONST_KIND, middleKey);
                for (const MasterData& kind : kinds) append(*tree, kind, middleItem, text(kind, CommonMasterOperator::DRT_DATA));
            }
            std::vector<MasterData> direct;
            catalogue.getData(direct, CADDefMasterOperator::CAD_CONST_KIND, majorCode);
            for (const MasterData& kind : direct) append(*tree, kind, majorItem, text(kind, CommonMasterOperator::DRT_DATA));
        }
        IMaster* chosen = loaded(subject->getSettingMaster());
        if (chosen == nullptr) return false;
        CADSettingMasterOperator settings(chosen, false);
        if (!settings.initData()) return false;
        std::vector<MasterData> parties;
        settings.getData(parties, CADSettingMasterOperator::CAD_RESP_SUBJECT, "");
        for (const MasterData& party : parties) {
            const unsigned int number = party.getParam(CommonMasterOperator::DRT_CONDITION).toUInt();
            if (number < 1 || number > 4) continue;
            page->CheckDlgButton(static_cast<int>(1050 + number),
                                 std::atoi(text(party, CommonMasterOperator::DRT_DATA).c_str()) != 0 ? BST_CHECKED : BST_UNCHECKED);
        }
        checkChosen(*tree, settings);
        if (HTREEITEM first = tree->GetRootItem()) tree->SelectItem(first);
        return true;
    } catch (const std::exception& e) {
        CommonFunction::generalLogging(formatString("図面チェック設定を読めませんでした。:%s", e.what()), 300, nullptr);
        return false;
    }
}

bool MediaReadDSelectPageObserver::checkSelectedKinds(CommandParameter*) {
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(getSubject());
    auto* page = dynamic_cast<CMediaReadDSelectPage*>(getTargetWindow());
    if (subject == nullptr || page == nullptr || page->getTreeView() == nullptr) return false;
    IMaster* chosen = loaded(subject->getSettingMaster());
    if (chosen == nullptr) return false;
    CADSettingMasterOperator settings(chosen, false);
    if (!settings.initData()) return false;
    checkChosen(*page->getTreeView(), settings);
    page->getTreeView()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
    return true;
}

bool MediaReadDSelectPageObserver::checkSelection() {
    auto* subject = dynamic_cast<MediaReadDSelectPageSubject*>(getSubject());
    IMaster* chosen = subject != nullptr ? loaded(subject->getSettingMaster()) : nullptr;
    if (chosen == nullptr) return false;
    CADSettingMasterOperator settings(chosen, false);
    if (!settings.initData()) return false;
    std::vector<MasterData> kinds;
    settings.getData(kinds, CADSettingMasterOperator::CAD_SEL_DRAWING_KIND, "");
    if (kinds.empty()) {
        AfxMessageBox("工種が１つも選択されていません。\n工種を１つ以上選択してください。", MB_ICONWARNING);
        return false;
    }
    std::vector<MasterData> parties;
    settings.getData(parties, CADSettingMasterOperator::CAD_RESP_SUBJECT, "");
    for (const MasterData& party : parties) {
        if (std::atoi(text(party, CommonMasterOperator::DRT_DATA).c_str()) != 0) return true;
    }
    return AfxMessageBox("責任主体が選択されていません。\n続行しますか？", MB_ICONQUESTION | MB_YESNO) == IDYES;
}

bool MediaReadDSelectPageObserver::getNextPageIndex(CommandParameter* parameter) {
    if (!checkSelection()) return false;
    tarrow::setNextPage(parameter, 3);
    return true;
}
