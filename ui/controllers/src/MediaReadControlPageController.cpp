#include <tarrow/MediaReadControlPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadControlPageSubject.h>
#include <tarrow/CFtpIni.h>
#include <tarrow/MediaReadReceiver.h>
#include <tarrow/WIZ_PARAM.h>

#include "CFolderDialog.h"
#include "MediaInfoUploader.h"
#include "CMediaReadSheet.h"

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <brume/FileInfoGetter.h>
#include <garnox/KeepCommonMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>

#include <brume/StringUtil.h>
#include <win32/handle.h>
#include <win32/fileapi.h>
#include <win32/input.h>
#include <win32/listview.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/tab.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <set>

namespace {

const char* const kNotSelected = "媒体情報が選択されていません。一覧から選択してください。";
const char* const kHokanFile = "DrevonHokanData.xml";
const char* const kSaveFailed = "保管管理情報の保存に失敗しました。";

MediaReadControlPageController::ShellOpen g_shellOpen = &ShellExecuteEx;

int defaultChooser(CWnd* owner, const CString& initial, bool newFolder, CString& chosen) {
    CFolderDialog dialog(owner, initial,
                         "媒体情報を保存する場所を指定します。\n空き容量の大きいドライブを指定してください。",
                         "保存場所選択");
    dialog.setNewCreateFolder(newFolder);
    const int answer = dialog.DoModal();
    if (answer == IDOK) chosen = dialog.GetPathName();
    return answer;
}

MediaReadControlPageController::FolderChooser g_chooser = &defaultChooser;

bool sameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && _mbsicmp(reinterpret_cast<const unsigned char*>(a.c_str()),
                                            reinterpret_cast<const unsigned char*>(b.c_str())) == 0;
}

bool registrationMode() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr && core->getAppType(core->getActiveProductID()) == 1;
}

bool testKeepAddinActive() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr && core->getTestKeepAddinActiveFlg();
}

MediaInfoManager& mediaInfoManager() { return activeMediaInfoManager(); }

std::vector<int> selectedRows(CListCtrl& list) {
    std::vector<int> rows;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

// A folder name that stays where it is put: one component, no "." or "..".
bool plainName(const std::string& name) { return rz::isPlainFileName(name); }

}  // namespace

MediaReadControlPageController::MediaReadControlPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CMediaInfoControlPage>(productID, observer) {}

MediaReadControlPageController::MediaReadControlPageController(unsigned int productID, Observer* observer,
                                                               VisitorWnd* page)
    : MediaReadPageController<CMediaInfoControlPage>(productID, observer, page) {}

MediaReadControlPageController::~MediaReadControlPageController() {
    m_deleteFolders.clear();
    m_hokanRecords.clear();
}

void MediaReadControlPageController::setShellOpen(ShellOpen open) {
    g_shellOpen = open != nullptr ? open : &ShellExecuteEx;
}

void MediaReadControlPageController::setFolderChooser(FolderChooser chooser) {
    g_chooser = chooser != nullptr ? chooser : &defaultChooser;
}

MediaReadControlPageSubject* MediaReadControlPageController::pageSubject() {
    return dynamic_cast<MediaReadControlPageSubject*>(getSubject());
}

CMediaInfoControlPage* MediaReadControlPageController::pageWindow() { return m_pWnd; }

bool MediaReadControlPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && lParam != 0) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        bool handled = false;
        LRESULT result = 0;
        if (header->idFrom == 1057 && header->code == TCN_SELCHANGE) {
            tarrow::guardedWizardStep([&] { OnSelchangeTab(); });
        } else if (header->idFrom == 1057 && header->code == TCN_SELCHANGING) {
            tarrow::guardedWizardStep([&] { result = OnSelchangingTab(); });
            handled = result != 0;
        } else if (header->idFrom == 1060 && header->code == NM_DBLCLK) {
            tarrow::guardedWizardStep([&] { onLButtonDblClkInfoList(); });
        } else if (header->idFrom == 1060 && header->code == LVN_ITEMCHANGED) {
            tarrow::guardedWizardStep([&] { onItemChanged(); });
        } else if (header->idFrom == 1060 && header->code == LVN_COLUMNCLICK) {
            // the page sorts by itself
            onColumnClick();
        }
        return handled;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == 0) {
        switch (LOWORD(wParam)) {
        case 1056: tarrow::guardedWizardStep([this] { OnMediaSavePos(); }); break;
        case 1059: tarrow::guardedWizardStep([this] { OnMediaCreate(); }); break;
        case 1058: tarrow::guardedWizardStep([this] { OnMediaDelete(); }); break;
        case 3038: tarrow::guardedWizardStep([this] { OnMediaSelectAll(); }); break;
        case 3039: tarrow::guardedWizardStep([this] { OnMediaCancellationAll(); }); break;
        case 3040: tarrow::guardedWizardStep([this] { OnMediaSelectNonRegist(); }); break;
        case 3041: tarrow::guardedWizardStep([this] { OnMediaUpload(); }); break;
        case 1153: tarrow::guardedWizardStep([this] { CheckRadioButton1(); }); break;
        case 1001: tarrow::guardedWizardStep([this] { CheckRadioButton2(); }); break;
        case 1002: tarrow::guardedWizardStep([this] { CheckRadioButton3(); }); break;
        case 1061: tarrow::guardedWizardStep([this] { OnMediaImport(); }); break;
        default: break;
        }
        return false;
    }
    if (message == SheetMessage::BeforeNext) {
        tarrow::guardedWizardStep([this] { onMediaInfoOpen(); });
        // the sheet's own Next never runs on this page
        return true;
    }
    if (message == SheetMessage::BeforeBack || message == SheetMessage::BeforeCancel) {
        tarrow::guardedWizardStep([this] { UpdateHokanDataMst(); });
        return false;
    }
    return MediaReadPageController<CMediaInfoControlPage>::WindowProc(message, wParam, lParam);
}

bool MediaReadControlPageController::initUpdate() {
    const bool started = MediaReadPageController<CMediaInfoControlPage>::initUpdate();
    setPageState();
    return started;
}

bool MediaReadControlPageController::sendToSubject(unsigned int command, CommandParameter* parameter) {
    std::unique_ptr<CommandParameter> owned(parameter);
    Subject* subject = pageSubject();
    if (subject == nullptr) return false;
    return subject->update(owned.get());
}

bool MediaReadControlPageController::onMediaInfoOpen() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || pageSubject() == nullptr) return true;
    if (!UpdateHokanDataMst()) return true;
    CComboListCtrl& list = window->getList();
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        AfxMessageBox(kNotSelected, MB_OK);
        return true;
    }
    if (testKeepAddinActive() && window->getTab().GetCurSel() == 2) return true;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::MediaInfoOpen, 0});
    parameter->setParameter("GeneralUint",
                            new TParameter<unsigned int>(static_cast<unsigned int>(list.GetItemData(row))));
    std::unique_ptr<ICommand> open(createCommandWithParameter(Command::MediaInfoOpen, parameter));
    if (open == nullptr) {
        delete parameter;
        return true;
    }
    if (!runInProcessCommand(open.get())) return true;
    if (auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(::GetParent(window->GetSafeHwnd()))))
        sheet->EndDialog(IDOK);
    return true;
}

bool MediaReadControlPageController::OnMediaSavePos() {
    CMediaInfoControlPage* window = pageWindow();
    MediaReadControlPageSubject* subject = pageSubject();
    if (window == nullptr || subject == nullptr) return true;
    CString chosen;
    if (g_chooser(window, subject->getMediaInfoRootPath().c_str(), true, chosen) != IDOK) return true;
    const std::string folder = static_cast<const char*>(chosen);
    if (!tarrow::isFolderWritable(folder)) {
        const std::string text = formatString(
            "指定されたフォルダに対して書込権限がありません。保存先フォルダを変更してください。\n%s", folder.c_str());
        CommonFunction::generalLogging(text, PRIORITY_WARNING, nullptr);
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING);
        return true;
    }
    // the copies of the medium's files must stay within the path limits: characters, not bytes
    if (_mbslen(reinterpret_cast<const unsigned char*>(folder.c_str())) > 60) {
        const char* text =
            "指定した保存場所パスが長いため、媒体内のファイルをコピーできず媒体読込に失敗する可能性があります｡\n"
            "保存場所パスを短い場所に変更してください。";
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
        CommonFunction::generalLogging(text, PRIORITY_WARNING, nullptr);
        return true;
    }
    if (!UpdateHokanDataMst()) return true;
    window->getKnownMedia().clear();
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::MediaInfoRootChanged, 0});
    parameter->setParameter("Path", new TParameter<std::string>(folder));
    if (!sendToSubject(Command::MediaInfoRootChanged, parameter)) {
        const char* text = "媒体情報保存先を変更できません。保存場所を変更してください。";
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
        CommonFunction::generalLogging(formatString("%s [%s]", text, folder.c_str()), PRIORITY_WARNING, nullptr);
    }
    return true;
}

bool MediaReadControlPageController::OnMediaCreate() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr) return false;
    auto* sheet = dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(window->GetSafeHwnd())));
    if (sheet == nullptr) return false;
    sheet->SetActivePage(1);
    WIZ_PARAM record;
    record.currentPage = 9;
    record.nextPage = 2;
    record.sheet = sheet;
    record.page = window;
    runDefaultCommand(m_productID, Command::PageActivated,
                      tarrow::wizParameter(m_productID, Command::PageActivated, record));
    return true;
}

std::string MediaReadControlPageController::mediumFolder(const std::string& name) {
    return CommonFunction::getJoinPath(mediaInfoManager().getMediaInfoRootPath(), name);
}

bool MediaReadControlPageController::deleteTestStorageRows() {
    CMediaInfoControlPage* window = pageWindow();
    CComboListCtrl& list = window->getList();
    const std::string root = mediaInfoManager().getMediaInfoRootPath();
    std::vector<std::pair<int, std::string>> rows;
    for (int row : selectedRows(list)) rows.emplace_back(row, window->getTestFolder(list.GetItemData(row)));
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const std::string path = CommonFunction::getJoinPath(root, it->second);
        // only a folder of the root itself, never one reached through a link
        if (!plainName(it->second) || rz::isSymbolicLink(path) || !FileInfoGetter::isExist(path)) {
            CommonFunction::generalLogging(
                formatString("媒体情報フォルダが存在しないため、フォルダの削除を行いませんでした。:%s", path.c_str()),
                PRIORITY_WARNING, nullptr);
            continue;
        }
        if (!CommonFunction::removeFolder(path)) {
            CommonFunction::errorLogging("媒体情報から削除対象を削除できませんでした。");
            return false;
        }
        list.DeleteItem(it->first);
    }
    return true;
}

bool MediaReadControlPageController::OnMediaDelete() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr) return true;
    MediaInfoManager& manager = mediaInfoManager();
    CComboListCtrl& list = window->getList();
    const std::vector<int> rows = selectedRows(list);
    if (rows.empty()) {
        AfxMessageBox(kNotSelected, MB_OK);
        return true;
    }
    if (AfxMessageBox("選択された媒体情報を削除します。削除した場合、元に戻すことはできません。",
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return true;
    if (testKeepAddinActive() && window->getTab().GetCurSel() == 2) {
        deleteTestStorageRows();
        return true;
    }
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(Command::MediaInfoDelete, false));
    if (!macro) throw BrumeException("コマンドファクトリが存在しません。");
    m_deleteFolders.clear();
    std::vector<std::pair<unsigned int, std::string>> requested;
    for (int row : rows) {
        const unsigned int id = static_cast<unsigned int>(list.GetItemData(row));
        const MediaInfoItem item = manager.getMediaInfoItem(id);
        requested.emplace_back(id, item.folder);
        auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::MediaInfoDelete, 0});
        parameter->setParameter("GeneralUint", new TParameter<unsigned int>(id));
        appendCommandWithParameter(*macro, Command::MediaInfoDelete, parameter);
    }
    bool done = false;
    try {
        done = runInProcessCommand(macro.get());
    } catch (const std::exception&) {
        done = false;
    }
    // the storage items of every medium that did go, also when the macro stopped part way
    for (const auto& r : requested)
        if (manager.getMediaInfoItem(r.first).isNull()) m_deleteFolders.push_back(r.second);
    if (!m_deleteFolders.empty()) UpdateDelHokanDataMst();
    if (!done) AfxMessageBox("媒体情報の削除に失敗しました。", MB_OK | MB_ICONERROR);
    setPageState();
    return true;
}

bool MediaReadControlPageController::hasCheckBoxColumn() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || window->getKeepCommonOperator() == nullptr) return false;
    std::vector<KEEP_INFO> records;
    window->getKeepCommonOperator()->getKeepInfo(records, "");
    for (const KEEP_INFO& record : records)
        if (sameNoCase(record.cellType, "1")) return true;
    return false;
}

bool MediaReadControlPageController::setAllChecks(bool on) {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || !hasCheckBoxColumn()) return true;
    CComboListCtrl& list = window->getList();
    for (int row = 0; row < list.GetItemCount(); ++row) list.SetCheck(row, on ? TRUE : FALSE);
    return true;
}

bool MediaReadControlPageController::OnMediaSelectAll() { return setAllChecks(true); }

bool MediaReadControlPageController::OnMediaCancellationAll() { return setAllChecks(false); }

bool MediaReadControlPageController::OnMediaSelectNonRegist() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr) return true;
    const bool checkBoxes = hasCheckBoxColumn();
    const bool registration = registrationMode();
    const std::string heading = registration ? "保管管理" : "登録";
    const std::string mark = registration ? "登録済" : "済";
    CComboListCtrl& list = window->getList();
    CHeaderCtrl* header = list.GetHeaderCtrl();
    int column = -1;
    for (int i = 0; header != nullptr && i < header->GetItemCount(); ++i) {
        if (std::string(static_cast<const char*>(window->getHeaderItemText(header, i))) == heading) {
            column = i;
            break;
        }
    }
    if (!checkBoxes) return true;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const std::string text =
            column >= 0 ? std::string(static_cast<const char*>(list.GetItemText(row, column))) : "";
        list.SetCheck(row, sameNoCase(text, mark) ? FALSE : TRUE);
    }
    return true;
}

bool MediaReadControlPageController::OnMediaImport() {
    CMediaInfoControlPage* window = pageWindow();
    MediaReadControlPageSubject* subject = pageSubject();
    if (window == nullptr || subject == nullptr) return true;
    CString chosen;
    g_chooser(window, subject->getMediaInfoRootPath().c_str(), false, chosen);
    return true;
}

LRESULT MediaReadControlPageController::OnSelchangingTab() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr) return 0;
    HWND focus = ::GetFocus();
    CComboListCtrl& list = window->getList();
    // an in-place editor of a cell ends when the focus leaves it
    if (focus != nullptr && list.m_hWnd != nullptr && ::GetParent(focus) == list.m_hWnd) window->getTab().SetFocus();
    if (window->m_bInvalidEdit) return 1;
    UpdateHokanDataMst();
    return 0;
}

LRESULT MediaReadControlPageController::OnSelchangeTab() {
    CMediaInfoControlPage* window = pageWindow();
    MediaReadControlPageSubject* subject = pageSubject();
    if (window == nullptr || subject == nullptr) return 0;
    const int index = window->getTab().GetCurSel();
    if (static_cast<int>(subject->getActiveMediaType()) == index + 1) return 0;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::MediaInfoTabChanged, 0});
    parameter->setParameter("GeneralUint", new TParameter<unsigned int>(static_cast<unsigned int>(index + 1)));
    sendToSubject(Command::MediaInfoTabChanged, parameter);
    setPageState();
    return 0;
}

bool MediaReadControlPageController::dispType(int type) {
    if (!UpdateHokanDataMst()) return true;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::MediaInfoDispTypeChanged, 0});
    parameter->setParameter("GeneralInt", new TParameter<int>(type));
    if (!sendToSubject(Command::MediaInfoDispTypeChanged, parameter))
        AfxMessageBox("媒体情報の表示に失敗しました。", MB_OK | MB_ICONWARNING);
    setPageState();
    return true;
}

bool MediaReadControlPageController::CheckRadioButton1() { return dispType(0); }

bool MediaReadControlPageController::CheckRadioButton2() { return dispType(1); }

bool MediaReadControlPageController::CheckRadioButton3() { return dispType(2); }

bool MediaReadControlPageController::onLButtonDblClkInfoList() {
    if ((::GetKeyState(VK_SHIFT) & 0x8000) == 0) return onMediaInfoOpen();
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr) return true;
    CComboListCtrl& list = window->getList();
    const int row = list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        AfxMessageBox(kNotSelected, MB_OK);
        return true;
    }
    const MediaInfoItem item = mediaInfoManager().getMediaInfoItem(static_cast<unsigned int>(list.GetItemData(row)));
    if (item.isNull() || !plainName(item.folder)) {
        AfxMessageBox("エクスプローラの起動に失敗しました。", MB_OK);
        return true;
    }
    // the desktop's file manager on the disk's own spelling of the folder
    const std::string folder = rz::diskSpelling(mediumFolder(item.folder));
    for (int attempt = 0; attempt < 2; ++attempt) {
        SHELLEXECUTEINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_NOCLOSEPROCESS;
        info.hwnd = window->GetSafeHwnd();
        info.lpVerb = "open";
        info.lpFile = folder.c_str();
        info.nShow = SW_SHOWNORMAL;
        if (g_shellOpen(&info)) {
            if (info.hProcess != nullptr) ::CloseHandle(info.hProcess);
            return true;
        }
    }
    AfxMessageBox("エクスプローラの起動に失敗しました。", MB_OK);
    return true;
}

bool MediaReadControlPageController::onItemChanged() {
    setPageState();
    return true;
}

LRESULT MediaReadControlPageController::onColumnClick() { return 0; }

int MediaReadControlPageController::getSelectCount() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || window->getList().m_hWnd == nullptr) return 0;
    return static_cast<int>(window->getList().GetSelectedCount());
}

void MediaReadControlPageController::setPageState() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return;
    const BOOL enable = getSelectCount() > 0 ? TRUE : FALSE;
    if (CWnd* remove = window->GetDlgItem(1058)) remove->EnableWindow(enable);
    if (CWnd* sheet = CWnd::FromHandlePermanent(::GetParent(window->GetSafeHwnd())))
        if (CWnd* next = sheet->GetDlgItem(ID_WIZNEXT)) next->EnableWindow(enable);
}

bool MediaReadControlPageController::getTargetFolderName(unsigned int id, std::string& folder) {
    CMediaInfoControlPage* window = pageWindow();
    if (window != nullptr) {
        const auto& known = window->getKnownMedia();
        auto found = known.find(id);
        if (found != known.end()) folder = found->second;
    }
    return !folder.empty();
}

// ---- storage data ----

std::string MediaReadControlPageController::hokanPath() {
    return CommonFunction::getJoinPath(FileInfoGetter::getParentPath(mediaInfoManager().getMediaInfoXmlPath()),
                                       kHokanFile);
}

bool MediaReadControlPageController::UpdateHokanDataMst() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || window->getKeepCommonOperator() == nullptr) return true;
    getHokanData();
    return saveMst(hokanPath().c_str(), false);
}

bool MediaReadControlPageController::UpdateDelHokanDataMst() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || window->getKeepCommonOperator() == nullptr) return true;
    getHokanData();
    return saveMst(hokanPath().c_str(), true);
}

void MediaReadControlPageController::getHokanData() {
    m_hokanRecords.clear();
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr) return;
    std::vector<KEEP_INFO> kept;
    if (KeepCommonMasterOperator* keeper = window->getKeepCommonOperator()) {
        std::vector<KEEP_INFO> all;
        keeper->getKeepInfo(all, "");
        for (const KEEP_INFO& record : all)
            if (record.save == "1") kept.push_back(record);
    }
    CComboListCtrl& list = window->getList();
    CHeaderCtrl* header = list.GetHeaderCtrl();
    const int columns = header != nullptr ? header->GetItemCount() : 0;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const unsigned int id = static_cast<unsigned int>(list.GetItemData(row));
        std::string folder;
        if (!getTargetFolderName(id, folder)) continue;
        HokanRecord record;
        record["id"] = std::to_string(id);
        record[MediaInfoManager::MIM_FOLDER] = folder;
        for (int column = 0; column < columns; ++column) {
            const std::string heading = static_cast<const char*>(window->getHeaderItemText(header, column));
            for (const KEEP_INFO& k : kept) {
                if (!sameNoCase(k.dispName, heading)) continue;
                record[k.xmlSaveName] = static_cast<const char*>(list.GetItemText(row, column));
                break;
            }
        }
        m_hokanRecords.emplace_back(folder, record);
    }
}

Xcs270XmlNode& MediaReadControlPageController::item2node(Xcs270XmlNode& item, HokanRecord record) {
    CMediaInfoControlPage* window = pageWindow();
    MediaReadControlPageSubject* subject = pageSubject();
    if (window == nullptr || subject == nullptr || window->getKeepCommonOperator() == nullptr) return item;
    item.setAttribute("id", record["id"]);
    subject->setFirstValue(item, MediaInfoManager::MIM_FOLDER, MasterItem(record[MediaInfoManager::MIM_FOLDER]));
    std::vector<KEEP_INFO> all;
    window->getKeepCommonOperator()->getKeepInfo(all, "");
    for (const KEEP_INFO& k : all) {
        for (const auto& entry : record) {
            if (!sameNoCase(entry.first, k.xmlSaveName)) continue;
            std::string value = entry.second;
            if (sameNoCase(k.xmlSaveName, MediaInfoManager::MIM_CLASSPATH) && value.compare(0, 7, "基準外/") == 0)
                value = "基準外/基準外/基準外";
            subject->setFirstValue(item, k.xmlSaveName, MasterItem(value));
            break;
        }
    }
    return item;
}

bool MediaReadControlPageController::saveMst(CString path, bool removeDeleted) {
    MediaReadControlPageSubject* subject = pageSubject();
    if (subject == nullptr) return false;
    XmlDOMDocument* document = XmlDocumentFactory::createDocument();
    const int opened = subject->OpenDocumentEx(document, path, "HokanData", false);
    std::unique_ptr<XmlDOMDocument> held(document);
    if (opened == 0 || !held) {
        // not well formed or unreadable: the file stays as it is
        AfxMessageBox(kSaveFailed, MB_OK);
        return false;
    }
    try {
        Xcs270XmlDocument xml = held->getDocument();
        Xcs270XmlNode root = xml.getDocumentElement();
        for (const auto& entry : m_hokanRecords) {
            std::vector<Xcs270XmlNode> folders = root.elementsNamed(MediaInfoManager::MIM_FOLDER);
            Xcs270XmlNode found;
            for (const Xcs270XmlNode& folder : folders) {
                const Xcs270XmlNode text = folder.getFirstChild();
                if (!text.isNull() && sameNoCase(text.getValue(), entry.first)) {
                    found = folder.getParentNode();
                    break;
                }
            }
            if (!found.isNull()) {
                item2node(found, entry.second);
            } else {
                Xcs270XmlNode item = xml.createElement("item");
                item2node(item, entry.second);
                root.appendChild(item);
            }
        }
        if (removeDeleted) {
            std::vector<Xcs270XmlNode> folders = root.elementsNamed(MediaInfoManager::MIM_FOLDER);
            for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
                const Xcs270XmlNode text = it->getFirstChild();
                if (text.isNull()) continue;
                for (const std::string& name : m_deleteFolders) {
                    if (!sameNoCase(text.getValue(), name)) continue;
                    Xcs270XmlNode item = it->getParentNode();
                    Xcs270XmlNode parent = item.getParentNode();
                    if (!parent.isNull()) parent.removeChild(item);
                    break;
                }
            }
        }
        if (!held->save(static_cast<const char*>(path), true)) {
            AfxMessageBox(kSaveFailed, MB_OK);
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    rz::setFileAttributesNoFollow(static_cast<const char*>(path), FILE_ATTRIBUTE_HIDDEN);
    return true;
}

bool MediaReadControlPageController::copyMst(CString& copied) {
    CoreMain* core = CoreMain::getInstance();
    const std::string source = CoreMain::getApplicationPath() + "/MASTER/" +
                               std::to_string(core != nullptr ? core->getActiveProductID() : m_productID) + "/conf/" +
                               kHokanFile;
    const std::string target = hokanPath();
    if (_CopyFile(source, target, true)) {
        copied = target.c_str();
        return true;
    }
    AfxMessageBox(kSaveFailed, MB_OK);
    return false;
}

bool MediaReadControlPageController::_CopyFile(const std::string& source, const std::string& target, bool hidden) {
    try {
        if (!FileInfoGetter::isExist(source)) return false;
        if (FileInfoGetter::isExist(target) &&
            FileInfoGetter::getUpdateTime(target) >= FileInfoGetter::getUpdateTime(source))
            return true;
        // the new copy goes beside the target and takes its place in one step
        const std::string aside = target + ".new";
        if (!rz::copyFileNoFollow(source, aside, false, true)) {
            ::DeleteFileA(aside.c_str());
            CommonFunction::errorLogging(formatString("%sのコピーに失敗しました。", target.c_str()));
            return false;
        }
        if (!::MoveFileExA(aside.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            ::DeleteFileA(aside.c_str());
            CommonFunction::errorLogging(formatString("%sのコピーに失敗しました。", target.c_str()));
            return false;
        }
        if (hidden) rz::setFileAttributesNoFollow(target, FILE_ATTRIBUTE_HIDDEN);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- registration ----

bool MediaReadControlPageController::isRequiredFailure(std::string, std::string header, std::string cell, int message) {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || window->getKeepCommonOperator() == nullptr) return true;
    std::vector<KEEP_INFO> all;
    window->getKeepCommonOperator()->getKeepInfo(all, "");
    for (const KEEP_INFO& k : all) {
        if (!sameNoCase(k.dispName, header)) continue;
        if (k.requiredCheck == "1" && cell.empty()) {
            const char* format = message == 0 ? "【%s】必須項目に入力されていません。アップロードを中止します。"
                                              : "【%s】必須項目に入力されていません。";
            AfxMessageBox(formatString(format, header.c_str()).c_str(), MB_OK | MB_ICONWARNING);
            return false;
        }
        return true;
    }
    return true;
}

bool MediaReadControlPageController::ErrorCheck(std::string header, std::string cell, int, int message) {
    return isRequiredFailure("", header, cell, message);
}

bool MediaReadControlPageController::CheckErr() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || window->getKeepCommonOperator() == nullptr) return true;
    std::vector<KEEP_INFO> kept;
    {
        std::vector<KEEP_INFO> all;
        window->getKeepCommonOperator()->getKeepInfo(all, "");
        for (const KEEP_INFO& record : all)
            if (record.save == "1") kept.push_back(record);
    }
    CComboListCtrl& list = window->getList();
    CHeaderCtrl* header = list.GetHeaderCtrl();
    const int columns = header != nullptr ? header->GetItemCount() : 0;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (!list.GetCheck(row)) continue;
        for (int column = 0; column < columns; ++column) {
            const std::string heading = static_cast<const char*>(window->getHeaderItemText(header, column));
            bool stored = false;
            for (const KEEP_INFO& k : kept) stored = stored || k.dispName == heading;
            if (!stored) continue;
            if (!ErrorCheck(heading, static_cast<const char*>(list.GetItemText(row, column)), column, 0)) return false;
        }
    }
    return true;
}

std::string MediaReadControlPageController::getCurrentDate() { return stampOf(std::chrono::system_clock::now()); }

std::string MediaReadControlPageController::stampOf(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return formatString("%04u%02u%02u%02u%02u%02u%03u", static_cast<unsigned int>(local.tm_year + 1900),
                        static_cast<unsigned int>(local.tm_mon + 1), static_cast<unsigned int>(local.tm_mday),
                        static_cast<unsigned int>(local.tm_hour), static_cast<unsigned int>(local.tm_min),
                        static_cast<unsigned int>(local.tm_sec), static_cast<unsigned int>(millis));
}

bool MediaReadControlPageController::OnMediaUpload() {
    CMediaInfoControlPage* window = pageWindow();
    if (window == nullptr || pageSubject() == nullptr) return true;
    if (brume::findActiveManager<WorkAreaManager>(MANAGER_WORKAREA) == nullptr)
        throw BrumeException("作業領域マネージャが存在しません。");
    if (registrationMode()) {
        registerChecked(*window);
    } else {
        // no way in from the window: the buttons show in registration mode only
        uploadChecked(*window);
    }
    return true;
}

bool MediaReadControlPageController::registerChecked(CMediaInfoControlPage& window) {
    CComboListCtrl& list = window.getList();
    CHeaderCtrl* header = list.GetHeaderCtrl();
    int column = 0;
    for (int i = 0; header != nullptr && i < header->GetItemCount(); ++i)
        if (sameNoCase(static_cast<const char*>(window.getHeaderItemText(header, i)), "保管管理")) column = i;
    if (!CheckErr()) return false;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetCheck(row) && sameNoCase(static_cast<const char*>(list.GetItemText(row, column)), "登録済")) {
            AfxMessageBox("登録済の物件は選択できません。", MB_OK);
            return false;
        }
    }
    std::string ids;
    int counted = 0;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (!list.GetCheck(row)) continue;
        list.SetItemText(row, column, "自動登録");
        if (!ids.empty()) ids += ",";
        ids += std::to_string(static_cast<unsigned int>(list.GetItemData(row)));
        ++counted;
    }
    if (!UpdateHokanDataMst()) return false;
    if (counted == 0) {
        AfxMessageBox(kNotSelected, MB_OK);
        return false;
    }
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, MenuCommand::Hokantouroku, 0});
    parameter->setParameter("Generalbool", new TParameter<bool>(true));
    parameter->setParameter("GeneralStr", new TParameter<std::string>(ids));
    std::unique_ptr<ICommand> registration(createCommandWithParameter(MenuCommand::Hokantouroku, parameter));
    if (registration == nullptr) {
        delete parameter;
    } else {
        registration->execute();
    }
    OnMediaCancellationAll();
    auto* shown = new CommandParameter(COMMAND_TYPE{m_productID, Command::MediaInfoTabChanged, 0});
    shown->setParameter("GeneralUint",
                        new TParameter<unsigned int>(static_cast<unsigned int>(window.getTab().GetCurSel() + 1)));
    sendToSubject(Command::MediaInfoTabChanged, shown);
    setPageState();
    return true;
}

bool MediaReadControlPageController::uploadChecked(CMediaInfoControlPage& window) {
    return MediaInfoUploader(*this, m_productID).uploadChecked(window);
}

bool MediaReadControlPageController::getFtpIni(CFtpIni& ini) {
    return MediaInfoUploader(*this, m_productID).loadSettings(ini);
}

bool MediaReadControlPageController::makeAddInfo(std::string path, HokanRecord record) {
    return MediaInfoUploader(*this, m_productID).writeAddInfo(path, record);
}

bool MediaReadControlPageController::_upload(CFtpIni ini, const CString& index, const CString& addInfo,
                                             const CString& target, int script) {
    return MediaInfoUploader::send(ini, index, addInfo, target, script);
}
