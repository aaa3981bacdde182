#include <tarrow/DmTNXReadReceiver.h>

#include <moldo/DmHelperFileOperator.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <tholm/DmWorkAreaManager.h>

#include <mfc/winapp.h>
#include <win32/path.h>

#include <string>

namespace {

const char kNotOpened[] =
    "中間ファイル(TNX)の読込みに失敗しました。\n\n中間ファイル(TNX)に不正な情報が書き込まれている可能性があります。\n"
    "または、中間ファイルのバージョンが不正です。\n\n中間ファイルの内容を確認してください。";
const char kNotParsed[] =
    "中間ファイル(TNX)の解析に失敗しました。\n\n中間ファイル(TNX)に不正な情報が書き込まれている可能性があります。\n\n"
    "中間ファイルの内容を確認してください。";
const char kWorkFolderGone[] =
    "中間ファイル(TNX)"
    "の作業フォルダが削除されている可能性があります。\n\n実ファイルが正しく読み込めない可能性があります。\n\n"
    "作業フォルダ：[%s]";
const char kFilesGone[] =
    "中間ファイル(TNX)[%s]に、作業フォルダの外にあるファイルか、見つからないファイルが登録されていました。\n"
    "作業フォルダの外のファイルは読み込みません。\n\n次のファイルは登録されませんでした。\n\n%s";

}  // namespace

std::unique_ptr<DmHelperFileOperator> tarrow::tnxOperator(CommandParameter* parameter) {
    SPEC_INFO* records[2] = {};
    if (parameter != nullptr && parameter->isExistParameter("SpecInfo")) {
        size_t i = 0;
        for (Parameter* entry : *parameter->getParameter("SpecInfo")) {
            if (i == 2) break;
            auto* spec = dynamic_cast<TParameter<SPEC_INFO*>*>(entry);
            records[i++] = spec == nullptr ? nullptr : spec->getValue();
        }
    }
    return std::make_unique<DmHelperFileOperator>(records[0], records[1]);
}

DmTNXReadReceiver::DmTNXReadReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

DmTNXReadReceiver::~DmTNXReadReceiver() = default;

bool DmTNXReadReceiver::action() {
    const std::string path = getTParameter<std::string>(m_pParameter, "Path")->getValue();
    std::unique_ptr<DmHelperFileOperator> helper = tarrow::tnxOperator(m_pParameter);
    if (!helper->initRead(path)) {
        AfxMessageBox(kNotOpened, MB_ICONERROR);
        return false;
    }
    if (!helper->readHelperFile()) {
        AfxMessageBox(kNotParsed, MB_ICONERROR);
        return false;
    }
    Properties& settings = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getProperties();
    const std::string work = settings.isExistPropety("WorkPath") ? settings.getProperty("WorkPath").toString() : "";
    if (!FileInfoGetter::isExist(work))
        AfxMessageBox(formatString(kWorkFolderGone, work.c_str()).c_str(), MB_ICONERROR);
    if (!helper->getSkippedFiles().empty()) {
        std::string names;
        for (const std::string& skipped : helper->getSkippedFiles())
            names += (names.empty() ? "" : "\n") + skipped;
        AfxMessageBox(formatString(kFilesGone, rz::diskSpelling(path).c_str(), names.c_str()).c_str(), MB_ICONWARNING);
    }
    return true;
}
