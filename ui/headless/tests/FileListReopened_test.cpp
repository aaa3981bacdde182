// The file list on a real reading: started by RorozReadCheck.TheDesignSamplesIndexFileIsListedAndStaysChecked
// in a process of its own, this reopens the recent work area with the product, puts the user
// interface's managers beside the product's and builds the file-list window of the index file's
// view node as the window's factory wires it. It writes what the list shows (and that the view
// node ids are unique in each view) to the file the parent names; asked to, it checks the first
// row's box as the user does and saves the work area.
#include <FileListCtrl.h>
#include <tarrow/FileListColumns.h>
#include <tarrow/Command.h>
#include <tarrow/FileListCtrlController.h>
#include <tarrow/FileListCtrlObserver.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/ResourceManager.h>
#include <tarrow/TarrowChangeManager.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/ThumbNailViewObserver.h>
#include <tarrow/WndManager.h>
#include <tarrow/WndType.h>

#include <moldo/SerializeOperator.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/MVC_Type.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNode.h>

#include <mfc/afx.h>

#include <testkit/testkit.h>

#include <win32/text.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// Set by the parent: the file this process writes the list to, and "check" when it is to check
// the first row's box and save.
const char kFileListMark[] = "ROROZ_READCHECK_FILELIST";
const char kFileListCheck[] = "ROROZ_READCHECK_FILELIST_CHECK";
// Set as well to list another node than the index file's: its path of names (UTF-8, "/" between).
const char kFileListNode[] = "ROROZ_READCHECK_FILELIST_NODE";

// The ids that more than one node of the view (files aside) carries, as "id×count" words.
std::string repeatedIds(ViewHierarchy* view) {
    std::map<unsigned int, int> counts;
    const std::function<void(const ViewNode*)> walk = [&](const ViewNode* parent) {
        for (const ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
            if (node->getNodeKind() != ViewNode::KIND_FILE) ++counts[node->getNodeID()];
            walk(node);
        }
    };
    if (view != nullptr && view->isCreate()) walk(view);
    std::string out;
    for (const auto& count : counts) {
        if (count.second > 1) out += " " + std::to_string(count.first) + "x" + std::to_string(count.second);
    }
    return out.empty() ? " none" : out;
}

// The node of that path of names ("/" between) in the view; null when there is none.
ViewNode* nodeAt(ViewNode* view, const std::string& path) {
    ViewNode* at = view;
    size_t from = 0;
    while (at != nullptr && from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        ViewNode* found = nullptr;
        for (ViewNode* node = at->getFirstChild(); node != nullptr && found == nullptr; node = node->getNextSibling()) {
            if (node->getName() == name) found = node;
        }
        at = found;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

}  // namespace

TEST(RorozReadCheckFileListChild, ListsTheIndexFileOfTheReopenedWorkArea) {
    const char* listed = std::getenv(kFileListMark);
    if (listed == nullptr) GTEST_SKIP() << "started by RorozReadCheck";
    CoreMain::initialize(4003);
    // the work area of this test's one reading, opened as the user opens a saved one
    MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    ASSERT_NE(media.begin(), media.end());
    ASSERT_TRUE(media.setActiveMediaInfo(media.begin()->id));
    ASSERT_TRUE(SerializeOperator().deserialize());
    const unsigned int product = CoreMain::getInstance()->getActiveProductID();
    ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
    std::string out = "repeated ids, image:" + repeatedIds(views.getView(ViewHierarchy::IMAGE_VIEW)) +
                      "\nrepeated ids, inspection:" + repeatedIds(views.getView(ViewHierarchy::INSPECTION_VIEW)) + "\n";
    ASSERT_TRUE(views.setActiveView(ViewHierarchy::INSPECTION_VIEW));
    const char* nodePath = std::getenv(kFileListNode);
    ViewNode* index = nodeAt(views.getView(ViewHierarchy::INSPECTION_VIEW),
                             rz::fromUtf8(nodePath != nullptr ? nodePath : u8"業務管理ファイル"));
    ASSERT_NE(index, nullptr);

    // the user interface's managers are the product's own: its master lists the extension
    auto* changes = &brume::activeManager<TarrowChangeManager>(MANAGER_CHANGE);
    auto* windows = &brume::activeManager<WndManager>(MANAGER_WINDOW);

    // the window as its factory wires it, keyed by the node's id
    CWinApp app("FileListReopened");
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "files", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 800)));
    app.m_pMainWnd = frame;
    auto* subject = new FileListViewSubject(product);
    auto* observer = new FileListCtrlObserver;
    subject->attachObserver(observer);
    auto* controller = new FileListCtrlController(observer);
    FileListCtrl* list = controller->getVisitorWnd();
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 1200, 700), frame, 1058));
    list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    const unsigned int key = index->getNodeID();
    controller->setWindowType(30, key);
    windows->getWndList().push_back(WindowManager::WindowType{30, list, key, MVC_Type(observer, subject, controller)});
    changes->appendSubject(subject);
    subject->initUpdate();

    CommandParameter show(COMMAND_TYPE{product, Command::ShowFileList, 0});
    show.setParameter("WndType", new TParameter<unsigned int>(WndType::FileList));
    show.setParameter("WndKey", new TParameter<unsigned int>(key));
    show.setParameter("ViewNodeID", new TParameter<unsigned int>(key));
    EXPECT_TRUE(changes->change(&show));

    for (int column = 0; column < list->GetHeaderCtrl()->GetItemCount(); ++column) {
        char text[128] = {};
        HDITEM item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        list->GetHeaderCtrl()->GetItem(column, &item);
        out += "column\t" + rz::toUtf8(text) + "\n";
    }
    for (int row = 0; row < list->GetItemCount(); ++row) {
        IRoroz* object = brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(static_cast<unsigned int>(list->GetItemData(row)));
        out += "row\t" + (object != nullptr ? rz::toUtf8(object->getName()) : std::string("?")) +
               (list->GetCheck(row) ? "\tchecked" : "\tnot checked");
        for (int column = filelist::kFirstDataColumn; column < list->GetHeaderCtrl()->GetItemCount(); ++column) {
            out += "\t" + rz::toUtf8(list->GetItemText(row, column).GetString());
        }
        out += "\n";
    }
    // the first row as a thumbnail labels it: its lines of the rule's thumbnail items
    if (list->GetItemCount() > 0) {
        IRoroz* first =
            brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(static_cast<unsigned int>(list->GetItemData(0)));
        ThumbNailViewObserver thumbnails;
        ThumbNailViewObserver::ITEM_LINES lines;
        if (first != nullptr && thumbnails.getXmlDataItems(lines, first)) {
            for (const auto& line : lines) out += "thumbnail\t" + rz::toUtf8(line.first) + "\t" + rz::toUtf8(line.second) + "\n";
        }
    }
    const char* check = std::getenv(kFileListCheck);
    if (check != nullptr && list->GetItemCount() > 0) {
        list->SetCheck(0, TRUE);  // the user's box
        out += std::string("saved\t") + (SerializeOperator().serialize() ? "yes" : "no") + "\n";
    }
    rz::test::writeFile(listed, out);

    changes->removeSubject(subject);
    windows->getWndList().clear();
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
    delete controller;
    delete subject;
}
