#include <tarrow/Command.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/FileListObservers.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/FileListViewController.h>
#include <tarrow/FrameWndController.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/ThumbNailViewController.h>
#include <tarrow/WndType.h>
#include <CFolderDialog.h>
#include <CMDIChildWndEx.h>
#include <CXTQReferView.h>
#include <FileListCtrl.h>

#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/STEPFileUtils.h>

#include <mfc/cmdui.h>
#include <mfc/winapp.h>

#include <memory>

namespace {

typedef FrameWndController<CMDIChildWndEx> FrameController;

const WindowManager::WindowType kNoPart{0, nullptr, 0, MVC_Type()};

bool noConvert() {
    return brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties().getBoolProperty("NoConvert");
}

// Sends the request to the main window (the printing extension answers it); the bag goes after.
void sendToMainWindow(unsigned int id, CommandParameter* parameter) {
    std::unique_ptr<CommandParameter> owned(parameter);
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_USER, id, reinterpret_cast<LPARAM>(parameter));
}

void enable(CCmdUI* cmdUI, bool on) {
    cmdUI->Enable(on ? TRUE : FALSE);
}

}  // namespace

FileListViewController::FileListViewController(FileListObserver* observer, VisitorWnd* view, unsigned int key)
    : ViewController<FileListView>(observer, view), m_key(key) {}

FileListViewController::~FileListViewController() = default;

FileListViewSubject* FileListViewController::fileList() {
    return dynamic_cast<FileListViewSubject*>(getSubject());
}

FileListCtrl* FileListViewController::listCtrl() {
    return dynamic_cast<FileListCtrl*>(getWindowPart(2).wnd);
}

CXTQReferView* FileListViewController::thumbnails() {
    return dynamic_cast<CXTQReferView*>(getWindowPart(3).wnd);
}

int FileListViewController::OnCommand(unsigned int commandID, void* data) {
    (void)data;
    bool done = false;
    switch (commandID) {
    case Command::FilePrint: done = onFilePrint(); break;
    case Command::ShowDetailList: done = onDetailList(); break;
    case Command::ShowThumbnails: done = onThumbNail(); break;
    case Command::FileCopy: done = onFileCopy(); break;
    case Command::FilePreview: done = onPreview(); break;
    case Command::FileAppOpen: done = onAppOpen(); break;
    case Command::ThumbnailSetting: done = onThumbNailSetting(); break;
    case Command::TagSetting: done = onTagSetting(); break;
    case Command::RelateListSwitch: done = onRelateFile(); break;
    default: return 0;
    }
    return done ? 1 : 0;
}

int FileListViewController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr) return 0;
    bool done = false;
    switch (cmdUI->m_nID) {
    case Command::FilePrint: done = onUpdateFilePrint(cmdUI); break;
    case Command::ShowDetailList: done = onUpdateDetailList(cmdUI); break;
    case Command::ShowThumbnails: done = onUpdateThumbNail(cmdUI); break;
    case Command::FileCopy: done = onUpdateFileCopy(cmdUI); break;
    case Command::FilePreview: done = onUpdatePreview(cmdUI); break;
    case Command::FileAppOpen: done = onUpdateAppOpen(cmdUI); break;
    case Command::ThumbnailSetting: done = onUpdateThumbNailSetting(cmdUI); break;
    case Command::TagSetting: done = onUpdateTagSetting(cmdUI); break;
    case Command::RelateListSwitch: done = onUpdateRelateFile(cmdUI); break;
    default: return 0;
    }
    return done ? 1 : 0;
}

bool FileListViewController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ID_FILE_PRINT) return printThumbNails();
    return ViewController<FileListView>::WindowProc(message, wParam, lParam);
}

bool FileListViewController::showGuidance(UINT controlID, std::string& text) {
    (void)controlID;
    return tarrow::guidanceText("20484", std::string(), text);
}

unsigned int FileListViewController::getViewMode() {
    FileListViewSubject* subject = fileList();
    return subject != nullptr ? subject->getViewMode() : 0;
}

unsigned int FileListViewController::getFirstSelectedIndex() {
    FileListCtrl* list = listCtrl();
    if (list == nullptr || list->GetSafeHwnd() == nullptr) return 0;
    return static_cast<unsigned int>(list->GetNextItem(-1, LVNI_SELECTED) + 1);
}

bool FileListViewController::hasSelection() {
    FileListCtrl* list = listCtrl();
    return list != nullptr && list->GetSafeHwnd() != nullptr && list->GetNextItem(-1, LVNI_SELECTED) >= 0;
}

bool FileListViewController::hasMultipleSelection() {
    FileListCtrl* list = listCtrl();
    if (list == nullptr || list->GetSafeHwnd() == nullptr) return false;
    const int first = list->GetNextItem(-1, LVNI_SELECTED);
    return first >= 0 && list->GetNextItem(first, LVNI_SELECTED) >= 0;
}

bool FileListViewController::hasItems() {
    FileListCtrl* list = listCtrl();
    return list != nullptr && list->GetSafeHwnd() != nullptr && list->GetItemCount() > 0;
}

std::vector<unsigned int> FileListViewController::selectedIDs() {
    std::vector<unsigned int> ids;
    if (getViewMode() == 1) {
        FileListCtrl* list = listCtrl();
        if (list == nullptr || list->GetSafeHwnd() == nullptr) return ids;
        for (int row = list->GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list->GetNextItem(row, LVNI_SELECTED))
            ids.push_back(static_cast<unsigned int>(list->GetItemData(row)));
    } else if (getViewMode() == 2) {
        CXTQReferView* view = thumbnails();
        if (view == nullptr) return ids;
        for (POSITION pos = view->GetFirstSelectedItemPosition(); pos != nullptr;) {
            CFerrantFileItem* item = view->GetMatchItem(view->GetNextSelectedItem(pos));
            if (item != nullptr) ids.push_back(item->objectID);
        }
    }
    return ids;
}

unsigned int FileListViewController::getSelectedObjectID() {
    const std::vector<unsigned int> ids = selectedIDs();
    return ids.empty() ? 0 : ids.front();
}

bool FileListViewController::isRealFileObject(unsigned int objectID) {
    try {
        IRoroz* object = getManager<ObjectManager>().getIRoroz(objectID);
        return object != nullptr && object->hasRole(ROLE_REALFILE);
    } catch (...) {
        return false;
    }
}

IRoroz* FileListViewController::resolveRealFile(IRoroz* object) { return tarrow::realFileOf(object); }

bool FileListViewController::onUpdateFilePrint(CCmdUI* cmdUI) {
    // printing is the printing extension's: without a controller that takes it, nothing would print
    if (!isCommandAvailable(Command::PrintFileList)) {
        enable(cmdUI, false);
        return true;
    }
    FileListViewSubject* subject = fileList();
    switch (getViewMode()) {
    case 1: enable(cmdUI, hasItems()); break;
    case 2: enable(cmdUI, subject != nullptr && subject->getFileCount() != 0); break;
    default: enable(cmdUI, true); break;
    }
    return true;
}

bool FileListViewController::onUpdateDetailList(CCmdUI* cmdUI) {
    if (fileList() == nullptr) {
        enable(cmdUI, false);
        return true;
    }
    cmdUI->SetCheck(getViewMode() == 1 ? 1 : 0);
    enable(cmdUI, true);
    return true;
}

bool FileListViewController::onUpdateThumbNail(CCmdUI* cmdUI) {
    if (noConvert() || fileList() == nullptr) {
        enable(cmdUI, false);
        return true;
    }
    cmdUI->SetCheck(getViewMode() == 2 ? 1 : 0);
    enable(cmdUI, true);
    return true;
}

bool FileListViewController::onUpdateFileCopy(CCmdUI* cmdUI) {
    const std::vector<unsigned int> ids = selectedIDs();
    if (ids.empty()) {
        enable(cmdUI, false);
        return true;
    }
    IRoroz* object = getManager<ObjectManager>().getIRoroz(ids.front());
    enable(cmdUI, resolveRealFile(object) != nullptr);
    return true;
}

bool FileListViewController::onUpdateAppOpen(CCmdUI* cmdUI) {
    return onUpdateFileCopy(cmdUI);
}

bool FileListViewController::onUpdatePreview(CCmdUI* cmdUI) {
    if (selectedIDs().size() != 1) {
        enable(cmdUI, false);
        return true;
    }
    return onUpdateFileCopy(cmdUI);
}

bool FileListViewController::onUpdateThumbNailSetting(CCmdUI* cmdUI) {
    CXTQReferView* view = thumbnails();
    enable(cmdUI, getViewMode() == 2 && view != nullptr && view->GetItemCount() > 0);
    return true;
}

bool FileListViewController::onUpdateTagSetting(CCmdUI* cmdUI) {
    const std::vector<unsigned int> ids = selectedIDs();
    if (getViewMode() == 1) {
        IRoroz* object = ids.empty() ? nullptr : getManager<ObjectManager>().getIRoroz(ids.front());
        enable(cmdUI, object != nullptr && object->hasRole(ROLE_INSPECTIONINFO));
    } else {
        enable(cmdUI, getViewMode() == 2 && !ids.empty());
    }
    return true;
}

bool FileListViewController::onUpdateRelateFile(CCmdUI* cmdUI) {
    FileListViewSubject* subject = fileList();
    cmdUI->SetCheck(subject != nullptr && subject->getRelateListState() ? 1 : 0);
    enable(cmdUI, subject != nullptr && subject->getFileCount() != 0);
    return true;
}

bool FileListViewController::switchView() {
    try {
        FileListViewSubject* subject = fileList();
        if (subject == nullptr) return false;
        CWnd* list = getWindowPart(2).wnd;
        CWnd* thumbs = getWindowPart(3).wnd;
        if (list == nullptr || thumbs == nullptr || m_pWnd == nullptr) return false;
        CRect client;
        m_pWnd->GetClientRect(&client);
        if (subject->getViewMode() == 1) {
            list->ShowWindow(SW_HIDE);
            thumbs->ShowWindow(SW_SHOW);
            subject->setViewMode(2);
            thumbs->MoveWindow(&client, TRUE);
        } else {
            thumbs->ShowWindow(SW_HIDE);
            list->ShowWindow(SW_SHOW);
            subject->setViewMode(1);
            list->MoveWindow(&client, TRUE);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool FileListViewController::onDetailList() {
    if (getViewMode() != 1) switchView();
    return true;
}

bool FileListViewController::notify(unsigned int id, CommandParameter* parameter) {
    return runDefaultCommand(m_productID, id, parameter);
}

bool FileListViewController::onThumbNail() {
    if (getViewMode() == 2) return true;
    switchView();
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::ShowThumbnails, 0});
    parameter->setParameter("WndType", new TParameter<unsigned int>(WndType::FileList));
    parameter->setParameter("WndKey", new TParameter<unsigned int>(m_key));
    notify(Command::ShowThumbnails, parameter);
    return true;
}

std::string FileListViewController::chooseCopyFolder() {
    try {
        CFolderDialog dialog(AfxGetMainWnd(), "", "ファイルのコピー先を指定してください。", "フォルダの参照");
        dialog.setNewCreateFolder(false);
        if (dialog.DoModal() != IDOK) return std::string();
        return std::string(dialog.GetPathName());
    } catch (...) {
        return std::string();
    }
}

bool FileListViewController::checkCopyTarget(const std::string& destination, unsigned int objectID,
                                             CommandParameter* parameter) {
    IRoroz* object = getManager<ObjectManager>().getIRoroz(objectID);
    IRoroz* real = resolveRealFile(object);
    auto* file = real != nullptr ? getRole<RorozRealFile>(real, ROLE_REALFILE) : nullptr;
    if (file == nullptr) return true;
    const std::string path = file->getPath();
    auto ask = [](const std::string& target) {
        CString text;
        text.Format("既に同じファイル名のファイルが存在します。上書きしますか？\n%s", target.c_str());
        return AfxMessageBox(text, MB_YESNO | MB_ICONWARNING) == IDYES;
    };
    const std::string target = CommonFunction::getJoinPath(destination, FileInfoGetter::getFileName(path));
    if (FileInfoGetter::isExist(target)) {
        if (!ask(target)) return false;
    } else {
        TreeNode* node = real->getTreeMainRef();
        TreeNode* parent = node != nullptr ? node->getParentNode() : nullptr;
        TreeNode* raster = parent != nullptr ? STEPFileUtils::searchRasterNode(path, parent) : nullptr;
        IRoroz* rasterObject = raster != nullptr ? raster->getReference() : nullptr;
        auto* cadRef = rasterObject != nullptr ? getRole<RorozHasCadRefFile>(rasterObject, ROLE_HASCADREFFILE) : nullptr;
        const std::string rasterSource = cadRef != nullptr ? cadRef->getRefOrgPath() : std::string();
        if (!rasterSource.empty()) {
            const std::string rasterTarget =
                CommonFunction::getJoinPath(destination, FileInfoGetter::getFileName(rasterSource));
            if (FileInfoGetter::isExist(rasterTarget) && !ask(rasterTarget)) return false;
        }
    }
    parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(objectID));
    return true;
}

bool FileListViewController::onFileCopy() {
    const std::string destination = chooseCopyFolder();
    if (destination.empty()) return true;
    auto parameter = std::make_unique<CommandParameter>(COMMAND_TYPE{m_productID, Command::FileCopy, 0});
    parameter->setParameter("GeneralStr", new TParameter<std::string>(destination));
    for (unsigned int id : selectedIDs())
        if (!checkCopyTarget(destination, id, parameter.get())) return false;
    executeCommand(Command::FileCopy, parameter.release());
    return true;
}

bool FileListViewController::onPreview() {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::FilePreview, 0});
    parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(getSelectedObjectID()));
    executeCommand(Command::FilePreview, parameter);
    return true;
}

bool FileListViewController::onAppOpen() {
    try {
        ObjectManager& objects = getManager<ObjectManager>();
        for (unsigned int id : selectedIDs()) {
            IRoroz* real = resolveRealFile(objects.getIRoroz(id));
            auto* file = real != nullptr ? getRole<RorozRealFile>(real, ROLE_REALFILE) : nullptr;
            if (file == nullptr) {
                AfxMessageBox("表示するファイルが登録されていません。", MB_OK | MB_ICONWARNING);
                return false;
            }
            auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileAppOpen, 0});
            parameter->setParameter("GeneralStr", new TParameter<std::string>(file->getPath()));
            parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(real->getID()));
            executeCommand(Command::FileAppOpen, parameter);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool FileListViewController::onThumbNailSetting() {
    CXTQReferView* view = m_pWnd != nullptr ? dynamic_cast<CXTQReferView*>(m_pWnd->getThumbnailView()) : nullptr;
    if (view == nullptr) return false;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::ThumbnailSetting, 0});
    int index = 0;
    if (view->GetSelectedCount() > 0) {
        POSITION pos = view->GetFirstSelectedItemPosition();
        index = view->GetNextSelectedItem(pos);
    }
    if (CFerrantFileItem* item = view->GetMatchItem(index))
        parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(item->objectID));
    executeCommand(Command::ThumbnailSetting, parameter);
    return true;
}

bool FileListViewController::onTagSetting() {
    const unsigned int mode = getViewMode();
    if (mode != 1 && mode != 2) return true;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::TagSetting, 0});
    for (unsigned int id : selectedIDs()) parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(id));
    if (mode == 2) parameter->setParameter("CWnd", new TParameter<CWnd*>(m_pWnd));
    executeCommand(Command::TagSetting, parameter);
    return true;
}

bool FileListViewController::onRelateFile() {
    try {
        auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::RelateListSwitch, 0});
        parameter->setParameter("WndType", new TParameter<unsigned int>(getWndType()));
        parameter->setParameter("WndKey", new TParameter<unsigned int>(m_key));
        notify(Command::RelateListSwitch, parameter);
        return true;
    } catch (...) {
        return false;
    }
}

bool FileListViewController::onFilePrint() {
    const unsigned int mode = getViewMode();
    if (mode != 1 && mode != 2) return false;
    FileListViewSubject* subject = fileList();
    if (subject == nullptr) return false;
    const std::vector<uint32_t> all(subject->getFileList().begin(), subject->getFileList().end());
    std::vector<uint32_t> selected;
    if (mode == 1) {
        for (unsigned int id : selectedIDs()) selected.push_back(id);
    }
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintFileList, 0});
    parameter->setParameter("ObjectIDList", new TParameter<const std::vector<uint32_t>*>(&all));
    parameter->setParameter("ObjectIDList", new TParameter<const std::vector<uint32_t>*>(&selected));
    parameter->setParameter("GeneralUint", new TParameter<unsigned int>(mode));
    CWnd* shown = mode == 1 ? static_cast<CWnd*>(m_pWnd) : getWindowPart(3).wnd;
    parameter->setParameter("CWnd", new TParameter<CWnd*>(shown));
    sendToMainWindow(Command::PrintFileList, parameter);
    return true;
}

bool FileListViewController::OnPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo == nullptr) return false;
    // a job's page count comes with `Command::PrintPageCount`, which the window's thumbnail
    // controller answers for the whole window, whichever of its views prints
    unsigned int pages = m_pageCount;
    if (auto* thumbs = dynamic_cast<ThumbNailViewController*>(getWindowPart(3).mvc.controller)) {
        if (thumbs->getPageCount() != 0) pages = thumbs->getPageCount();
    }
    pInfo->SetMaxPage(pages);
    if (!pInfo->m_bPreview) pInfo->m_bDirect = TRUE;
    if (m_pWnd != nullptr) m_pWnd->DoPreparePrinting(pInfo);
    return false;
}

bool FileListViewController::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintPage, 0});
    parameter->setParameter("DC", new TParameter<CDC*>(pDC));
    parameter->setParameter("PrintInfo", new TParameter<CPrintInfo*>(pInfo));
    sendToMainWindow(Command::PrintPage, parameter);
    return true;
}

bool FileListViewController::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    (void)pDC;
    (void)pInfo;
    sendToMainWindow(Command::PrintEnded, new CommandParameter(COMMAND_TYPE{m_productID, Command::PrintEnded, 0}));
    return true;
}

bool FileListViewController::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    (void)pExtra;
    (void)pHandlerInfo;
    if (nCode == CN_COMMAND && nID == ID_FILE_PRINT) return printThumbNails();
    return false;
}

bool FileListViewController::setPrintPageCount(CommandParameter* parameter) {
    m_pageCount = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    return true;
}

bool FileListViewController::printThumbNails() {
    if (getViewMode() != 2) return false;
    CWnd* view = getWindowPart(3).wnd;
    if (view == nullptr || view->GetSafeHwnd() == nullptr) return false;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    return true;
}

unsigned int FileListViewController::getWndType() {
    return 30;
}

WindowManager::WindowType FileListViewController::getWindowPart(unsigned int index) {
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    auto* frame = dynamic_cast<FrameController*>(windows.getWndType(getWndType(), m_key).mvc.controller);
    if (frame == nullptr) return kNoPart;
    auto& parts = frame->getWindowTypes();
    auto found = parts.find(index);
    return found != parts.end() ? found->second : kNoPart;
}
