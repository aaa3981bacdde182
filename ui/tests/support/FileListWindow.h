// A file list in a frame, wired as the file-list window's factory wires it: the subject with its
// filter, the list control's observer and controller, the window record (30, 7), a command
// factory that records what runs and a main frame that keeps its message line.
#pragma once

#include "FileListModel.h"

#include <tarrow/Command.h>
#include <tarrow/FileListColumns.h>
#include <tarrow/FileListCtrlController.h>
#include <tarrow/FileListCtrlObserver.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/FileListSubjectFilter.h>
#include <tarrow/IconOperator.h>
#include <tarrow/WndType.h>

#include <fennix/DefaultCommand.h>
#include <fennix/MVC_Type.h>
#include <fennix/MacroCommand.h>

#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozRealFile.h>

#include <mfc/afx.h>

#include <map>
#include <string>
#include <vector>

namespace tarrow_test {

// One command the factory ran: its number, the keys of its bag as text, the commands of a macro.
struct Ran {
    // Taken from the command's bag, so it is 0 for a command that had none.
    unsigned int id;
    std::map<std::string, std::string> values;
    // Stays 0 for a command that is not a macro.
    unsigned int macroCount = 0;
};

// Turns the bag into text at the moment of running, so the record stays good after the command and
// its bag are gone. A key the bag lacks is missing from the map, and a null bag gives an empty
// map.
inline std::map<std::string, std::string> valuesOf(CommandParameter* p) {
    std::map<std::string, std::string> out;
    if (p == nullptr) return out;
    // Takes the first value alone: a bag with several RorozObjectID parameters shows just the
    // first. It is called after isExistParameter() has said the key is there.
    auto first = [&](const char* key) { return p->getParameter(key)->front(); };
    // These keys must hold an unsigned int, since the cast is to exactly that type. A WndKey of 7
    // becomes "7".
    for (const char* key : {"RorozObjectID", "WndType", "WndKey", "ViewNodeID", "GeneralUint"})
        if (p->isExistParameter(key)) out[key] = std::to_string(dynamic_cast<TParameter<unsigned int>*>(first(key))->getValue());
    if (p->isExistParameter("GeneralInt")) out["GeneralInt"] = std::to_string(dynamic_cast<TParameter<int>*>(first("GeneralInt"))->getValue());
    if (p->isExistParameter("Generalbool")) out["Generalbool"] = dynamic_cast<TParameter<bool>*>(first("Generalbool"))->getValue() ? "1" : "0";
    if (p->isExistParameter("GeneralStr")) out["GeneralStr"] = dynamic_cast<TParameter<std::string>*>(first("GeneralStr"))->getValue();
    // The enum is written as its number, as is FileSelectState below, so tests compare with
    // to_string of the constant.
    if (p->isExistParameter("SortDirection"))
        out["SortDirection"] = std::to_string(dynamic_cast<TParameter<SORT_DIRECTION>*>(first("SortDirection"))->getValue());
    if (p->isExistParameter("FileSelectState"))
        out["FileSelectState"] = std::to_string(dynamic_cast<TParameter<FILE_SELECT_STATE>*>(first("FileSelectState"))->getValue());
    // "yes" tells that the parameter has the type CWnd*; the pointer itself is not looked at.
    if (p->isExistParameter("CWnd")) out["CWnd"] = dynamic_cast<TParameter<CWnd*>*>(first("CWnd")) ? "yes" : "?";
    if (p->isExistParameter("CPoint")) {
        CPoint pt = dynamic_cast<TParameter<CPoint>*>(first("CPoint"))->getValue();
        // The point (12, 34) becomes "12,34".
        out["CPoint"] = std::to_string(pt.x) + "," + std::to_string(pt.y);
    }
    return out;
}

// The user interface's factory that records what runs; the commands of later windows (0x7000,
// Command::FilePreview, Command::FileAppOpen) are plain notifications here.
class RecordingFactory : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    ICommand* createCommand(unsigned int id) override {
        // For these numbers a DefaultCommand stands in, so running them leaves a record without
        // the real command class being built.
        if (id == 0x7000 || id == Command::FilePreview || id == Command::FileAppOpen)
            return new DefaultCommand(COMMAND_TYPE{getType().productID, id, 0});
        return TarrowCommandUtils::createCommand(id);
    }
    bool inProcessCommand(ICommand* command) override {
        // Noted before the command runs: one that fails is recorded too, and commands it runs
        // through this factory in turn come after it in ran_.
        Ran ran{command->getParameter() ? command->getParameter()->getType().commandID : 0, valuesOf(command->getParameter())};
        if (auto* macro = dynamic_cast<MacroCommand*>(command)) ran.macroCount = macro->getCount();
        ran_.push_back(ran);
        // The sort is already recorded by now; it then reports failure without having been run.
        if (failSort && ran.id == Command::SortByColumn) return false;
        return TarrowCommandUtils::inProcessCommand(command);
    }
    std::vector<Ran> ran_;
    bool failSort = false;
};

// The main frame, keeping the last text of its message line.
class StatusFrame : public CFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // With MFC the text comes in lParam, and a message that names a string resource instead
        // has lParam 0. Such a message leaves the last text standing.
        if (message == WM_SETMESSAGESTRING && lParam != 0) status = reinterpret_cast<const char*>(lParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::string status;
};

// Fixture with one live list control. Tests fill it with listNode(), act through clickColumn() and
// select(), and read back the headers, images, status line and recorded commands.
class FileListWindow : public FileListModel {
protected:
    void SetUp() override {
        FileListModel::SetUp();
        // The base fixture's factory is taken out first, so the recorder can take its place under
        // the same manager number. tarrowFactory must follow, or tests would go on using the
        // dropped one.
        drop(MANAGER_COMMAND_FACTORY);
        recorder = new RecordingFactory(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = recorder;
        add(MANAGER_COMMAND_FACTORY, recorder);
        frame = new StatusFrame;
        ASSERT_TRUE(frame->Create(nullptr, "files", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500)));
        app.m_pMainWnd = frame;
        subject = new FileListViewSubject(product);
        observer = new FileListCtrlObserver;
        subject->attachObserver(observer);
        controller = new FileListCtrlController(observer);
        // The controller supplies the list object; its window does not exist until Create below.
        // Twenty rows make a height of 24 + 20 * 17 + 1 = 365.
        list = controller->getVisitorWnd();
        ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 600, rowsHigh(20)), frame, 1058));
        list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        list->SetImageList(IconOperator().getImageList(), LVSIL_SMALL);
        headerImages.Create(16, 16, ILC_COLOR32, 8, 0);
        // Added in order from 0 to 7, so an image's index in the header equals the icon's number;
        // the header checks rely on that.
        for (int i = 0; i < 8; ++i) headerImages.Add(IconOperator().getHicon(static_cast<unsigned int>(i)));
        list->GetHeaderCtrl()->SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(headerImages.GetSafeHandle()));
        // The same pair, 30 and 7, goes into the window list next, and show() sends key 7 to reach
        // this window.
        controller->setWindowType(30, 7);
        windows->getWndList().push_back(WindowManager::WindowType{30, list, 7, MVC_Type(observer, subject, controller)});
        // The subject joins the change manager once the window record and controller are complete,
        // and its first update comes last.
        tarrowChanges->appendSubject(subject);
        subject->initUpdate();
    }
    // The subject leaves the change manager and the window list is emptied before the objects they
    // point to are deleted. The window goes before its controller, and the base class follows at
    // the end.
    void TearDown() override {
        tarrowChanges->removeSubject(subject);
        windows->getWndList().clear();
        app.m_pMainWnd = nullptr;
        // There is no delete for the frame: an MFC CFrameWnd deletes itself when its window is
        // destroyed. The list's window, being a child, goes with it.
        frame->DestroyWindow();
        delete controller;
        delete subject;
        FileListModel::TearDown();
    }

    // A list height of `rows` rows below the header.
    int rowsHigh(int rows) { return 24 + rows * 17 + 1; }

    // 検査 (1) / 数量 (10) with the objects as file nodes.
    void listNode(const std::vector<IRoroz*>& objects_) {
        ViewNode* top = node(nullptr, 1, "検査");
        ViewNode* counted = node(top, 10, "数量");
        for (IRoroz* o : objects_) fileNode(counted, o);
        // The inspection view is made active before the list is asked for, because the nodes above
        // were built in that view.
        ASSERT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));
        show(10);
    }
    // Goes straight to the change manager and not through the factory, so showing a node does not
    // itself add a Ran to the recorder.
    bool show(unsigned int viewNode) {
        auto* p = new CommandParameter(COMMAND_TYPE{product, Command::ShowFileList, 0});
        p->setParameter("WndType", new TParameter<unsigned int>(WndType::FileList));
        p->setParameter("WndKey", new TParameter<unsigned int>(7));
        p->setParameter("ViewNodeID", new TParameter<unsigned int>(viewNode));
        // change() gets a plain pointer; the bag is freed here when the function returns.
        std::unique_ptr<CommandParameter> owned(p);
        return tarrowChanges->change(p);
    }
    // The file is filled with `bytes` letters x, so its size is known exactly, and 0 gives an
    // empty file. `roles` adds to the two roles set here.
    IRoroz* realFile(const std::string& name, size_t bytes, unsigned int roles = 0) {
        IRoroz* o = make(kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO | roles, name);
        const std::string path = rz::join(folder, name);
        rz::test::writeFile(path, std::string(bytes, 'x'));
        dynamic_cast<RorozRealFile&>(o->getRole(ROLE_REALFILE)).setPath(path);
        return o;
    }
    std::vector<std::string> headers() {
        std::vector<std::string> out;
        for (int c = 0; c < list->GetHeaderCtrl()->GetItemCount(); ++c) {
            // Room for 63 bytes and the closing zero; a longer title comes back cut off.
            char text[64] = {};
            HDITEM item{};
            item.mask = HDI_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            list->GetHeaderCtrl()->GetItem(c, &item);
            out.push_back(text);
        }
        return out;
    }
    int headerImage(int column) {
        HDITEM item{};
        item.mask = HDI_IMAGE | HDI_FORMAT;
        list->GetHeaderCtrl()->GetItem(column, &item);
        // The format flag decides, since iImage means something only when HDF_IMAGE is set; -1
        // stands for no image.
        return (item.fmt & HDF_IMAGE) ? item.iImage : -1;
    }
    int subImage(int row, int column) {
        LVITEM item{};
        item.mask = LVIF_IMAGE;
        // Reads the image stored for one cell; the row must exist, as the result of GetItem is not
        // looked at.
        item.iItem = row;
        item.iSubItem = column;
        list->GetItem(&item);
        return item.iImage;
    }
    // A row counts as filled once its icon column has an image number of 0 or more.
    bool filled(int row) { return subImage(row, filelist::kIconColumn) >= 0; }
    // The fixed columns' header images when the list is sorted by none of them.
    void expectPlainFixedMarks() {
        // The label column's number can be negative, which means there is no such column; its
        // check is then left out.
        if (filelist::kLabelColumn >= 0) {
            EXPECT_EQ(headerImage(filelist::kLabelColumn), 0);
        }
        EXPECT_EQ(headerImage(filelist::kIconColumn), 1);
    }
    // Gives copies in the order the commands ran, so a test can check both how often and in what
    // order.
    std::vector<Ran> ranOf(unsigned int id) {
        std::vector<Ran> out;
        for (const Ran& r : recorder->ran_)
            if (r.id == id) out.push_back(r);
        return out;
    }
    // A click on the column's header, as the list reports it.
    void clickColumn(int column) {
        // The notification is built by hand and given to the handler directly, with no mouse
        // message sent. iItem is -1 because a header click belongs to no row.
        NMLISTVIEW nm{};
        nm.hdr.hwndFrom = list->GetSafeHwnd();
        nm.hdr.idFrom = 1058;
        nm.hdr.code = LVN_COLUMNCLICK;
        nm.iItem = -1;
        nm.iSubItem = column;
        LRESULT result = 0;
        controller->onColumnClick(&nm, &result);
    }
    void select(std::initializer_list<int> rows) {
        // Item -1 means all rows in a list view, so the old selection is cleared first; an empty
        // list of rows just clears it.
        list->SetItemState(-1, 0, LVIS_SELECTED);
        for (int row : rows) list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }

    CWinApp app{"FileListWindow"};
    RecordingFactory* recorder = nullptr;
    StatusFrame* frame = nullptr;
    FileListViewSubject* subject = nullptr;
    FileListCtrlObserver* observer = nullptr;
    FileListCtrlController* controller = nullptr;
    FileListCtrl* list = nullptr;
    // Kept as a member because the header control uses the image list without owning it, so it
    // must last as long as the window.
    CImageList headerImages;
};

}  // namespace tarrow_test
