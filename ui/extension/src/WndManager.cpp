/*
 * Makes, shows and tears down the extension's windows through one factory for each window type.
 * initialize fills m_wndFactories from a table filtered by edition; showWnd then asks the type's
 * factory for a window and enters the record in m_wndList. destroyAllWnd walks that list and hands
 * each record back to the factory of its type. The factories must therefore exist before the first
 * window is shown and outlive the last one.
 */
#include <tarrow/WndManager.h>

#include <tarrow/DataCheckResultWndFactory.h>
#include <tarrow/Edition.h>
#include <tarrow/EditionMakers.h>
#include <tarrow/FileViewWndFactory.h>
#include <tarrow/HacchuzuXmlWndFactory.h>
#include <tarrow/MainSlideBarWndFactory.h>
#include <tarrow/PreviewWndFactory.h>
#include <tarrow/ReferenceWndFactory.h>
#include <tarrow/MediaReadWndFactory.h>
#include <tarrow/SearchViewWndFactory.h>
#include <tarrow/InspectionMakeWndFactory.h>
#include <tarrow/ExtSettingWndFactory.h>
#include <tarrow/SchemaMstWndFactory.h>
#include <tarrow/InspectionOutputWndFactory.h>
#include <tarrow/SysSetSheetWndFactory.h>
#include <tarrow/StatusBarWndFactory.h>
#include <tarrow/TagSettingWndFactory.h>
#include <tarrow/ThumNailSettingWndFactory.h>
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

// Gives every factory class the same plain function signature, so that the table can hold a
// pointer to it. F needs a default constructor, and the caller owns the result.
template <class F>
WndFactory* makeFactory() {
    return new F();
}

// The file list and the search result count as one kind here, so opening either one closes the
// other.
bool isFileListType(unsigned int type) { return type == WndType::FileList || type == WndType::SearchView; }

// Whether opening (type, key) closes the open window of the record.
bool closesOnOpen(unsigned int type, unsigned int key, const WindowManager::WindowType& open) {
    // The key is compared before the types. Opening a preview with key 9 closes the preview with
    // key 7 but leaves a file list alone; a search view with key 3 leaves a file list with key 3
    // open, since their keys are equal.
    if (open.key == key) return false;
    if (type == WndType::Preview) return open.type == WndType::Preview;
    if (isFileListType(type)) return isFileListType(open.type);
    return false;
}

}  // namespace

WndManager::WndManager(MANAGER_TYPE type) : WindowManager(type) {}

// The windows go first because destroyAllWnd needs the factories to destroy them. Its result is
// not looked at: the factories are deleted even when a window stayed.
WndManager::~WndManager() {
    destroyAllWnd();
    destroyWndFactory();
    m_wndFactories.clear();
}

namespace {

// Pairs a table row with the editions that get it; the edition part is dropped once the rows are
// filtered.
struct EditionFactoryRow {
    WndManager::FactoryRow row;
    tarrow::Editions editions;
};

// Every window type the extension knows, in the order of registration and of release; a type
// without a built factory has no row in the table below.
const unsigned int kFactoryOrder[] = {
    WndType::MainSlideBar,   WndType::WorkBar,         WndType::StatusBar,   WndType::SysSet,
    WndType::MediaRead,      WndType::PdfSetting,      WndType::SchemaMst,   WndType::ExtSetting,
    WndType::InspectionMake, WndType::InspectionOutput, WndType::Reference,   WndType::TableOutput,
    WndType::FileList,       WndType::CheckResult,     WndType::XmlPreview,  WndType::TagSetting,
    WndType::ThumbnailSetting, WndType::Preview,       WndType::SearchView,  WndType::HacchuzuXml,
};

}  // namespace

// The rows this edition uses, built on the first call and kept for the life of the program, so the
// returned reference stays valid. Only function pointers are stored; no factory is made until
// createWndFactory calls them.
const std::vector<WndManager::FactoryRow>& WndManager::factoryTable() {
    // A type without a row gives no window.
    static const EditionFactoryRow all[] = {
        {{WndType::MainSlideBar, &makeFactory<MainSlideBarWndFactory>}, tarrow::BothEditions},
        {{WndType::WorkBar, &makeFactory<WorkBarWndFactory>}, tarrow::BothEditions},
        {{WndType::StatusBar, &makeFactory<StatusBarWndFactory>}, tarrow::BothEditions},
        {{WndType::SysSet, &makeFactory<SysSetSheetWndFactory>}, tarrow::BothEditions},
        {{WndType::MediaRead, &makeFactory<MediaReadWndFactory>}, tarrow::BothEditions},
        {{WndType::PdfSetting, &tarrow::makePdfSettingFactory}, tarrow::Client},
        {{WndType::SchemaMst, &makeFactory<SchemaMstWndFactory>}, tarrow::BothEditions},
        {{WndType::ExtSetting, &makeFactory<ExtSettingWndFactory>}, tarrow::BothEditions},
        {{WndType::InspectionMake, &makeFactory<InspectionMakeWndFactory>}, tarrow::BothEditions},
        {{WndType::InspectionOutput, &makeFactory<InspectionOutputWndFactory>}, tarrow::BothEditions},
        {{WndType::Reference, &makeFactory<ReferenceWndFactory>}, tarrow::BothEditions},
        {{WndType::TableOutput, &makeFactory<TableOutputWndFactory>}, tarrow::BothEditions},
        {{WndType::FileList, &makeFactory<FileListWndFactory>}, tarrow::BothEditions},
        {{WndType::CheckResult, &makeFactory<DataCheckResultWndFactory>}, tarrow::BothEditions},
        {{WndType::XmlPreview, &makeFactory<XmlPreviewWndFactory>}, tarrow::BothEditions},
        {{WndType::TagSetting, &makeFactory<TagSettingWndFactory>}, tarrow::BothEditions},
        {{WndType::ThumbnailSetting, &makeFactory<ThumNailSettingWndFactory>}, tarrow::BothEditions},
        {{WndType::Preview, &makeFactory<PreviewWndFactory>}, tarrow::BothEditions},
        {{WndType::SearchView, &makeFactory<SearchViewWndFactory>}, tarrow::BothEditions},
        {{WndType::HacchuzuXml, &makeFactory<HacchuzuXmlWndFactory>}, tarrow::BothEditions},
    };
    static const std::vector<FactoryRow> rows = [] {
        std::vector<FactoryRow> mine;
        for (const EditionFactoryRow& row : all) {
            // The PdfSetting row is the one marked for the client edition alone; elsewhere it is
            // left out, and createWndFactory makes no factory for that type.
            if (tarrow::inThisEdition(row.editions)) mine.push_back(row.row);
        }
        return mine;
    }();
    return rows;
}

void WndManager::initialize() { createWndFactory(); }

void WndManager::createWndFactory() {
    // each type once: a second initialisation keeps the factories it made first
    for (const FactoryRow& row : factoryTable()) {
        // The map holds the owning raw pointer. Overwriting an entry would leak the earlier
        // factory, hence the check before make is called.
        if (m_wndFactories.count(row.type) == 0) m_wndFactories[row.type] = row.make();
    }
}

// Deletes the factories in the order of kFactoryOrder, not in the map's own order. The map is
// empty afterwards, so a second call does nothing and createWndFactory can fill it again.
void WndManager::destroyWndFactory() {
    for (unsigned int type : kFactoryOrder) {
        auto held = m_wndFactories.find(type);
        if (held == m_wndFactories.end() || held->second == nullptr) continue;
        delete held->second;
        // Set to null so that the loop below, which visits every entry again, does not delete the
        // same factory twice; deleting null has no effect.
        held->second = nullptr;
    }
    // a factory of a type outside the list (one a caller registered) goes too
    for (auto& held : m_wndFactories) {
        delete held.second;
        held.second = nullptr;
    }
    m_wndFactories.clear();
}

// Returns the window for (type, key): the one already open, or a new one from the factory. Null
// means that the type has no factory or that the factory made no window; in both cases the list
// and the other windows stay as they were.
CWnd* WndManager::showWnd(unsigned int type, unsigned int key) {
    WndFactory* factory = getWndFactory(type);
    if (factory == nullptr) return nullptr;
    // The probe carries only type and key, as no window or controller objects exist yet.
    WindowType probe{type, nullptr, key, MVC_Type()};
    if (isCreateWindow(probe)) return getWnd(type, key);
    const WindowType made = factory->showWindow(key);
    // a record without a window would stand for (type, key) for good
    if (made.wnd == nullptr) return nullptr;
    // Runs only once the new window exists, so a failed opening closes nothing. The new record is
    // not yet in the list.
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
    // A copy, because destroying one window may take records out of m_wndList and would upset a
    // loop running over the list itself.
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
            // An exception from one factory counts as a failure of that window only, so the loop
            // goes on to the next record.
            destroyed = false;
        }
        if (!destroyed) {
            all = false;
            continue;
        }
        // Searched again because destroyWindow may have changed the list, leaving the earlier
        // iterator invalid or the record already gone.
        listed = std::find_if(m_wndList.begin(), m_wndList.end(), [&record](const WindowType& open) {
            return open.type == record.type && open.key == record.key && open.wnd == record.wnd;
        });
        if (listed != m_wndList.end()) m_wndList.erase(listed);
    }
    // One warning covers the whole run, however many windows stayed open.
    if (!all) CommonFunction::generalLogging("ウィンドウを閉じられませんでした。", PRIORITY_WARNING, nullptr);
    return all;
}

// Null when there is no MFC thread, no main window, or a main window that is not a CFrameWnd;
// callers have to check.
CFrameWnd* WndManager::getMainFrame() {
    CWinThread* thread = AfxGetThread();
    if (thread == nullptr) return nullptr;
    return dynamic_cast<CFrameWnd*>(thread->GetMainWnd());
}
