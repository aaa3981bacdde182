#include <tarrow/HacchuzuReplaceReceiver.h>

#include <tarrow/ResourceHandleGuard.h>

#include "CDmSmallDialogs.h"

#include <brume/BrumeException.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <memory>
#include <vector>

HacchuzuReplaceReceiver::HacchuzuReplaceReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

HacchuzuReplaceReceiver::~HacchuzuReplaceReceiver() = default;

bool HacchuzuReplaceReceiver::action() {
    const unsigned int kind = getTParameter<unsigned int>(m_pParameter, "GeneralUint")->getValue();
    const char* name = nullptr;
    switch (kind) {
    case CDlg_Replace::KIND_LIFECYCLE: name = "ライフサイクル"; break;
    case CDlg_Replace::KIND_NUMBER: name = "整理番号"; break;
    case CDlg_Replace::KIND_REVISION: name = "改訂履歴"; break;
    default: return false;
    }
    tarrow::ResourceHandleGuard resources;
    CDlg_Replace dialog;
    dialog.m_title = formatString("[%s]の一括変換", name).c_str();
    dialog.m_message = formatString("すべての[%s]を変換します。", name).c_str();
    dialog.m_label = formatString("%s：", name).c_str();
    try {
        IMaster* master = CommonFunction::getCommonMaster(MASTER_CAD_COMMON);
        if (master != nullptr) {
            CommonMasterOperator common(master, false);
            if (common.initData()) {
                std::vector<MasterData> records;
                common.getData(records, formatString("%u", kind), "");
                for (const MasterData& record : records) {
                    const std::string data = record.getParam(CommonMasterOperator::DRT_DATA).toString();
                    const std::string shown = record.getParam(CommonMasterOperator::DRT_DISP).toString();
                    dialog.m_choices.push_back(kind == CDlg_Replace::KIND_LIFECYCLE
                                                   ? formatString("%s：%s", shown.c_str(), data.c_str())
                                                   : data);
                }
            }
        }
    } catch (const BrumeException&) {
        // no master: the choice stays empty
        dialog.m_choices.clear();
    }
    dialog.m_kind = static_cast<int>(kind);
    const INT_PTR answer = dialog.DoModal();
    if (answer == IDCANCEL) return false;
    if (answer == IDOK) m_pParameter->setParameter("GeneralStr", new TParameter<std::string>(std::string(dialog.m_result)));
    return true;
}
