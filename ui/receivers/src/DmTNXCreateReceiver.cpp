#include <tarrow/DmTNXCreateReceiver.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DmTNXReadReceiver.h>

#include <moldo/DmHelperFileOperator.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <tholm/DmWorkAreaManager.h>

#include <mfc/filedialog.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/types.h>

#include <string>

namespace {

const char kOverwrite[] = "現在設定中の中間ファイル(TNX)に上書き保存しますか？";
const char kFilter[] = "中間ファイル(*.TNX)|*.TNX||";
const char kInTemporary[] = "中間ファイルは[%s]の一時フォルダ内には保存できません。\n別の場所を指定してください。";
const char kNotSaved[] = "中間ファイル(TNX)の保存に失敗しました。";
const char kNotSavedBecause[] = "%s\nファイル：%s\n理由：%s\n作業フォルダは削除せずに残します：%s";
const char kNotMade[] = "中間ファイルの内容を作成できませんでした。";
const char kOverwritten[] = "中間ファイル(TNX)の上書き保存を正常に終了しました。";

std::string value(Properties& properties, const char* key) {
    return properties.isExistPropety(key) ? properties.getProperty(key).toString() : std::string();
}

bool isTnxFile(const std::string& path) {
    if (path.empty()) return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    const std::string ext = FileInfoGetter::getExt(path);
    return ext.size() == 3 && rz::mbEqualsNoCase(ext, "TNX");
}

// The page data's "DmTNXName" (Command::DmCollectPageData); false when the pages cannot give it.
bool collectedName(unsigned int product, std::string& name) {
    Properties pageData;
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::DmCollectPageData, 0});
    bag->setParameter("PropParameter", new TParameter<Properties*>(&pageData));
    if (!runDefaultCommand(product, Command::DmCollectPageData, bag)) return false;
    name = value(pageData, "DmTNXName");
    return true;
}

}  // namespace

DmTNXCreateReceiver::DmTNXCreateReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

DmTNXCreateReceiver::~DmTNXCreateReceiver() = default;

bool DmTNXCreateReceiver::action() {
    Properties& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getProperties();
    std::string target = value(work, "DmTNXName");
    if (target.empty() && !collectedName(getProductID(), target)) return false;
    bool overwrite = false;
    if (isTnxFile(target)) overwrite = AfxMessageBox(kOverwrite, MB_ICONQUESTION | MB_YESNO) == IDYES;
    if (!overwrite) {
        CFileDialog dialog(FALSE, ".TNX", "",
                           OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, kFilter,
                           nullptr);
        if (dialog.DoModal() != IDOK) return false;
        target = std::string(dialog.GetPathName());
    }
    // the folder of the Dm work folders is cleared by the program: nothing may be kept inside it
    const std::string workFolder = value(work, "WorkPath");
    const std::string temporary = workFolder.empty() ? std::string() : CommonFunction::getParentFolderFull(workFolder);
    if (!temporary.empty() && FileInfoGetter::isExist(temporary) && rz::liesInside(target, temporary)) {
        AfxMessageBox(formatString(kInTemporary, temporary.c_str()).c_str(), MB_OK);
        return false;
    }
    SetLastError(ERROR_SUCCESS);
    if (!tarrow::tnxOperator(m_pParameter)->createHelperFile(target)) {
        const DWORD error = GetLastError();
        const std::string reason = error == ERROR_SUCCESS ? std::string(kNotMade) : RzSystemErrorText(error);
        // the work folder holds what the file would have named: it stays, whatever comes next
        DmWorkAreaManager& workArea = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
        workArea.setTNXSaveMode(true);
        const std::string text = formatString(kNotSavedBecause, kNotSaved, rz::diskSpelling(target).c_str(),
                                              reason.c_str(), workFolder.empty() ? "" : rz::diskSpelling(workFolder).c_str());
        CommonFunction::errorLogging(text);
        AfxMessageBox(text.c_str(), MB_ICONERROR);
        return false;
    }
    if (overwrite)
        AfxMessageBox(kOverwritten, MB_ICONINFORMATION);
    else
        work.setProperty("DmTNXName", MasterItem(target));
    return true;
}
