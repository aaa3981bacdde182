/*
 * Keeps the file-list windows in step with their subjects as commands arrive. Control enters
 * through update, which picks a handler by command ID; the handler reads the subject and the
 * target window afresh, so nothing is carried from one command to the next. FileListObserver sets
 * the frame's caption and divides the splitter, RelateListCtrlObserver refills its list control
 * from the subject's IDs, and RelateListObserver just accepts what it is sent. The refill sizes
 * column 0, which initUpdate has to insert beforehand. A missing subject or window, or an
 * exception, ends a handler with false.
 */
#include <tarrow/FileListObservers.h>

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/Command.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/IconOperator.h>
#include <tarrow/RelateListSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/RorozCasts.h>
#include <SplitterWndEx.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <mfc/formatstring.h>
#include <mfc/frame.h>
#include <mfc/listctrl.h>
#include <mfc/winapp.h>

FileListObserver::FileListObserver() = default;
FileListObserver::~FileListObserver() = default;

bool FileListObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::RelateListSwitch: return updateLayout(parameter);
    case Command::SearchView:
        // Both results are dropped here, so a search view reports success even when its frame or
        // splitter is not there yet.
        showSearchCaption();
        updateLayout(parameter);
        return true;
    case Command::ShowFileList: {
        // The caption's result is held back until the layout has run: a failed caption does not
        // stop the layout, and a failed layout does not change the answer.
        const bool shown = showListCaption();
        updateLayout(parameter);
        return shown;
    }
    default: return false;
    }
}

bool FileListObserver::showListCaption() {
    try {
        auto* subject = dynamic_cast<FileListViewSubject*>(getSubject());
        CWnd* view = getTargetWindow();
        if (subject == nullptr || view == nullptr) return false;
        tarrow::ResourceHandleGuard resources;
        CString caption;
        // A subject path of A/B gives the caption "A/B 一覧".
        caption.Format("%s 一覧", subject->getPath().c_str());
        auto* frame = dynamic_cast<CFrameWnd*>(view->GetParentFrame());
        if (frame == nullptr) return false;
        frame->SetWindowText(caption);
        frame->SetTitle(caption);
        HICON icon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(191));
        frame->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        return true;
    } catch (...) {
        return false;
    }
}

bool FileListObserver::showSearchCaption() {
    try {
        auto* subject = dynamic_cast<FileListViewSubject*>(getSubject());
        CWnd* view = getTargetWindow();
        if (subject == nullptr || view == nullptr) return false;
        tarrow::ResourceHandleGuard resources;
        auto* frame = dynamic_cast<CFrameWnd*>(view->GetParentFrame());
        if (frame == nullptr) return false;
        // The title is used as the subject gives it, with no suffix, and the frame's icon is left
        // as it was.
        frame->SetWindowText(subject->getTitle().c_str());
        frame->SetTitle(subject->getTitle().c_str());
        return true;
    } catch (...) {
        return false;
    }
}

// Finds the splitter through the window manager, not the target window, so the command must carry
// both WndType and WndKey.
bool FileListObserver::updateLayout(CommandParameter* parameter) {
    try {
        auto* subject = dynamic_cast<FileListViewSubject*>(getSubject());
        if (subject == nullptr) return false;
        const unsigned int type = getTParameter<unsigned int>(parameter, "WndType")->getValue();
        const unsigned int key = getTParameter<unsigned int>(parameter, "WndKey")->getValue();
        WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
        auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(windows.getWndType(type, key).mvc.controller);
        if (frame == nullptr) return false;
        auto& parts = frame->getWindowTypes();
        // The splitter is expected under key 0 of the frame's parts; another type of window there
        // casts to null and ends the update.
        auto found = parts.find(0);
        auto* splitter = found != parts.end() ? dynamic_cast<SplitterWndEx*>(found->second.wnd) : nullptr;
        if (splitter == nullptr || splitter->GetSafeHwnd() == nullptr) return false;
        CRect client;
        splitter->GetClientRect(&client);
        const int width = client.Width();
        // With the related list on, a client 1000 pixels wide gives third = 333, so the first
        // column gets an ideal width of 666 and a minimum of 333.
        const int third = width / 3;
        if (subject->getRelateListState()) {
            splitter->SetColumnInfo(0, 2 * third, third);
            splitter->hideSecondColumn(false);
        } else {
            // The full width serves as both ideal and minimum, leaving no room for the second
            // column while it is hidden.
            splitter->SetColumnInfo(0, width, width);
            splitter->hideSecondColumn(true);
        }
        // SetColumnInfo just stores the sizes; the panes move when the layout is recalculated.
        splitter->RecalcLayout();
        return true;
    } catch (...) {
        return false;
    }
}

RelateListObserver::RelateListObserver() = default;
RelateListObserver::~RelateListObserver() = default;

bool RelateListObserver::update(CommandParameter* parameter) {
    (void)parameter;
    // True even for a null parameter, where the other two observers answer false.
    return true;
}

RelateListCtrlObserver::RelateListCtrlObserver() = default;
RelateListCtrlObserver::~RelateListCtrlObserver() = default;

bool RelateListCtrlObserver::initUpdate() {
    auto* list = dynamic_cast<CListCtrl*>(getTargetWindow());
    // A missing list is not reported as a failure; the column is simply not inserted.
    if (list == nullptr || list->GetSafeHwnd() == nullptr) return true;
    tarrow::ResourceHandleGuard resources;
    list->InsertColumn(0, "関連ファイル", LVCFMT_LEFT, 140);
    return true;
}

bool RelateListCtrlObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    if (parameter->getType().commandID == Command::SelectedObjectChanged) return updateRelateList(parameter);
    return false;
}

bool RelateListCtrlObserver::updateRelateList(CommandParameter* parameter) {
    try {
        // The parameter's presence decides whether to refill; the rows themselves come from the
        // subject's file list.
        if (parameter == nullptr || !parameter->isExistParameter("RorozObjectID")) return false;
        auto* subject = dynamic_cast<RelateListCtrlSubject*>(getSubject());
        auto* list = dynamic_cast<CListCtrl*>(getTargetWindow());
        if (subject == nullptr || list == nullptr || list->GetSafeHwnd() == nullptr) return false;
        ObjectManager& objects = getManager<ObjectManager>();
        // Cleared after the checks, so a call that fails them leaves the earlier rows standing.
        list->DeleteAllItems();
        IconOperator icons;
        int row = 0;
        for (unsigned int id : subject->getFileList()) {
            IRoroz* object = objects.getIRoroz(id);
            // An ID without an object takes no row: for IDs 5, 6 and 7 with 6 gone, 5 lands in row
            // 0 and 7 in row 1.
            if (object == nullptr) continue;
            list->InsertItem(row, object->getName().c_str(), static_cast<int>(icons.getImageIndex(object)));
            // The object ID travels with the row, so a row can be traced back to its object.
            list->SetItemData(row, id);
            ++row;
        }
        // Autosizing measures item texts; an empty list has none, so the column takes the client
        // width instead.
        if (row > 0) {
            list->SetColumnWidth(0, LVSCW_AUTOSIZE);
        } else {
            CRect client;
            list->GetClientRect(&client);
            list->SetColumnWidth(0, client.Width());
        }
        return true;
    } catch (...) {
        return false;
    }
}
