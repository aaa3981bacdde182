// The file list's model: the subject's state, the rows of a view node and the file behind each,
// the default order of the inspection-element master, header sorts, the commands the filter
// passes, the search result, and command Command::CheckItem marking an object inspected.
#include "support/FileListModel.h"

#include <tarrow/Edition.h>
#include <tarrow/CheckItemReceiver.h>
#include <tarrow/Command.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/FileListSubjectFilter.h>
#include <tarrow/VirtualCommand.h>
#include <tarrow/WndType.h>

#include <fennix/ICommand.h>
#include <fennix/MVC_Type.h>

#include <garnox/RorozInspectionInfo.h>

namespace {

using tarrow_test::FileListModel;
using tarrow_test::kFile;
using tarrow_test::kFolder;
using tarrow_test::kRecord;
using tarrow_test::kSubRecord;

// The subject with its filter, reachable by tests.
class OpenSubject : public FileListViewSubject {
public:
    using FileListViewSubject::FileListViewSubject;
    FileListSubjectFilter& filter() {
        if (getFilter() == nullptr) setFilter(createFilter());
        return *dynamic_cast<FileListSubjectFilter*>(getFilter());
    }
};

CommandParameter* bag(unsigned int command) {
    return new CommandParameter(COMMAND_TYPE{1, command, 0});
}

class FileListFilter : public FileListModel {
protected:
    void SetUp() override {
        FileListModel::SetUp();
        subject = std::make_unique<OpenSubject>(product);
        // the window record of the subject: window (30, 7)
        windows->getWndList().push_back(WindowManager::WindowType{30, nullptr, 7, MVC_Type(nullptr, subject.get(), nullptr)});
    }
    void TearDown() override {
        windows->getWndList().clear();
        subject.reset();
        FileListModel::TearDown();
    }

    // 検査 (1) / 数量 (10): records (A, B) = (2, 1), (1, 1), a folder with a file below it, a
    // relation node to a record (3, 0); 空 (11) without children; 図面 (12) with a real file.
    void buildView() {
        ViewNode* top = node(nullptr, 1, "検査");
        counted = node(top, 10, "数量");
        first = record("R1", "2", "1");
        second = record("R2", "1", "1");
        third = record("R3", "3", "0");
        file = make(kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO, "F.PDF");
        fileNode(counted, first);
        fileNode(counted, second);
        ViewNode* sub = node(counted, 20, "下");
        fileNode(sub, make(kFile, ROLE_REALFILE, "DEEP.PDF"));
        fileNode(counted, third, ViewNode::KIND_RELATED);
        node(top, 11, "空");
        fileNode(node(top, 12, "図面"), file);
        ASSERT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));
    }

    std::vector<unsigned int> ids(std::initializer_list<IRoroz*> objects_) {
        std::vector<unsigned int> out;
        for (IRoroz* o : objects_) out.push_back(o->getID());
        return out;
    }

    bool sort(int column, const std::string& name, SORT_DIRECTION direction, unsigned int key = 7) {
        std::unique_ptr<CommandParameter> p(bag(Command::SortByColumn));
        p->setParameter("WndType", new TParameter<unsigned int>(WndType::FileList));
        p->setParameter("WndKey", new TParameter<unsigned int>(key));
        p->setParameter("GeneralInt", new TParameter<int>(column));
        p->setParameter("GeneralStr", new TParameter<std::string>(name));
        p->setParameter("SortDirection", new TParameter<SORT_DIRECTION>(direction));
        if (direction == SORT_NONE) p->setParameter("ViewNodeID", new TParameter<unsigned int>(10));
        return subject->filter().get(p.get());
    }

    std::unique_ptr<OpenSubject> subject;
    ViewNode* counted = nullptr;
    IRoroz* first = nullptr;
    IRoroz* second = nullptr;
    IRoroz* third = nullptr;
    IRoroz* file = nullptr;
};

TEST_F(FileListFilter, NewSubjectReferMapAndCopies) {
    EXPECT_EQ(subject->getFileCount(), 0u);
    EXPECT_TRUE(subject->isSearchViewMode());
    EXPECT_EQ(subject->getViewMode(), 1u);
    EXPECT_TRUE(subject->getRelateListState());
    EXPECT_EQ(subject->getSortDirection(), SORT_NONE);
    EXPECT_FALSE(subject->getDefaultSort());
    EXPECT_EQ(subject->getReferIRoroz(5), nullptr);
    IRoroz* a = make(kFile, ROLE_REALFILE, "A");
    IRoroz* b = make(kFile, ROLE_REALFILE, "B");
    subject->setReferIRoroz(5, a);
    subject->setReferIRoroz(5, b);
    EXPECT_EQ(subject->getReferIRoroz(5), b);
    subject->getFileList() = {5, 3, 5};
    subject->setTitle("題");
    FileListViewSubject copy(*subject);
    EXPECT_EQ(copy.getFileList(), (std::vector<unsigned int>{5, 3, 5}));
    EXPECT_EQ(copy.getReferIRoroz(5), b);
    EXPECT_EQ(copy.getTitle(), "題");
    copy.getFileList().push_back(9);
    copy.setReferIRoroz(5, a);
    EXPECT_EQ(subject->getFileCount(), 3u);
    EXPECT_EQ(subject->getReferIRoroz(5), b);
}

// Rows are the node's children of kinds 16 and 64 in sibling order (no folders, no grandchildren),
// each with its file; the master's default order then sorts them by B, ties by A.
TEST_F(FileListFilter, RowsOfAViewNodeInTheDefaultOrder) {
    buildView();
    IRoroz* related = make(kFile, ROLE_REALFILE, "REL.PDF");
    dynamic_cast<RorozRelate&>(first->getRole(ROLE_RELATE)).addRelate(related);
    // the third reaches its file only through a sub-record it owns
    IRoroz* sub = make(kSubRecord, ROLE_RELATE, "副");
    IRoroz* deep = make(kFile, ROLE_REALFILE, "SUB.PDF");
    dynamic_cast<RorozRelate&>(third->getRole(ROLE_RELATE)).addRelate(sub);
    dynamic_cast<RorozRelate&>(sub->getRole(ROLE_RELATE)).addRelate(deep);
    subject->setRelateListState(true);
    ASSERT_TRUE(subject->filter().initList(10, false));
    // B ascending: R3 (0), then R1 and R2 (1) by A: R2 (1), R1 (2)
    EXPECT_EQ(subject->getFileList(), ids({third, second, first}));
    EXPECT_EQ(subject->getReferIRoroz(first->getID()), related);
    EXPECT_EQ(subject->getReferIRoroz(third->getID()), deep);
    EXPECT_EQ(subject->getReferIRoroz(second->getID()), nullptr);
    EXPECT_EQ(subject->getTitle(), "数量");
    EXPECT_EQ(subject->getPath(), "/検査/数量");
    EXPECT_EQ(subject->getTargetViewNodeID(), 10u);
    EXPECT_FALSE(subject->getRelateListState());
    EXPECT_EQ(subject->getSortDirection(), SORT_ASCENDING);
    EXPECT_TRUE(subject->getDefaultSort());

    // the same node again without force changes nothing
    subject->getFileList().pop_back();
    EXPECT_TRUE(subject->filter().initList(10, false));
    EXPECT_EQ(subject->getFileCount(), 2u);
    // a node without children keeps the rows
    EXPECT_TRUE(subject->filter().initList(11, false));
    EXPECT_EQ(subject->getFileCount(), 2u);
    EXPECT_EQ(subject->getTitle(), "空");
    // an unknown node: logged, false, rows unchanged
    EXPECT_FALSE(subject->filter().initList(99, false));
    EXPECT_TRUE(logged("ViewHierarchyが不正です。"));
    EXPECT_EQ(subject->getFileCount(), 2u);
    // a real file is its own file
    EXPECT_TRUE(subject->filter().initList(12, false));
    EXPECT_EQ(subject->getFileList(), ids({file}));
    EXPECT_EQ(subject->getReferIRoroz(file->getID()), file);
    // without "ViewNodeID" the command fails at its boundary
    std::unique_ptr<CommandParameter> missing(bag(Command::ShowFileList));
    EXPECT_THROW(subject->filter().get(missing.get()), FennixException);
}

TEST_F(FileListFilter, NoCreatedHierarchyAndNoRuleForTheKind) {
    EXPECT_FALSE(subject->filter().initList(10, false));
    EXPECT_TRUE(logged("ViewHierarchyが不正です。"));
    EXPECT_FALSE(subject->filter().updateView());
    buildView();
    subject->getFileList() = {first->getID(), second->getID()};
    EXPECT_TRUE(subject->filter().initFileListSort(999));  // no rule: unchanged
    EXPECT_EQ(subject->getFileList(), ids({first, second}));
    EXPECT_FALSE(subject->getDefaultSort());
    // a medium-image view applies no default order
    ViewNode* image = node(nullptr, 30, "媒体", ViewNode::KIND_FOLDER, ViewHierarchy::IMAGE_VIEW);
    fileNode(image, first, ViewNode::KIND_FILE, ViewHierarchy::IMAGE_VIEW);
    fileNode(image, second, ViewNode::KIND_FILE, ViewHierarchy::IMAGE_VIEW);
    ASSERT_TRUE(views->setActiveView(ViewHierarchy::IMAGE_VIEW));
    EXPECT_TRUE(subject->filter().initList(30, false));
    EXPECT_EQ(subject->getFileList(), ids({first, second}));
    EXPECT_FALSE(subject->getDefaultSort());
}

// Header sorts: numbers with a leading number or 0, text as CP932 bytes, descending the exact
// reverse, the type column only reversed, the label column by rank, "検査" inspected first; a sort
// meant for another window changes nothing; SORT_NONE lists the node again in its default order.
TEST_F(FileListFilter, HeaderSorts) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general edition's columns (the client's: FileListWindow)";
    buildView();
    IRoroz* ten = record("X10", "10", "0", "10");
    IRoroz* nine = record("X9", "9", "0", "9");
    IRoroz* abc = record("Xabc", "abc", "0", "abc");
    const std::vector<unsigned int> start = ids({ten, nine, abc});
    struct Case {
        int column;
        const char* name;
        SORT_DIRECTION direction;
        std::vector<IRoroz*> order;
    } cases[] = {
        {3, "A", SORT_ASCENDING, {abc, nine, ten}},
        {3, "A", SORT_DESCENDING, {ten, nine, abc}},
        {4, "T", SORT_ASCENDING, {ten, nine, abc}},
        {4, "T", SORT_DESCENDING, {abc, nine, ten}},
        {2, "", SORT_ASCENDING, {ten, nine, abc}},
        {2, "", SORT_DESCENDING, {abc, nine, ten}},
    };
    for (const Case& c : cases) {
        subject->getFileList() = start;
        EXPECT_TRUE(sort(c.column, c.name, c.direction)) << c.name << c.direction;
        std::vector<unsigned int> expected;
        for (IRoroz* o : c.order) expected.push_back(o->getID());
        EXPECT_EQ(subject->getFileList(), expected) << c.column << " " << c.name << " " << c.direction;
    }
    // label column: none first, both last, single marks keep their order between
    auto& tenInfo = dynamic_cast<RorozInspectionInfo&>(ten->getRole(ROLE_INSPECTIONINFO));
    tenInfo.setLabelInfo("付箋");
    subject->getFileList() = start;
    EXPECT_TRUE(sort(1, "", SORT_ASCENDING));
    EXPECT_EQ(subject->getFileList(), ids({nine, abc, ten}));
    // "検査": inspected first
    dynamic_cast<RorozInspectionInfo&>(abc->getRole(ROLE_INSPECTIONINFO)).setInspectionFlag(true);
    subject->getFileList() = start;
    EXPECT_TRUE(sort(0, "検査", SORT_ASCENDING));
    EXPECT_EQ(subject->getFileList(), ids({abc, ten, nine}));
    // another window's sort
    subject->getFileList() = start;
    EXPECT_FALSE(sort(3, "A", SORT_ASCENDING, 8));
    EXPECT_EQ(subject->getFileList(), start);
    // back to the node's order, with its default order applied again
    EXPECT_TRUE(sort(3, "A", SORT_NONE));
    EXPECT_EQ(subject->getFileList(), ids({third, second, first}));
}

TEST_F(FileListFilter, CommandsThatPassAndSearchResult) {
    buildView();
    ASSERT_TRUE(subject->filter().initList(10, false));
    struct Case {
        unsigned int command;
        IRoroz* object;  // "RorozObjectID" when set
        bool passes;
    } cases[] = {
        {Command::ShowThumbnails, nullptr, true},
        {Command::SelectInFileList, nullptr, true},
        {Command::ThumbnailSettingChanged, nullptr, true},
        {Command::ListSelectionChanged, nullptr, true},
        {Command::ThumbnailSelectionChanged, nullptr, true},
        {Command::CheckItem, first, true},
        {Command::FileConverted, first, true},
        {Command::CheckItem, nullptr, false},
        {Command::FilePreviewLabelSave, second, true},
        {Command::RedInfoUpdate, nullptr, false},
        {Command::LowerFile + 1, first, false},  // a number beside LowerFile that no window takes
    };
    IRoroz* stranger = make(kFile, ROLE_REALFILE, "OTHER.PDF");
    for (const Case& c : cases) {
        std::unique_ptr<CommandParameter> p(bag(c.command));
        p->setParameter("RorozObjectID", new TParameter<unsigned int>((c.object ? c.object : stranger)->getID()));
        EXPECT_EQ(subject->filter().get(p.get()), c.passes) << std::hex << c.command;
    }
    EXPECT_FALSE(subject->filter().get(nullptr));
    std::unique_ptr<CommandParameter> toggle(bag(Command::RelateListSwitch));
    EXPECT_TRUE(subject->filter().get(toggle.get()));
    EXPECT_TRUE(subject->getRelateListState());

    std::unique_ptr<CommandParameter> search(bag(Command::SearchView));
    for (IRoroz* o : {file, third, first, second, file})
        search->setParameter("RorozObjectID", new TParameter<unsigned int>(o->getID()));
    EXPECT_TRUE(subject->filter().get(search.get()));
    EXPECT_EQ(subject->getFileList(), ids({file, third, first, second, file}));
    EXPECT_EQ(subject->getReferIRoroz(file->getID()), file);
    EXPECT_EQ(subject->getViewMode(), 2u);
    EXPECT_FALSE(subject->getRelateListState());
    EXPECT_EQ(subject->getTitle(), "検索結果 - 5個のファイルが検索されました");
    EXPECT_EQ(subject->getTargetViewNodeID(), 10u);
}

// Command::CheckItem through the command table: the flag set and cleared, each change offered to the windows;
// without the state, an unknown object or one without inspection information: false, nothing told.
TEST_F(FileListFilter, InspectedMarkCommand) {
    std::vector<tarrow_test::Seen> seen;
    tarrow_test::RecordingSubject everyone(product, "all", &seen);
    tarrowChanges->appendSubject(&everyone);
    IRoroz* marked = make(kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO, "M.PDF");
    IRoroz* folderObject = make(kFolder, ROLE_FOLDER, "DATA");
    auto run = [&](IRoroz* object, const bool* state) {
        auto* p = new CommandParameter(COMMAND_TYPE{product, Command::CheckItem, 0});
        if (state != nullptr) p->setParameter("Generalbool", new TParameter<bool>(*state));
        p->setParameter("RorozObjectID", new TParameter<unsigned int>(object ? object->getID() : 4000));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::CheckItem));
        EXPECT_NE(dynamic_cast<VirtualCommand<CheckItemReceiver>*>(command.get()), nullptr);
        command->setParameter(p);
        return tarrowFactory->inProcessCommand(command.get());
    };
    auto& info = dynamic_cast<RorozInspectionInfo&>(marked->getRole(ROLE_INSPECTIONINFO));
    const bool on = true, off = false;
    EXPECT_TRUE(run(marked, &on));
    EXPECT_TRUE(info.isInspectionFlag());
    EXPECT_TRUE(run(marked, &off));
    EXPECT_FALSE(info.isInspectionFlag());
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(run(marked, nullptr));
    EXPECT_FALSE(run(nullptr, &on));
    EXPECT_FALSE(run(folderObject, &on));
    EXPECT_EQ(seen.size(), 2u);
    tarrowChanges->removeSubject(&everyone);
}

}  // namespace
