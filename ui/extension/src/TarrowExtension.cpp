#include <tarrow/TarrowExtension.h>
#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/DataCheckResultController.h>
#include <tarrow/DrawingsMakerController.h>
#include <tarrow/EditionMakers.h>
#include <tarrow/AppDefaultController.h>
#include <tarrow/ExtSettingController.h>
#include <tarrow/SchemaMstController.h>
#include <tarrow/InspectionMakeController.h>
#include <tarrow/InspectionOutputController.h>
#include <tarrow/InspectionShowController.h>
#include <tarrow/ReferenceController.h>
#include <tarrow/MediaReadController.h>
#include <tarrow/SettingEnvmstController.h>
#include <tarrow/TableOutputController.h>
#include <tarrow/WebMapController.h>
#include <tarrow/ConvertCompleteFileEventHandler.h>
#include <tarrow/ImageReadLogAppender.h>
#include <tarrow/ImagingKit.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/ResourceManager.h>
#include <tarrow/UiThreadQueue.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <fennix/Controller.h>
#include <fennix/ControllerManager.h>
#include <garnox/CommonFunction.h>
#include <garnox/LoggingManager.h>
#include <garnox/RorozNumbers.h>
#include <moldo/FileConvertManager.h>

#include <mfc/winapp.h>
#include <win32/debug.h>
#include <win32/sync.h>
#include <win32/window.h>

#include "TarrowModule.h"

#include <vector>

namespace {

const std::string s_name = "Tarrow Module";
const std::string s_comment = "Tarrow Module";

// Written once by load, read by the window procedure.
ControllerManager* s_controllerManager = nullptr;
WNDPROC s_previousProc = nullptr;
HWND s_mainWnd = nullptr;

struct MenuTemplate {
    unsigned int id;
    uint16_t resource;
    tarrow::Editions editions;
};

// The menu bar's domains, then the context menus; only 0x7004 has a resource of another number.
// The client edition has no settings or tools menu; its MenuCommand::ClientDomain names a template it does not hold.
const MenuTemplate kMenuTemplates[] = {
    {MenuCommand::FileDomain, MenuCommand::FileDomain, tarrow::BothEditions},
    {MenuCommand::InspectionDomain, MenuCommand::InspectionDomain, tarrow::BothEditions},
    {MenuCommand::OutputDomain, MenuCommand::OutputDomain, tarrow::BothEditions},
    {MenuCommand::SettingsDomain, MenuCommand::SettingsDomain, tarrow::General},
    {MenuCommand::ToolsDomain, MenuCommand::ToolsDomain, tarrow::General},
    {MenuCommand::ClientDomain, MenuCommand::ClientDomain, tarrow::Client},
    {MenuCommand::WindowDomain, MenuCommand::WindowDomain, tarrow::BothEditions},
    {MenuCommand::HelpDomain, MenuCommand::HelpDomain, tarrow::BothEditions},
    {0x7000, 0x7000, tarrow::BothEditions},
    {0x7004, 162, tarrow::BothEditions},
    {0x7005, 0x7005, tarrow::BothEditions},
};

struct ToolBarInfo {
    unsigned int type;
    uint16_t kind;
};

const ToolBarInfo kToolBars[] = {{0, 128}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {4, 5}};

struct ImageListInfo {
    unsigned int bitmap;
    unsigned int id;
    int width;
};

// 8, 8, 5 and 3 images; list 104 holds the small icons of several tree and list views.
const ImageListInfo kImageLists[] = {{157, 101, 16}, {135, 102, 16}, {140, 103, 26}, {201, 104, 18}};

template <class C>
Controller* makeController(unsigned int productID) {
    return new C(productID);
}

struct ControllerRow {
    Controller* (*make)(unsigned int productID);
    tarrow::Editions editions;
};

// The application controllers, in the order appended (each goes in front of the earlier ones).
const std::vector<ControllerRow>& controllerTable() {
    static const std::vector<ControllerRow> rows = {
        {&makeController<AppDefaultController>, tarrow::BothEditions},  // asked last
        {&makeController<MediaReadController>, tarrow::BothEditions},
        {&makeController<DrawingsMakerController>, tarrow::BothEditions},
        {&makeController<WebMapController>, tarrow::General},
        {&makeController<SettingEnvmstController>, tarrow::BothEditions},
        {&makeController<SchemaMstController>, tarrow::BothEditions},
        {&makeController<ExtSettingController>, tarrow::BothEditions},
        {&makeController<InspectionMakeController>, tarrow::BothEditions},
        {&makeController<InspectionShowController>, tarrow::BothEditions},
        {&makeController<InspectionOutputController>, tarrow::BothEditions},
        {&makeController<ReferenceController>, tarrow::BothEditions},
        {&makeController<TableOutputController>, tarrow::BothEditions},
        {&makeController<DataCheckResultController>, tarrow::BothEditions},  // asked first
        {&tarrow::makeDrawFileTypeChoiceController, tarrow::Client},  // the client's first
    };
    return rows;
}

HWND mainWindow() {
    CWinThread* thread = AfxGetThread();
    CWnd* mainWnd = thread != nullptr ? thread->GetMainWnd() : nullptr;
    return mainWnd != nullptr ? mainWnd->GetSafeHwnd() : nullptr;
}

// The shell leaves the frame hidden; it shows as the start request passes.
void showMainWindow(HWND hWnd) {
    if (IsWindowVisible(hWnd)) return;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    const bool maximised = GetWindowPlacement(hWnd, &placement) && (placement.flags & WPF_RESTORETOMAXIMIZED);
    ShowWindow(hWnd, maximised ? SW_SHOWMAXIMIZED : SW_SHOW);
}

LRESULT passOn(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (s_previousProc == nullptr) return DefWindowProc(hWnd, message, wParam, lParam);
    return CallWindowProc(s_previousProc, hWnd, message, wParam, lParam);
}

}  // namespace

namespace tarrow {

LRESULT mainWndHookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        if (hWnd == s_mainWnd) {
            // the application-end command decides: 0 keeps the window open
            if (SendMessage(hWnd, WM_USER, AppCommand::AppEnd, 0) == 0) return 1;
        }
        return passOn(hWnd, message, wParam, lParam);
    case WM_DROPFILES:
        return 1;
    case WM_USER:
        if (wParam != 1 && s_controllerManager != nullptr) {
            if (wParam == AppCommand::AppStart && hWnd == s_mainWnd) showMainWindow(hWnd);
            try {
                return s_controllerManager->OnCmdMsg(static_cast<UINT>(wParam), WM_COMMAND,
                                                     reinterpret_cast<void*>(lParam), nullptr);
            } catch (...) {
                // a command that could not run (a manager missing) did nothing: the end keeps the
                // window
                OutputDebugString("Tarrow: a request of the main window failed\n");
                return 0;
            }
        }
        return passOn(hWnd, message, wParam, lParam);
    default:
        return passOn(hWnd, message, wParam, lParam);
    }
}

}  // namespace tarrow

TarrowExtension::FRAME_MODE TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_NORMAL;
PROCESS_INFORMATION TarrowExtension::m_piHelp = {nullptr, nullptr, 0, 0};

TarrowExtension::TarrowExtension() : m_pConvertHandler(nullptr) {}

TarrowExtension::~TarrowExtension() {
    UiThreadQueue::instance().close();
    // the frame may outlive this library: its procedure must not point into unloaded code
    if (s_mainWnd != nullptr && IsWindow(s_mainWnd) &&
        GetWindowLongPtr(s_mainWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&tarrow::mainWndHookProc)) {
        SetWindowLongPtr(s_mainWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_previousProc));
    }
    s_mainWnd = nullptr;
    s_previousProc = nullptr;
    s_controllerManager = nullptr;
    tarrow::ikit::release();
    if (m_piHelp.hProcess != nullptr) {
        if (WaitForSingleObject(m_piHelp.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(m_piHelp.hProcess, 0);
        if (m_piHelp.hThread != nullptr) CloseHandle(m_piHelp.hThread);
        CloseHandle(m_piHelp.hProcess);
        m_piHelp = PROCESS_INFORMATION{nullptr, nullptr, 0, 0};
    }
    delete m_pConvertHandler;
}

const std::string& TarrowExtension::getName() {
    return s_name;
}

const std::string& TarrowExtension::getComment() {
    return s_comment;
}

unsigned int TarrowExtension::getVersion() {
    return 1000000;
}

HMODULE TarrowExtension::getModuleHandle() {
    return tarrow::moduleHandle();
}

bool TarrowExtension::load(unsigned int productID) {
    // Each edition's product loads its own user interface only: a stale per-user configuration
    // that names the other edition's library stops the start-up here, the copy left as it is.
    if (CoreMain::IsVeskChksys() != tarrow::kClientEdition) {
        CommonFunction::errorLogging(formatString("%sは製品%uの版のライブラリではありません。", tarrow::kLibraryFile, productID));
        return false;
    }
    setProductID(productID);
    const unsigned int product = getProductID();
    CoreMain* core = CoreMain::getInstance();
    auto* controllers = dynamic_cast<ControllerManager*>(core->getManager(MANAGER_TYPE{product, MANAGER_CONTROLLER}));
    if (controllers == nullptr) throw BrumeException();
    s_controllerManager = controllers;

    if (!createMainWndHookProc() || !registerMenuTemplate() || !registerToolBarInfo() || !registerController() ||
        !registerImageListInfo() || !registerLogAppender() || !registerConvertEventHandler()) {
        return false;
    }

    const std::string name = core->getProductName(core->getActiveProductID());
    if (!name.empty()) {
        if (CWinApp* app = AfxGetApp()) app->SetAppName(name.c_str());
        if (HWND mainWnd = mainWindow()) SetWindowText(mainWnd, name.c_str());
    }
    tarrow::ikit::bind();
    return true;
}

bool TarrowExtension::createMainWndHookProc() {
    HWND mainWnd = mainWindow();
    if (mainWnd == nullptr) return true;  // no frame to join (a run without the shell)
    const LONG_PTR hook = reinterpret_cast<LONG_PTR>(&tarrow::mainWndHookProc);
    // a second load keeps the procedure it replaced the first time: passing on to itself would loop
    if (mainWnd == s_mainWnd && GetWindowLongPtr(mainWnd, GWLP_WNDPROC) == hook) return true;
    s_mainWnd = mainWnd;
    s_previousProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(mainWnd, GWLP_WNDPROC, hook));
    return true;
}

bool TarrowExtension::registerMenuTemplate() {
    ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);
    for (const MenuTemplate& menu : kMenuTemplates) {
        if (!tarrow::inThisEdition(menu.editions)) continue;
        if (!resources.setMenu(menu.id, menu.resource, tarrow::moduleHandle())) return false;
    }
    return true;
}

bool TarrowExtension::registerToolBarInfo() {
    ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);
    HMODULE module = tarrow::moduleHandle();
    if (module == nullptr) return false;
    for (const ToolBarInfo& bar : kToolBars) resources.setToolBar(bar.type, bar.kind, module);
    return true;
}

bool TarrowExtension::registerController() {
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    for (const ControllerRow& row : controllerTable()) {
        if (tarrow::inThisEdition(row.editions)) controllers.appendDefaultController(row.make(getProductID()));
    }
    return true;
}

bool TarrowExtension::registerImageListInfo() {
    // the bitmaps are this library's: it is the resource module while they load
    tarrow::ResourceHandleGuard resourceHandle;
    try {
        ResourceManager& resources = brume::activeManager<ResourceManager>(MANAGER_RESOURCE);
        for (const ImageListInfo& list : kImageLists) resources.setImageList(list.bitmap, list.id, list.width);
    } catch (...) {
        return false;
    }
    return true;
}

bool TarrowExtension::registerLogAppender() {
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    // lines of the log reach the windows through the queue of the loading thread
    if (!UiThreadQueue::instance().open()) return false;
    logging.setAppender(LoggingManager::IMAGEREAD_LOG, new ImageReadLogAppender(LoggingManager::IMAGEREAD_LOG));
    return true;
}

bool TarrowExtension::registerConvertEventHandler() {
    FileConvertManager& converter = brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT);
    if (m_pConvertHandler != nullptr) converter.removeEventHandler(m_pConvertHandler);
    delete m_pConvertHandler;
    m_pConvertHandler = new ConvertCompleteFileEventHandler();
    converter.setEventHandler(m_pConvertHandler);
    return true;
}
