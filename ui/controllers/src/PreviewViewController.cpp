/*
 * Turns the commands and messages of the preview window into work on the shown file. OnCommand
 * picks a handler, and OnUpdateCmdUI asks the matching rule whether its button is enabled; both
 * rest on the state held by the subject and the pane. Handlers act on the pane itself, send a
 * message to the main window, or run a command with a bag of named parameters. Unsaved red-pen
 * markup is offered for saving before a move to the previous or next file or page, and on closing.
 * A second controller serves the attribute pane in the same manner.
 */
#include <tarrow/RorozCasts.h>
#include <tarrow/PreviewViewController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/PreviewSubjectFilters.h>
#include <tarrow/PreviewSubjects.h>
#include <tarrow/ResourceManager.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>

#include <fennix/COMMAND_TYPE.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>

#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozCascadeFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/ViewNode.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/shlobj.h>

#include <algorithm>
#include <mfc/winapp.h>

#include <memory>

namespace {

const char kChanged[] = "ファイルが変更されています。保存しますか？";
const char kNothingToShow[] = "表示するファイルが登録されていません。";

// T is spelled out at the calls, since deduction would take the argument's own type, such as that
// of a constant, and could make a different TParameter. The new object is handed to the bag and no
// pointer to it is kept.
template <class T>
void put(CommandParameter* bag, const char* key, T value) {
    bag->setParameter(key, new TParameter<T>(value));
}

// ID 0 stands for no object and gives nullptr without asking the manager, so callers can pass on
// an ID they failed to find.
IRoroz* objectOf(unsigned int id) {
    if (id == 0) return nullptr;
    return brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(id);
}

// The key of the window a pane lies in: the window manager's record of its parent frame.
unsigned int keyOf(CWnd* pane) {
    if (pane == nullptr) return 0;
    CWnd* frame = pane->GetParentFrame();
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    // Only preview windows are considered, and a record may name either the frame or the pane
    // itself. A result of 0 means that no record matched.
    for (const WindowManager::WindowType& record : windows.getWndList()) {
        if (record.type == PREVIEW_WINDOW_TYPE && (record.wnd == frame || record.wnd == pane)) return record.key;
    }
    return 0;
}

int answer(bool handled) { return handled ? 1 : 0; }

bool runCommand(unsigned int id, CommandParameter* parameter) {
    return executeCommand(id, parameter);
}

}  // namespace

// The panes are made by class name: their visitor classes are registered with the library.
template class tarrow::ViewVisitor<Preview>;
template class tarrow::ViewVisitor<Attrib>;

PreviewViewController::PreviewViewController(Observer* observer, VisitorWnd* view) : ViewController<Preview>(observer, view) {
    HMENU menu = brume::activeManager<ResourceManager>(MANAGER_RESOURCE).getMenu(28676);
    if (m_pWnd != nullptr) m_pWnd->setContextMenu(menu);
}

PreviewViewController::~PreviewViewController() { detachVisitorWnd(); }

// Gives nullptr when no subject is attached or it is of another type, so callers test the result
// before use.
FilePreviewSubject* PreviewViewController::getPreviewSubject() { return dynamic_cast<FilePreviewSubject*>(getSubject()); }

// The result is the handler's own answer, so 0 can mean a known command that failed as well as an
// unknown ID.
int PreviewViewController::OnCommand(unsigned int commandID, void* data) {
    (void)data;
    switch (commandID) {
    case ID_PV_PRINT:
    case ID_PV_PRINTPREVIEW: return answer(onFilePrint());
    case ID_PV_REDPEN: return answer(onRedPen());
    case ID_PV_APPOPEN: return answer(onAppOpen());
    case ID_PV_COPY: return answer(onFileCopy());
    case ID_PV_DETAIL: return answer(onDetailList());
    case ID_PV_PREVFILE: return answer(onPrevFile());
    case ID_PV_NEXTFILE: return answer(onNextFile());
    case ID_PV_RELATE: return answer(onRelateFile());
    case ID_PV_ZOOMIN: return answer(onZoomIn());
    case ID_PV_RANGEZOOM: return answer(onRangeZoom());
    case ID_PV_ZOOMOUT: return answer(onZoomOut());
    case ID_PV_ZOOMALL: return answer(onZoomAll());
    case ID_PV_ZOOMACTUAL: return answer(onZoomActual());
    case ID_PV_REDCLEAR: return answer(onRedClear());
    case ID_PV_REDSAVE: return answer(onRedSave());
    case ID_PV_PREVPAGE: return answer(onPrevPage());
    case ID_PV_NEXTPAGE: return answer(onNextPage());
    case ID_PV_UPPERFILE: return answer(onUpperFile());
    case ID_PV_LOWERFILE: return answer(onLowerFile());
    default: return 0;
    }
}

// A result of 1 means that the item's state was set here; an unknown ID returns 0 with the item
// untouched.
int PreviewViewController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr) return 0;
    FilePreviewSubject* subject = getPreviewSubject();
    bool on = false;
    switch (cmdUI->m_nID) {
    case ID_PV_PRINT:
    case ID_PV_PRINTPREVIEW: on = canPrint(); break;
    case ID_PV_REDPEN:
        on = canRedPen();
        if (on && subject != nullptr && !subject->getRedPenMode()) cmdUI->SetCheck(0);
        break;
    case ID_PV_COPY:
    case ID_PV_APPOPEN: on = canUseFile(); break;
    case ID_PV_DETAIL: on = canDetailList(); break;
    case ID_PV_PREVFILE: on = canMoveFile(false); break;
    case ID_PV_NEXTFILE: on = canMoveFile(true); break;
    case ID_PV_RELATE: on = true; break;
    case ID_PV_UPPERFILE: on = canCascade(true); break;
    case ID_PV_LOWERFILE: on = canCascade(false); break;
    case ID_PV_RANGEZOOM:
        on = canRangeZoom();
        // The check follows the subject's mode even while the button is disabled, so it is set
        // apart from the enabled state.
        cmdUI->SetCheck(subject != nullptr && subject->getRangeZoom() ? 1 : 0);
        break;
    case ID_PV_ZOOMIN:
    case ID_PV_ZOOMOUT:
    case ID_PV_ZOOMALL:
    case ID_PV_ZOOMACTUAL:
    case ID_PV_REDCLEAR: on = canZoom(); break;
    case ID_PV_REDSAVE: on = canRedSave(); break;
    case ID_PV_PREVPAGE: on = canPrevPage(); break;
    case ID_PV_NEXTPAGE: on = canNextPage(); break;
    default: return 0;
    }
    cmdUI->Enable(on ? TRUE : FALSE);
    return 1;
}

bool PreviewViewController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Commands are handled in OnCommand, so WM_COMMAND stops here and does not reach the base
    // class.
    if (message == WM_COMMAND) return false;
    if (message == WM_USER + 1) {
        onClosing();
        return false;
    }
    return ViewController<Preview>::WindowProc(message, wParam, lParam);
}

// --- the update rules ---

bool PreviewViewController::isImageShown() {
    // A paper file does not count as an image, whatever the preview result says.
    return m_pWnd != nullptr && !m_pWnd->getPaperFileFlg() && m_pWnd->getPreviewResult() == Preview::SHOWN;
}

// Looser than isImageShown: any result but NOT_IN_WORK_AREA passes, so a file that has no picture
// can still be opened or copied.
bool PreviewViewController::isFileAvailable() {
    return m_pWnd != nullptr && m_pWnd->getPreviewResult() != Preview::NOT_IN_WORK_AREA;
}

bool PreviewViewController::isPdfFile() {
    IRoroz* shown = objectOf(getShownObjectID());
    if (shown == nullptr) return false;
    std::string ext = FileInfoGetter::getExt(shown->getName());
    // toupper is undefined for negative values, which bytes above 127 have where char is signed.
    // The cast passes byte 0x83 as 131.
    for (char& c : ext) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return ext == "PDF";
}

bool PreviewViewController::isHtmlPreviewShown() {
    FilePreviewSubject* subject = getPreviewSubject();
    return subject != nullptr && subject->getHtmlPreview();
}

// Being a PDF rules printing out only while isImageShown also holds.
bool PreviewViewController::canPrint() {
    // printing is the printing extension's: without a controller that takes it, nothing would print
    return isFileAvailable() && !(isPdfFile() && isImageShown()) && isCommandAvailable(Command::PrintPreviewedFile);
}

bool PreviewViewController::canRedPen() { return !isPdfFile() && !isHtmlPreviewShown() && isImageShown(); }

// The same steps lead onFileCopy and onAppOpen to the real file, so the buttons are enabled only
// when those handlers have one to work on.
bool PreviewViewController::canUseFile() {
    IRoroz* shown = objectOf(getShownObjectID());
    return shown != nullptr && resolveRealFile(shown) != nullptr && isFileAvailable();
}

// The node whose list holds the shown file: its parent, unless that is the view's own root, which
// no tree shows and whose list, nameless, lists none of its files.
ViewNode* PreviewViewController::listNode() {
    FilePreviewSubject* subject = getPreviewSubject();
    ViewNode* parent = subject != nullptr && subject->getViewNode() != nullptr ? subject->getViewNode()->getParentNode()
                                                                                 : nullptr;
    return parent != nullptr && parent->getParentNode() != nullptr ? parent : nullptr;
}

bool PreviewViewController::canDetailList() { return listNode() != nullptr; }

// Tells whether there is a previous or next file to go to; red-pen mode rules out both directions.
bool PreviewViewController::canMoveFile(bool next) {
    FilePreviewSubject* subject = getPreviewSubject();
    if (subject == nullptr || subject->getRedPenMode()) return false;
    // an open list that lists the file decides; else the view's siblings
    if (FileListViewSubject* list = openListSubject(nullptr)) {
        IRoroz* listed = getListedObject(objectOf(getShownObjectID()));
        const FileListSubject::FILE_LIST rows = list->getFileList();
        // The rows are searched for the listed object's ID, which may differ from the shown one.
        // With no listed object the search gives end(), and the siblings decide.
        auto at = listed != nullptr ? std::find(rows.begin(), rows.end(), listed->getID()) : rows.end();
        if (at != rows.end()) {
            // With rows 5, 8, 9 and file 8 shown, both directions are open, provided object 9
            // exists. With 9 shown, the step forward reaches end() and gives false.
            if (!next) return at != rows.begin();
            ++at;
            return at != rows.end() && objectOf(*at) != nullptr;
        }
    }
    ViewNode* node = subject->getViewNode();
    if (node == nullptr) return false;
    ViewNode* sibling = next ? node->getNextSibling() : node->getPreviousSibling();
    // A sibling that refers to no existing object does not count as a file to move to.
    return sibling != nullptr && objectOf(sibling->getReferenceID()) != nullptr;
}

bool PreviewViewController::canCascade(bool upper) {
    FilePreviewSubject* subject = getPreviewSubject();
    if (subject == nullptr) return false;
    // Goes by the selected object, not the shown one, as the notices sent by onUpperFile and
    // onLowerFile do.
    IRoroz* selected = objectOf(subject->getSelectedObjectID());
    if (selected == nullptr || !selected->hasRole(ROLE_CASCADEFILE)) return false;
    // hasRole is asked first because a cast to a reference has no null result: a role of the wrong
    // type throws std::bad_cast.
    auto& cascade = dynamic_cast<RorozCascadeFile&>(selected->getRole(ROLE_CASCADEFILE));
    return (upper ? cascade.getHigherFile() : cascade.getLowerFile()) != nullptr;
}

bool PreviewViewController::canZoom() { return !isPdfFile() && !isHtmlPreviewShown() && isImageShown(); }

bool PreviewViewController::canRangeZoom() {
    FilePreviewSubject* subject = getPreviewSubject();
    return canZoom() && subject != nullptr && !subject->getRedPenMode();
}

// Needs markup not yet saved, besides an image that can be zoomed.
bool PreviewViewController::canRedSave() {
    FilePreviewSubject* subject = getPreviewSubject();
    return canZoom() && subject != nullptr && subject->getRedPenPending();
}

// A PDF's pages are the PDF control's own; the buttons turn them there.
bool PreviewViewController::canPrevPage() {
    if (m_pWnd == nullptr || isHtmlPreviewShown()) return false;
    if (isPdfFile()) return m_pWnd->canTurnPdfPage(-1);
    // Pages count from 1, so page 2 is the first with a page before it. In a file of 3 pages,
    // canNextPage turns false at 3.
    return m_pWnd->getCurrentPage() >= 2;
}

bool PreviewViewController::canNextPage() {
    if (m_pWnd == nullptr || isHtmlPreviewShown()) return false;
    if (isPdfFile()) return m_pWnd->canTurnPdfPage(1);
    return m_pWnd->getCurrentPage() < m_pWnd->getMaxPage();
}

// --- the handlers ---

unsigned int PreviewViewController::getWndKey() { return keyOf(m_pWnd); }

unsigned int PreviewViewController::getShownObjectID() {
    FilePreviewSubject* subject = getPreviewSubject();
    return subject != nullptr ? subject->getShownObjectID() : 0;
}

// The handlers make this bag with new and neither touch nor delete it after the call.
bool PreviewViewController::execute(unsigned int id, CommandParameter* parameter) { return runCommand(id, parameter); }

// Sends a notice about this window: the bag names the window type, its key and the selected
// object. False means that there is no subject, that no command could be made, or that the command
// itself answered so.
bool PreviewViewController::notify(unsigned int code) {
    FilePreviewSubject* subject = getPreviewSubject();
    if (subject == nullptr) return false;
    auto parameter = std::make_unique<CommandParameter>(COMMAND_TYPE{m_productID, code, 0});
    put<unsigned int>(parameter.get(), "WndType", PREVIEW_WINDOW_TYPE);
    put<unsigned int>(parameter.get(), "WndKey", getWndKey());
    put<unsigned int>(parameter.get(), "RorozObjectID", subject->getSelectedObjectID());
    // The command is deleted when this method returns, so inProcessCommand has to be done with it
    // by then.
    std::unique_ptr<ICommand> command(createDefaultCommand(COMMAND_TYPE{m_productID, code, 0}, parameter.get()));
    if (command == nullptr) return false;
    // Until a command exists the unique_ptr frees the bag, also when creating the command throws.
    // After that the bag must not be freed here.
    parameter.release();
    return brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(command.get());
}

// The first answer is dropped, so the second notice goes out even if the first was refused. notify
// reads the selected object afresh, so the second bag carries whatever selection the first one led
// to.
bool PreviewViewController::notifyThenFollow(unsigned int code) {
    notify(code);
    return notify(Command::SelectedObjectChanged);
}

bool PreviewViewController::onFilePrint() {
    if (m_pWnd == nullptr) return false;
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr) return false;
    // A bag on the stack is enough, because SendMessage returns only after the main window has
    // handled it. A posted message would be left with a pointer to a dead object. OnPrint and
    // OnEndPrinting rely on the same.
    CommandParameter parameter(COMMAND_TYPE{m_productID, Command::PrintPreviewedFile, 0});
    put<CWnd*>(&parameter, "CWnd", m_pWnd);
    put<unsigned int>(&parameter, "RorozObjectID", getShownObjectID());
    main->SendMessage(WM_USER, Command::PrintPreviewedFile, reinterpret_cast<LPARAM>(&parameter));
    return true;
}

bool PreviewViewController::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr) return true;
    CommandParameter parameter(COMMAND_TYPE{m_productID, Command::PrintPage, 0});
    put<CDC*>(&parameter, "DC", pDC);
    put<CPrintInfo*>(&parameter, "PrintInfo", pInfo);
    main->SendMessage(WM_USER, Command::PrintPage, reinterpret_cast<LPARAM>(&parameter));
    return true;
}

bool PreviewViewController::OnPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo == nullptr || m_pWnd == nullptr) return false;
    // a file without pages (a management file's page, a missing file) still prints one: the
    // printing extension draws its icon and its lines on it
    pInfo->SetMaxPage(static_cast<UINT>(std::max<long>(1, m_pWnd->getMaxPage())));
    // m_bDirect makes MFC skip its print dialog. Like the page range, it has to be set before
    // DoPreparePrinting reads it.
    if (!pInfo->m_bPreview) pInfo->m_bDirect = TRUE;
    m_pWnd->DoPreparePrinting(pInfo);
    return false;
}

bool PreviewViewController::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    (void)pDC;
    (void)pInfo;
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr) return true;
    CommandParameter parameter(COMMAND_TYPE{m_productID, Command::PrintEnded, 0});
    main->SendMessage(WM_USER, Command::PrintEnded, reinterpret_cast<LPARAM>(&parameter));
    return true;
}

bool PreviewViewController::onRedPen() { return notify(Command::RedPenMode); }

namespace {

int captionOnOpen(HWND hwnd, UINT message, LPARAM lParam, LPARAM data) {
    (void)lParam;
    (void)data;
    // The message comes once the dialog's window exists, the first moment its caption can be set.
    // BROWSEINFO has no field for it: lpszTitle is the text above the tree.
    if (message == BFFM_INITIALIZED) ::SetWindowText(hwnd, "フォルダの参照");
    return 0;
}

}  // namespace

// An empty result means that the user cancelled or that the chosen item has no file-system path.
std::string PreviewViewController::chooseCopyFolder() {
    BROWSEINFO info{};
    CWnd* main = AfxGetMainWnd();
    info.hwndOwner = main != nullptr ? main->GetSafeHwnd() : nullptr;
    info.lpszTitle = "ファイルのコピー先を指定してください。";
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &captionOnOpen;
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    if (chosen == nullptr) return "";
    char path[MAX_PATH] = {};
    const BOOL found = SHGetPathFromIDList(chosen, path);
    // The item list belongs to the caller and comes from the shell's allocator, so it is freed
    // through that, and before the early return for a missing path.
    IMalloc* shell = nullptr;
    if (SHGetMalloc(&shell) == S_OK && shell != nullptr) {
        shell->Free(chosen);
        shell->Release();
    }
    if (!found) return "";
    std::string folder(path);
    // a drive root loses its separator
    if (folder.size() == 3 && folder[1] == ':' && rz::normaliseSeparators(folder)[2] == '/') folder.resize(2);
    return folder;
}

bool PreviewViewController::onFileCopy() {
    const std::string folder = chooseCopyFolder();
    // Cancelling counts as handled, while a refused overwrite below gives false.
    if (folder.empty()) return true;
    IRoroz* real = resolveRealFile(objectOf(getShownObjectID()));
    if (real == nullptr) {
        AfxMessageBox(kNothingToShow, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (real->getID() == 0) return false;
    const std::string source = dynamic_cast<RorozRealFile&>(real->getRole(ROLE_REALFILE)).getPath();
    const std::string target = rz::join(folder, FileInfoGetter::getFileName(source));
    if (rz::pathExists(target)) {
        const std::string text = "既に同じファイル名のファイルが存在します。上書きしますか？\n" + target;
        if (AfxMessageBox(text.c_str(), MB_ICONWARNING | MB_YESNO) != IDYES) return false;
    }
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileCopy, 0});
    // The command gets the folder, not the target path; the target serves only the overwrite
    // question.
    put<std::string>(parameter, "GeneralStr", folder);
    put<unsigned int>(parameter, "RorozObjectID", real->getID());
    execute(Command::FileCopy, parameter);
    return true;
}

// Lists may hold a virtual file in place of the real one. A real file related to objects 20 and
// 31, of which only 31 is virtual, gives 31; an object without such a relation is returned itself.
IRoroz* PreviewViewController::getListedObject(IRoroz* object) {
    if (object == nullptr) return nullptr;
    if (object->hasRole(ROLE_REALFILE) && object->hasRole(ROLE_RELATE)) {
        for (IRoroz* related : dynamic_cast<RorozRelate&>(object->getRole(ROLE_RELATE)).getRelateList())
            if (related != nullptr && related->hasRole(ROLE_VIRTUALFILE)) return related;
    }
    return object;
}

// Works only when an open list already holds the shown file: that list comes to the front and the
// preview closes. On false nothing has been changed, and onDetailList goes on to its other ways.
bool PreviewViewController::showInOpenList() {
    WindowManager::WindowType record{};
    FileListViewSubject* list = openListSubject(&record);
    IRoroz* listed = getListedObject(objectOf(getShownObjectID()));
    if (list == nullptr || listed == nullptr || record.wnd == nullptr) return false;
    const FileListSubject::FILE_LIST rows = list->getFileList();
    if (std::find(rows.begin(), rows.end(), listed->getID()) == rows.end()) return false;
    // WM_MDIACTIVATE has to go to the MDI client window, which is the parent of the list's frame.
    if (CWnd* client = record.wnd->GetParent())
        client->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(record.wnd->GetSafeHwnd()), 0);
    if (m_pWnd != nullptr) {
        // Posted, so that this handler returns before the frame closes; sending it could destroy
        // the pane while its controller is still running.
        if (CFrameWnd* frame = m_pWnd->GetParentFrame()) frame->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return true;
}

// Tries in turn an open list that holds the file, an open list window of the right type, and a
// command that opens a new list.
bool PreviewViewController::onDetailList() {
    if (showInOpenList()) return true;
    ViewNode* parent = listNode();
    const unsigned int listType = openListWindowType();
    if (parent == nullptr || listType == 0) return false;
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    const WindowManager::WindowType open = windows.getWndType(listType, 0);
    if (open.wnd != nullptr) {
        if (CWnd* client = open.wnd->GetParent())
            client->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(open.wnd->GetSafeHwnd()), 0);
        notify(Command::SelectInFileList);  // the list was brought forward whatever the notice answers
        return true;
    }
    // Type 30 is given the parent node and the shown file. Other types are given the objects under
    // that node, from children of kind 16 or 64.
    if (listType == 30) {
        auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::ShowFileList, 0});
        put<unsigned int>(parameter, "ViewNodeID", parent->getNodeID());
        put<unsigned int>(parameter, "RorozObjectID", getShownObjectID());
        return execute(Command::ShowFileList, parameter);
    }
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::SearchView, 0});
    for (ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        if (node->getNodeKind() == 16 || node->getNodeKind() == 64)
            put<unsigned int>(parameter, "RorozObjectID", node->getReferenceID());
    }
    return execute(Command::SearchView, parameter);
}

bool PreviewViewController::onAppOpen() {
    // The cast to a reference below throws if the role is of another type, and that failure ends
    // in the handler too.
    try {
        IRoroz* real = resolveRealFile(objectOf(getShownObjectID()));
        if (real == nullptr) {
            AfxMessageBox(kNothingToShow, MB_OK | MB_ICONWARNING);
            return false;
        }
        auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileAppOpen, 0});
        put<std::string>(parameter, "GeneralStr", dynamic_cast<RorozRealFile&>(real->getRole(ROLE_REALFILE)).getPath());
        put<unsigned int>(parameter, "RorozObjectID", real->getID());
        return execute(Command::FileAppOpen, parameter);
    } catch (...) {
        // the open command could not be asked for: said so, not taken for done
        CommonFunction::errorLogging("予期せぬエラーが発生しました。");
        return false;
    }
}

bool PreviewViewController::onPrevFile() {
    // Asked before the notices, while the shown object is still the one the markup belongs to;
    // after the move, a save would report the new file. Answering No still moves on.
    confirmRedSave();
    return notifyThenFollow(Command::PreviousFile);
}

bool PreviewViewController::onNextFile() {
    confirmRedSave();
    return notifyThenFollow(Command::NextFile);
}

bool PreviewViewController::onRelateFile() { return notifyThenFollow(Command::RelateFileView); }

// True whatever the two notices answer, unlike onPrevFile and onNextFile, which return the second
// answer.
bool PreviewViewController::onUpperFile() {
    notifyThenFollow(Command::UpperFile);
    return true;
}

bool PreviewViewController::onLowerFile() {
    notifyThenFollow(Command::LowerFile);
    return true;
}

bool PreviewViewController::onZoomIn() { return m_pWnd != nullptr && m_pWnd->dispZoom(); }
// Range zoom is a mode read from the subject, so it goes out as a notice; the other zooms act on
// the pane at once.
bool PreviewViewController::onRangeZoom() { return notify(Command::RangeZoom); }
bool PreviewViewController::onZoomOut() { return m_pWnd != nullptr && m_pWnd->dispReduce(); }
bool PreviewViewController::onZoomAll() { return m_pWnd != nullptr && m_pWnd->dispAll(); }
bool PreviewViewController::onZoomActual() { return m_pWnd != nullptr && m_pWnd->dispMag(); }

// Clears or saves the markup by notice, then reports whether the file carries any. If the notice
// fails, no report goes out. hasRedInfo runs after the notice, so it sees the state the clear
// left: flags false, false, true still give true.
bool PreviewViewController::endRedPen(unsigned int code, bool saved) {
    if (!notify(code)) return false;
    // after a clear: whether another page still carries markup
    const bool redInfo = saved || hasRedInfo();
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::RedInfoUpdate, 0});
    put<unsigned int>(parameter, "RorozObjectID", getShownObjectID());
    put<bool>(parameter, "Generalbool", redInfo);
    return execute(Command::RedInfoUpdate, parameter);
}

bool PreviewViewController::onRedClear() { return endRedPen(Command::RedPenClear, false); }

bool PreviewViewController::onRedSave() { return endRedPen(Command::RedPenSave, true); }

bool PreviewViewController::onPrevPage() {
    // A PDF's pages are turned without the save question, since canRedPen does not offer the pen
    // for PDFs. Without a PDF control the normal notice is used.
    if (m_pWnd != nullptr && isPdfFile() && m_pWnd->getPdfCtrl() != nullptr) return m_pWnd->turnPdfPage(-1);
    confirmRedSave();
    return notify(Command::PreviousPage);
}

bool PreviewViewController::onNextPage() {
    if (m_pWnd != nullptr && isPdfFile() && m_pWnd->getPdfCtrl() != nullptr) return m_pWnd->turnPdfPage(1);
    confirmRedSave();
    return notify(Command::NextPage);
}

bool PreviewViewController::onClosing() { return confirmRedSave(); }

// The box appears only while markup is pending. The result is true for Yes and No alike, and also
// when the save fails, so callers cannot be stopped by it.
bool PreviewViewController::confirmRedSave() {
    FilePreviewSubject* subject = getPreviewSubject();
    if (subject != nullptr && subject->getRedPenPending() &&
        AfxMessageBox(kChanged, MB_ICONWARNING | MB_YESNO) == IDYES)
        onRedSave();
    return true;
}

bool PreviewViewController::hasRedInfo() {
    FilePreviewSubject* subject = getPreviewSubject();
    if (subject == nullptr) return false;
    for (bool present : subject->getRedPenPresent())
        if (present) return true;
    return false;
}

IRoroz* PreviewViewController::resolveRealFile(IRoroz* object) { return tarrow::realFileOf(object); }

// --- the attribute pane ---

PreviewAttribController::PreviewAttribController(Observer* observer, VisitorWnd* view)
    : ViewController<Attrib>(observer, view) {}

PreviewAttribController::~PreviewAttribController() { detachVisitorWnd(); }

FileAttribSubject* PreviewAttribController::getAttribSubject() { return dynamic_cast<FileAttribSubject*>(getSubject()); }

int PreviewAttribController::OnCommand(unsigned int commandID, void* data) {
    (void)data;
    return commandID == ID_PV_XMLATTRIB ? answer(onXmlAttrib()) : 0;
}

// Only the one attribute command is answered here; cmdUI is tested for null before its ID is read.
int PreviewAttribController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != ID_PV_XMLATTRIB) return 0;
    return answer(onUpdateXmlAttrib(cmdUI));
}

bool PreviewAttribController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const UINT id = LOWORD(wParam);
        const UINT code = HIWORD(wParam);
        if (code == BN_CLICKED && id == Attrib::IDC_INSPECTED) onInspectedClick();
        // Windows sends EN_CHANGE also when the program sets the text, so onLabelChange has to
        // tell such a write from the user's typing.
        if (code == EN_CHANGE && id == Attrib::IDC_LABEL) onLabelChange();
        return false;
    }
    if (message == WM_USER + 1) {
        onClosing();
        return false;
    }
    return ViewController<Attrib>::WindowProc(message, wParam, lParam);
}

// keyOf matches on the parent frame, so this pane and a preview pane in the same frame get the
// same key.
unsigned int PreviewAttribController::getWndKey() { return keyOf(m_pWnd); }

// Builds the bag that PreviewViewController::notify builds and treats it alike: freed here if no
// command can be made, let go once one exists.
bool PreviewAttribController::onXmlAttrib() {
    FileAttribSubject* subject = getAttribSubject();
    if (subject == nullptr) return false;
    auto parameter = std::make_unique<CommandParameter>(COMMAND_TYPE{m_productID, Command::XmlAttributeView, 0});
    put<unsigned int>(parameter.get(), "WndType", PREVIEW_WINDOW_TYPE);
    put<unsigned int>(parameter.get(), "WndKey", getWndKey());
    put<unsigned int>(parameter.get(), "RorozObjectID", subject->getSelectedObjectID());
    std::unique_ptr<ICommand> command(createDefaultCommand(COMMAND_TYPE{m_productID, Command::XmlAttributeView, 0}, parameter.get()));
    if (command == nullptr) return false;
    parameter.release();
    return brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(command.get());
}

// The item stays enabled even without a subject; only its check depends on one.
bool PreviewAttribController::onUpdateXmlAttrib(CCmdUI* cmdUI) {
    cmdUI->Enable(TRUE);
    FileAttribSubject* subject = getAttribSubject();
    if (subject != nullptr) cmdUI->SetCheck(subject->getXmlAttributeView() ? 1 : 0);
    return true;
}

bool PreviewAttribController::onClosing() { return confirmSave(); }

// Nothing is left to ask about on closing: the label and the inspected mark each go out by command
// as soon as they change.
bool PreviewAttribController::confirmSave() { return true; }

bool PreviewAttribController::onInspectedClick() {
    FileAttribSubject* subject = getAttribSubject();
    if (m_pWnd == nullptr || subject == nullptr) return false;
    // The box is read as still showing the old state, so the opposite is requested: a ticked box
    // sends false, a clear one sends true.
    const bool checked = m_pWnd->getInspectedCheck().SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::CheckItem, 0});
    put<unsigned int>(parameter, "RorozObjectID", subject->getSelectedObjectID());
    put<bool>(parameter, "Generalbool", !checked);
    return runCommand(Command::CheckItem, parameter);
}

// Runs on each change of the edit field, so typing abc sends the label as a, ab and abc.
bool PreviewAttribController::onLabelChange() {
    FileAttribSubject* subject = getAttribSubject();
    if (m_pWnd == nullptr || subject == nullptr) return false;
    CString text;
    m_pWnd->getLabelEdit().GetWindowText(text);
    const std::string label(static_cast<LPCTSTR>(text));
    if (label == subject->getLabel()) return true;  // the model's own text put back
    // The subject gets the text before the command runs. If the same text is then written back to
    // the field, the comparison above finds it equal and stops a second save.
    subject->setLabel(label);
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::FilePreviewLabelSave, 0});
    put<std::string>(parameter, "GeneralStr", label);
    put<unsigned int>(parameter, "RorozObjectID", subject->getSelectedObjectID());
    return runCommand(Command::FilePreviewLabelSave, parameter);
}
