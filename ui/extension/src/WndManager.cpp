#include <tarrow/WndManager.h>

#include <tarrow/DataCheckResultWndFactory.h>
#include <tarrow/FileViewWndFactory.h>
#include <tarrow/MainSlideBarWndFactory.h>
#include <tarrow/PreviewWndFactory.h>
#include <tarrow/MediaReadWndFactory.h>
#include <tarrow/SearchViewWndFactory.h>
#include <tarrow/InspectionMakeWndFactory.h>
#include <tarrow/ExtSettingWndFactory.h>
#include <tarrow/SchemaMstWndFactory.h>
#include <tarrow/InspectionOutputWndFactory.h>
#include <tarrow/SysSetSheetWndFactory.h>
#include <tarrow/StatusBarWndFactory.h>
#include <tarrow/TableOutputWndFactory.h>
#include <tarrow/WndType.h>
#include <tarrow/WorkBarWndFactory.h>
#include <tarrow/XmlPreviewWndFactory.h>

#include <fennix/WndFactory.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>

#include <mfc/frame.h>
#include <mfc/winapp.h>
#include <win32/window.h>

#include <algorithm>

namespace {

template <class F>
WndFactory* makeFactory() {
    return new F();
}

bool isFileListType(unsigned int type) { return type == WndType::FileList || type == WndType::SearchView; }

// Whether opening (type, key) closes the open window of the record.
bool closesOnOpen(unsigned int type, unsigned int key, const WindowManager::WindowType& open) {
    if (open.key == key) return false;
    if (type == WndType::Preview) return open.type == WndType::Preview;
    if (isFileListType(type)) return isFileListType(open.type);
    return false;
}

}  // namespace

WndManager::WndManager(MANAGER_TYPE type) : WindowManager(type) {}

WndManager::~WndManager() {
    destroyAllWnd();
    destroyWndFactory();
    m_wndFactories.clear();
}

const std::vector<WndManager::FactoryRow>& WndManager::factoryTable() {
    // Types whose factory is not built yet have no row: asking for them gives no window.
    static const std::vector<FactoryRow> rows = {
        {WndType::StatusBar, &makeFactory<StatusBarWndFactory>},
        {WndType::MainSlideBar, &makeFactory<MainSlideBarWndFactory>},
        {WndType::WorkBar, &makeFactory<WorkBarWndFactory>},
        {WndType::FileList, &makeFactory<FileListWndFactory>},
        {WndType::CheckResult, &makeFactory<DataCheckResultWndFactory>},
        {WndType::XmlPreview, &makeFactory<XmlPreviewWndFactory>},
        {WndType::Preview, &makeFactory<PreviewWndFactory>},
        {WndType::SearchView, &makeFactory<SearchViewWndFactory>},
        {WndType::MediaRead, &makeFactory<MediaReadWndFactory>},
        {WndType::SysSet, &makeFactory<SysSetSheetWndFactory>},
        {WndType::SchemaMst, &makeFactory<SchemaMstWndFactory>},
        {WndType::ExtSetting, &makeFactory<ExtSettingWndFactory>},
        {WndType::InspectionMake, &makeFactory<InspectionMakeWndFactory>},
        {WndType::TableOutput, &makeFactory<TableOutputWndFactory>},
        {WndType::InspectionOutput, &makeFactory<InspectionOutputWndFactory>},
    };
    return rows;
}

void WndManager::initialize() { createWndFactory(); }

void WndManager::createWndFactory() {
    for (const FactoryRow& row : factoryTable()) m_wndFactories[row.type] = row.make();
}

void WndManager::destroyWndFactory() {
    // the factories held, not the table's rows: a manager freed as the process ends may outlive
    // the table
    for (auto& held : m_wndFactories) delete held.second;
    m_wndFactories.clear();
}

CWnd* WndManager::showWnd(unsigned int type, unsigned int key) {
    WndFactory* factory = getWndFactory(type);
    if (factory == nullptr) return nullptr;
    WindowType probe{type, nullptr, key, MVC_Type()};
    if (isCreateWindow(probe)) return getWnd(type, key);
    const WindowType made = factory->showWindow(key);
    // a record without a window would stand for (type, key) for good
    if (made.wnd == nullptr) return nullptr;
    for (const WindowType& open : m_wndList) {
        // posted: each closes after this returns, through its own close path
        if (closesOnOpen(type, key, open) && open.wnd != nullptr) {
            PostMessage(open.wnd->GetSafeHwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    }
    m_wndList.push_back(made);
    return made.wnd;
}

// Each window leaves the list once its factory has destroyed it; one that stays is reported,
// and the others are still closed.
bool WndManager::destroyAllWnd() {
    bool all = true;
    const WINDOW_LIST records = m_wndList;
    for (const WindowType& record : records) {
        auto listed = std::find_if(m_wndList.begin(), m_wndList.end(), [&record](const WindowType& open) {
            return open.type == record.type && open.key == record.key && open.wnd == record.wnd;
        });
        if (listed == m_wndList.end()) continue;  // gone with another window
        bool destroyed = false;
        try {
            WndFactory* factory = getWndFactory(record.type);
            destroyed = factory != nullptr && factory->destroyWindow(record);
        } catch (...) {
            destroyed = false;
        }
        if (!destroyed) {
            all = false;
            continue;
        }
        listed = std::find_if(m_wndList.begin(), m_wndList.end(), [&record](const WindowType& open) {
            return open.type == record.type && open.key == record.key && open.wnd == record.wnd;
        });
        if (listed != m_wndList.end()) m_wndList.erase(listed);
    }
    if (!all) CommonFunction::generalLogging("ウィンドウを閉じられませんでした。", PRIORITY_WARNING, nullptr);
    return all;
}

CFrameWnd* WndManager::getMainFrame() {
    CWinThread* thread = AfxGetThread();
    if (thread == nullptr) return nullptr;
    return dynamic_cast<CFrameWnd*>(thread->GetMainWnd());
}
