// Command 25277 (0x62BD): which SXF form the client's drawings come in. The choice lives in the
// extension masters (115) of the guideline that the common master's section "図面ファイルタイプ選択"
// names ("CONTROL_NAME"): their list of drawing files (3003) holds the extensions of the chosen
// form ("APPEND_DATA" records, "条件" "SFC" or "P21"), and the dialog opens on the form that list
// names first. Every listed master is loaded before the dialog opens, and the section's
// extensions are read before a master is touched, so a failure writes nothing. Messages:
// "COMMON.XML 図面ファイルタイプ選択/データの取得に失敗しました。", "マスタファイルのロードに失敗しました。"
// with the path, "マスタファイルの保存に失敗しました。" with the paths that could not be written.
#pragma once

#include <brume/MasterData.h>
#include <fennix/Reciver.h>
#include <win32/types.h>

#include <memory>
#include <string>
#include <vector>

class CDrawFileTypeChoiceDlg;
class ExtMasterOperator;
class IMaster;
class SpecOperator;
class WorkdefMasterOperator;

class DrawFileTypeChoiceReceiver : public Reciver {
public:
    static constexpr const char* kSectionUnread = "COMMON.XML 図面ファイルタイプ選択/データの取得に失敗しました。";

    DrawFileTypeChoiceReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DrawFileTypeChoiceReceiver() override;

    // True once the dialog has been shown (and closed); false when the section or a master
    // cannot be read (said to the user), or while a dialog of the command is open already.
    bool action() override;

    // The section's records, in order; false when the common master or the section cannot be read.
    static bool readChoiceSection(std::vector<MasterData>& records);

protected:
    // The form the listed masters hold: true for SFC (also for an empty or unreadable list),
    // false for P21, by the first of the two that list 3003 of the master to read names.
    // Loads every listed master; false (with `failedPath` set) when one cannot be loaded.
    virtual bool isSfcChosen(bool& loaded, std::string& failedPath);
    // The class path of the work definitions with three levels that comes last in depth-first
    // order, kept in m_classPath; false when the work definitions cannot be read.
    virtual bool findSpecClassPath(const std::string& path);
    // -1 for an empty path, else the number of '/' in it.
    static int countPathLevels(const std::string& path);
    // The extension masters of the control's versions, each path once, into `paths`; the path of
    // the master to read (the last found) is the answer, empty when none.
    virtual std::string collectExtensionMasterPaths(std::vector<std::string>& paths);
    // The first "CONTROL_NAME" record's "表示" into m_controlName; false without one.
    virtual bool readControlName();
    // The section's "APPEND_DATA" extensions of the kind ("SFC" or "P21"), in order; false when
    // the section cannot be read.
    static bool readExtensions(const std::string& kind, std::vector<std::string>& extensions);
    // Rewrites list 3003 of the master with the extensions; false when it cannot be written.
    virtual bool appendExtensions(IMaster& master, const std::vector<std::string>& extensions);
    // Runs the dialog; the answer is DoModal's.
    virtual INT_PTR showDialog(CDrawFileTypeChoiceDlg& dialog);

    std::string m_classPath;
    std::string m_controlName;
    std::unique_ptr<WorkdefMasterOperator> m_workdef;
    std::unique_ptr<SpecOperator> m_spec;
    std::vector<std::unique_ptr<IMaster>> m_masters;  // the listed masters, each path once
    IMaster* m_readMaster = nullptr;  // the one whose list tells the current form
};
