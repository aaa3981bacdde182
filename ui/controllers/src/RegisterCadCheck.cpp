#include <tarrow/RegisterCadCheck.h>

#include "CDmSmallDialogs.h"

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <sentrel/CZamberBaseCmd.h>

#include <mfc/winapp.h>
#include <mfc/wnd.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/shellapi.h>

#include <vector>

namespace tarrow {

namespace {

bool sameText(const std::string& a, const std::string& b) { return a.size() == b.size() && rz::mbEqualsNoCase(a, b); }

bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

std::string cadCheckKey(IMaster* master, const std::string& specClass, const std::string& specKey, bool* readable) {
    if (readable != nullptr) *readable = false;
    if (master == nullptr) return std::string();
    std::vector<MasterData> records;
    try {
        CommonMasterOperator common(master, false);
        if (!common.initData()) return std::string();
        common.getData(records, CADDefMasterOperator::CAD_CHECK_TARGET, "");
    } catch (const BrumeException&) {
        return std::string();
    }
    if (readable != nullptr) *readable = true;
    for (const MasterData& record : records) {
        if (sameText(record.getParam(CommonMasterOperator::DRT_DISP).toString(), specClass) &&
            sameText(record.getParam(CommonMasterOperator::DRT_CONDITION).toString(), specKey))
            return record.getParam(CommonMasterOperator::DRT_DATA).toString();
    }
    return std::string();
}

void openCadCheckItems(const std::string& key, bool above299) {
    try {
        CZamberBaseCmd checker;
        CString current;
        bool switched = false;
        if (!above299) {
            checker.GetCurCheckData(current);
            switched = !sameText(std::string(current), key);
            if (switched) {
                CString wanted(key.c_str());
                if (checker.SetCurCheckData(wanted)) {
                    CommonFunction::normalLogging(formatString("CADチェックキー[%s]をカレント設定に変更しました。", key.c_str()));
                } else {
                    CommonFunction::errorLogging(
                        formatString("CADチェックキー[%s]が存在しないためデフォルトキー[%s]でCADチェックの設定が行なわれました。",
                                     key.c_str(), static_cast<const char*>(current)));
                }
            }
        }
        checker.SetCheckData();
        if (switched && !checker.SetCurCheckData(current))
            CommonFunction::errorLogging(formatString("CADチェックキー[%s]を元に戻せませんでした。", key.c_str()));
    } catch (...) {
        // the outside checker's failures change nothing here
    }
}

std::string cadCheckReportPath() {
    const std::string master = CoreMain::getMasterPath(CoreMain::getInstance()->getActiveProductID());
    return CommonFunction::getJoinPath(CommonFunction::getJoinPath(master, "TEMP"), "HTML_CADCHKRESHINAGATA.html");
}

bool outputCadCheckReport(CWnd* parent) {
    std::string report = cadCheckReportPath();
    if (!exists(report)) {
        AfxMessageBox("チェックを行ってから実行してください。", MB_OK | MB_ICONWARNING);
        return true;
    }
    CDmOutputCheckDlg dialog(parent);
    if (dialog.DoModal() != IDOK) return true;
    if (dialog.getCheck() == 1) {
        const std::string target = dialog.getOutputPath();
        if (!CopyFileA(report.c_str(), target.c_str(), FALSE)) {
            AfxMessageBox(("チェック結果の出力に失敗しました。\n" + target).c_str(), MB_OK | MB_ICONWARNING);
            return false;
        }
        report = target;
    }
    HINSTANCE answer = ShellExecute(parent != nullptr ? parent->GetSafeHwnd() : nullptr, "open", report.c_str(),
                                    nullptr, nullptr, SW_SHOWNORMAL);
    const auto code = reinterpret_cast<INT_PTR>(answer);
    if (code >= 0 && code <= 32) {
        AfxMessageBox("チェック結果の出力に失敗しました。", MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

}  // namespace tarrow
