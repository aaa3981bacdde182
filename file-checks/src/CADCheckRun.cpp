#include <sentrel/CADCheckRun.h>
#include <sentrel/CADCheckSteps.h>
#include <sentrel/CZamberBaseCmd.h>

#include <moldo/CheckerSupport.h>
#include <moldo/DraftlinkLibrary.h>

#include <garnox/BrastelFolder.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/LogPriority.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <mfc/winapp.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/profile.h>

#include <memory>

namespace sentrel {

namespace {

const char kOrderDocuments[] = "電納発注図書";
const int kCheckID = 1004;
const char kNotRun[] = "予期せぬエラーのため、CAD製図基準適合チェックを実行できませんでした。";
const char kNotRead[] = "チェック結果取得に失敗したため、CADチェックを行っていません。";

std::string hex(int value) { return formatString("%X", value); }

typedef bool (*UnzipSxf)(std::string* path, std::string* folder);
typedef bool (*ClearUnzipSxf)(const char* folder);

// Draftlink from the application's EXTENSION folder, released on every path; its functions run
// with it as the current resource module.
class SxfLibrary {
public:
    template <class F, class... A>
    bool call(int ordinal, bool& answer, A... args) {
        const F function = m_library.entry<F>(static_cast<unsigned int>(ordinal));
        if (function == nullptr) return false;
        const HINSTANCE previous = AfxGetResourceHandle();
        AfxSetResourceHandle(m_library.get());
        answer = function(args...);
        AfxSetResourceHandle(previous);
        return true;
    }
    bool loaded() const { return m_library.loaded(); }

private:
    moldo::DraftlinkLibrary m_library;
};

std::string rlt(const std::string& folder, const std::string& drawing) {
    const std::string name = FileInfoGetter::getFileName(drawing) + ".rlt";
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

void removeIfPresent(const std::string& path) {
    if (rz::fileExists(path)) DeleteFileA(path.c_str());
}

// The red-pen file beside the drawing: its name up to the last dot, then ".RED".
std::string redPenFile(const std::string& drawing) {
    const std::string name = FileInfoGetter::getFileName(drawing);
    const size_t dot = name.rfind('.');
    return FileInfoGetter::getParentPath(drawing) + (dot == std::string::npos ? name : name.substr(0, dot)) + ".RED";
}

// An SXF drawing that the SXF library reads as no drawing at all; false where it cannot tell
// (another format, or no library).
bool unreadableDrawing(const std::string& drawing) {
    const std::string ext = rz::mbUpper(FileInfoGetter::getExt(drawing));
    if (ext != "P21" && ext != "SFC") return false;
    const moldo::DraftlinkLibrary library;
    if (library.chkSxf() == nullptr) return false;
    moldo::DraftlinkLibrary::Drawing read;
    const int answer = library.readDrawing(drawing, read);
    return answer != 0 && answer != -1;
}

// The drawing packs' finding for a drawing file the SXF library cannot read.
std::string unreadableFinding() {
    std::string message;
    try {
        if (moldo::composeMessage(CheckErrMsgOperator::CDM_DRAW_DATA, "11", {}, message) && !message.empty())
            return message;
    } catch (const std::exception&) {
        // no message master: the text as the shipped master has it
    }
    return "図面ファイルを読み込めませんでした。";
}

}  // namespace

std::string checkerKeyName() {
    char name[260] = {};
    GetPrivateProfileStringA("Root", "KeyName", "Rudkin", name, sizeof name, garnox::brastelSettingsPath().c_str());
    return name;
}

void setRememberedValue(const std::string& name, const std::string& value) {
    CRegistryKey user(HKEY_CURRENT_USER);
    const CRegistryKey key = user.CreateOrOpenKey(("SOFTWARE\\Orvane\\Quibo\\" + checkerKeyName() + "\\前回保存項目").c_str());
    key.SetValue(name.c_str(), value.c_str());
}

std::string cadCheckKey(CADDefMasterOperator* master) {
    if (master != nullptr) {
        for (unsigned int i = 1; i <= master->getCount(); ++i) {
            const MasterData record = master->indexOf(i);
            if (rz::mbEqualsNoCase(record.getParam(CommonMasterOperator::DRT_TARGET).toString(),
                                  CADDefMasterOperator::CAD_CHECK_TARGET))
                return record.getParam(CommonMasterOperator::DRT_DATA).toString();
        }
    }
    CommonFunction::errorLogging("[CADDrawingStandardChecker]キーが存在しないためデフォルトキーでCADチェックを行ないます。");
    return "";
}

void runCADCheck(const CADCheckRun& run) {
    CommonFunction::normalLogging("[" + run.drawing + "]をチェック中...(0x" + hex(kCheckID) + ")");
    const std::string redPen = redPenFile(run.drawing);
    // A red-pen file delivered with the drawing is data: only the one this run makes goes.
    const bool redPenBefore = rz::fileExists(redPen);

    char folder[260] = {};
    char setting[260] = {};
    GetTempPath(sizeof folder, folder);
    GetTempFileName(folder, "plk", 0, setting);
    const std::string settingFile = setting;
    std::string working = run.drawing;
    std::string unpacked;
    SxfLibrary sxf;
    bool unzipped = false;
    sxf.call<UnzipSxf>(7, unzipped, &working, &unpacked);

    bool reachedChecker = false;
    const int decision = run.redSetting(settingFile, working);
    if (decision == 0) {
        run.settingFailed(working);
        // a check that did not run never passes for a clean one
        run.report(Evaluation::Warning, kNotRun);
        run.completed();
    } else if (decision == 2) {
        run.finishedWithoutCheck();
        run.completed();
    } else if (decision == 3) {
        run.report(Evaluation::Info, "[対象工種-数値]に定義された工種に含まれない図面種類のため、CADチェックをスキップしました。");
        run.completed();
    } else {
        reachedChecker = true;
        CString previous;
        bool switched = false;
        std::unique_ptr<CZamberBaseCmd> command;
        try {
            command = std::make_unique<CZamberBaseCmd>();
            if (!run.checkerVersion3) {
                command->GetCurCheckData(previous);
                if (!rz::mbEqualsNoCase(previous.str(), run.checkKey)) {
                    switched = true;
                    CString key(run.checkKey);
                    if (command->SetCurCheckData(key)) {
                        CommonFunction::normalLogging("CADチェックキー[" + run.checkKey +
                                                      "]をカレント設定に変更しました。:CADDrawingStandardChecker");
                    } else {
                        CommonFunction::errorLogging("CADチェックキー[" + run.checkKey +
                                                     "]が存在しないためデフォルトキー[" + previous.str() +
                                                     "]でCADチェックの設定が行なわれました。");
                    }
                }
            }
            std::unique_ptr<CStringArray> templates(run.templateInfo(settingFile));
            if (!templates) run.report(Evaluation::Warning, kNotRun);
            if (templates) {
                CString name(working);
                command->AddInList(name, *templates);
                setRememberedValue(kOrderDocuments, run.orderingDrawing ? "1" : "0");
                struct Reset {
                    ~Reset() {
                        try {
                            setRememberedValue(kOrderDocuments, "0");
                        } catch (...) {
                            CommonFunction::errorLogging("電納発注図書を0に戻せませんでした。");
                        }
                    }
                } reset;
                if (!command->Checks()) {
                    run.checkFailed(2, working);
                    run.report(Evaluation::Warning, kNotRead);
                } else {
                    POSITION position = command->checkList.GetHeadPosition();
                    while (position) {
                        const CStringArray* entry = static_cast<const CStringArray*>(command->checkList.GetNext(position));
                        if (entry == nullptr || entry->GetSize() == 0) continue;
                        const std::string result = rlt(command->resultFolder.str(), entry->GetAt(0).str());
                        int kinds = 0;
                        const bool read = readCheckResultFile(result, [&](const CZamberResult& loaded, int kind) {
                            ++kinds;
                            return run.kindResult(loaded, kind);
                        });
                        if (!read) {
                            run.checkFailed(1, working);
                            // no result at all: the drawing was not checked, and why is said
                            if (kinds == 0)
                                run.report(Evaluation::Warning,
                                           unreadableDrawing(entry->GetAt(0).str()) ? unreadableFinding() : kNotRead);
                            continue;
                        }
                        std::string skipped;
                        if (notExaminedItems(result.substr(0, result.size() - 4) + ".nex", skipped) && !skipped.empty())
                            run.report(Evaluation::Info, "CADチェックを行っていない項目：" + skipped);
                        if (run.resultRead) run.resultRead();
                    }
                }
            }
            if (switched && !command->SetCurCheckData(previous))
                CommonFunction::generalLogging("CADチェックにおけるカレント設定の復元に失敗しました。", PRIORITY_WARNING, nullptr);
        } catch (...) {
            run.checkFailed(3, working);
            run.report(Evaluation::Warning, kNotRead);
        }
    }

    bool cleared = false;
    if (!unpacked.empty()) sxf.call<ClearUnzipSxf>(8, cleared, unpacked.c_str());
    removeIfPresent(settingFile);
    removeIfPresent(settingFile + ".tmp");
    if (reachedChecker && !redPenBefore) removeIfPresent(redPen);
}

}  // namespace sentrel
