#include <tarrow/DrawFileTypeChoiceReceiver.h>

#include <tarrow/ParameterWindow.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CDrawFileTypeChoiceDlg.h"

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/ExtMasterOperator.h>
#include <garnox/HierarchyManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecData.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkdefMasterOperator.h>

#include <mfc/wnd.h>
#include <win32/fileapi.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/window.h>

#include <algorithm>
#include <exception>
#include <list>

namespace {

const char* const kSection = "図面ファイルタイプ選択";
const char* const kCaption = "図面ファイルタイプ選択";
const char* const kLoadFailed = "マスタファイルのロードに失敗しました。";
const char* const kSaveFailed = "マスタファイルの保存に失敗しました。";
const unsigned int kDrawingFiles = 3003;
const int kClassLevels = 3;

// One dialog of the command at a time: a second run while it is open does nothing.
bool s_running = false;

struct RunningMark {
    RunningMark() { s_running = true; }
    ~RunningMark() { s_running = false; }
};

std::string field(const MasterData& record, const char* name) {
    try {
        return record.getParam(name).toString();
    } catch (const std::exception&) {
        return std::string();
    }
}

void tell(const std::string& text) { ::MessageBox(nullptr, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION); }

}  // namespace

DrawFileTypeChoiceReceiver::DrawFileTypeChoiceReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

DrawFileTypeChoiceReceiver::~DrawFileTypeChoiceReceiver() = default;

bool DrawFileTypeChoiceReceiver::readChoiceSection(std::vector<MasterData>& records) {
    records.clear();
    try {
        CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
        IMaster* master = masters.getMaster(MASTER_TYPE{brume::activeProductID(), MASTER_COMMON});
        if (master == nullptr) return false;
        CommonMasterOperator common(master, false);
        if (!common.initData()) return false;
        common.getData(records, kSection, "");
        return true;
    } catch (const std::exception&) {
        records.clear();
        return false;
    }
}

bool DrawFileTypeChoiceReceiver::readControlName() {
    std::vector<MasterData> records;
    if (!readChoiceSection(records)) {
        CommonFunction::errorLogging(kSectionUnread);
        return false;
    }
    for (const MasterData& record : records) {
        if (field(record, CommonMasterOperator::DRT_DATA) != "CONTROL_NAME") continue;
        m_controlName = field(record, CommonMasterOperator::DRT_DISP);
        return true;
    }
    return false;
}

bool DrawFileTypeChoiceReceiver::readExtensions(const std::string& kind, std::vector<std::string>& extensions) {
    extensions.clear();
    std::vector<MasterData> records;
    if (!readChoiceSection(records)) return false;
    for (const MasterData& record : records) {
        if (field(record, CommonMasterOperator::DRT_DATA) != "APPEND_DATA") continue;
        if (field(record, CommonMasterOperator::DRT_CONDITION) != kind) continue;
        const std::string extension = field(record, CommonMasterOperator::DRT_DISP);
        if (!extension.empty()) extensions.push_back(extension);
    }
    return true;
}

int DrawFileTypeChoiceReceiver::countPathLevels(const std::string& path) {
    if (path.empty()) return -1;
    return static_cast<int>(std::count(path.begin(), path.end(), '/'));
}

bool DrawFileTypeChoiceReceiver::findSpecClassPath(const std::string& path) {
    if (countPathLevels(path) == kClassLevels) {
        m_classPath = path;
        return true;
    }
    if (!m_workdef) {
        IMaster* master = CommonFunction::getCommonMaster(MASTER_WORKDEF);
        if (master == nullptr) return false;
        auto workdef = std::make_unique<WorkdefMasterOperator>(master, false);
        if (!workdef->initData()) return false;
        m_workdef = std::move(workdef);
    }
    std::vector<std::string> children;
    if (!m_workdef->getClassPath(path.c_str(), children)) return false;
    for (const std::string& child : children) findSpecClassPath(path + "/" + child);
    return true;
}

std::string DrawFileTypeChoiceReceiver::collectExtensionMasterPaths(std::vector<std::string>& paths) {
    paths.clear();
    std::string last;
    try {
        if (!m_spec) m_spec = std::make_unique<SpecOperator>();
        m_classPath.clear();
        findSpecClassPath(std::string());
        if (m_classPath.empty() || !m_spec->setClassPath(m_classPath.c_str())) return std::string();
        const std::string folder = CoreMain::getMasterPath(brume::activeProductID());
        for (const SpecData& spec : m_spec->getSpecDataList()) {
            for (const ControlData& control : spec.m_controls) {
                if (control.m_controlName != m_controlName) continue;
                for (const KeyData& key : control.m_keys) {
                    std::string file;
                    if (!m_spec->getMasterFilesByKey(m_controlName.c_str(), key.m_dateKey.m_key.c_str(), MASTER_EXT, 0,
                                                     file) ||
                        file.empty())
                        return last;
                    last = rz::join(folder, rz::normaliseSeparators(file));
                    // two versions may share one master: it is read and written once
                    if (std::find(paths.begin(), paths.end(), last) == paths.end()) paths.push_back(last);
                }
                return last;
            }
        }
    } catch (const std::exception&) {
        // the walk ends with what it found
    }
    return last;
}

bool DrawFileTypeChoiceReceiver::isSfcChosen(bool& loaded, std::string& failedPath) {
    loaded = true;
    // the view hierarchy must be there, as for every command of the delivery
    brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    m_masters.clear();
    m_readMaster = nullptr;
    if (!readControlName()) return true;
    std::vector<std::string> paths;
    const std::string toRead = collectExtensionMasterPaths(paths);
    if (toRead.empty() || paths.empty()) return true;
    const std::string folder = CoreMain::getMasterPath(brume::activeProductID());
    for (const std::string& path : paths) {
        auto master = std::make_unique<IMaster>(MASTER_TYPE{brume::activeProductID(), MASTER_EXT});
        // the choice writes inside the product's master folder only
        if (!rz::liesInside(path, folder) || !master->load(path, true)) {
            m_masters.clear();
            loaded = false;
            failedPath = path;
            return false;
        }
        if (path == toRead) m_readMaster = master.get();
        m_masters.push_back(std::move(master));
    }
    if (m_readMaster == nullptr) return true;
    try {
        ExtMasterOperator extensions(m_readMaster, false);
        if (!extensions.initData()) return true;
        std::list<MasterItem> listed;
        extensions.getExtList(kDrawingFiles, listed);
        if (listed.empty() || listed.front().toString().empty()) return true;
        for (const MasterItem& item : listed) {
            if (item.toString() == "SFC") return true;
            if (item.toString() == "P21") return false;
        }
    } catch (const std::exception&) {
        return true;
    }
    return true;
}

bool DrawFileTypeChoiceReceiver::appendExtensions(IMaster& master, const std::vector<std::string>& extensions) {
    try {
        ExtMasterOperator op(&master, true);
        if (!op.initData()) return false;
        std::list<MasterItem> listed;
        op.getExtList(kDrawingFiles, listed);
        std::vector<std::string> old;
        for (const MasterItem& item : listed) old.push_back(item.toString());
        for (auto it = old.rbegin(); it != old.rend(); ++it) op.removeExt(kDrawingFiles, *it);
        for (const std::string& extension : extensions) {
            if (!op.appendExt(kDrawingFiles, extension, std::string())) return false;
        }
        return master.save();
    } catch (const std::exception& error) {
        CommonFunction::errorLogging(error.what());
        return false;
    }
}

INT_PTR DrawFileTypeChoiceReceiver::showDialog(CDrawFileTypeChoiceDlg& dialog) { return dialog.DoModal(); }

bool DrawFileTypeChoiceReceiver::action() {
    if (s_running) return false;
    RunningMark running;
    Reciver::action();
    // the extensions of both forms are known before anything is shown or written
    std::vector<std::string> sfc, p21;
    if (!readExtensions("SFC", sfc) || !readExtensions("P21", p21) || (sfc.empty() && p21.empty())) {
        CommonFunction::errorLogging(kSectionUnread);
        tell(kSectionUnread);
        return false;
    }
    bool loaded = true;
    std::string failedPath;
    const bool sfcChosen = isSfcChosen(loaded, failedPath);
    if (!loaded) {
        CommonFunction::errorLogging(std::string(kLoadFailed) + " " + failedPath);
        tell(std::string(kLoadFailed) + "\n" + rz::diskSpelling(failedPath));
        return false;
    }
    {
        tarrow::ResourceHandleGuard resources;
        CDrawFileTypeChoiceDlg dialog;
        dialog.m_bSfc = sfcChosen;
        if (showDialog(dialog) == IDOK) {
            const std::vector<std::string>& chosen = dialog.m_bSfc ? sfc : p21;
            std::string failed;
            for (const std::unique_ptr<IMaster>& master : m_masters) {
                if (appendExtensions(*master, chosen)) continue;
                CommonFunction::errorLogging(std::string(kSaveFailed) + " " + master->getPath());
                failed += "\n" + rz::diskSpelling(master->getPath());
            }
            if (!failed.empty())
                ::MessageBox(nullptr, (kSaveFailed + failed).c_str(), kCaption, MB_OK | MB_ICONWARNING);
        }
    }
    tarrow::redrawParameterWindow(m_pParameter);
    return true;
}
