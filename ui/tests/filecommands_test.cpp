// The file commands of the ordering-documents tree: registering a file under a folder (its kind
// from the structure master, its place before the sub-folders, a cancel-drawing copy of an
// object), moving an object among its siblings and removing one. No file on disk changes.
#include "support/ScriptedBoxes.h"
#include "support/XmlEditing.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/Edition.h>
#include <tarrow/FileRegisterReciver.h>

#include <fennix/FennixException.h>
#include <fennix/ICommand.h>
#include <fennix/MacroMement.h>

#include <garnox/RorozRealFile.h>
#include <moldo/RoleAccess.h>
#include <garnox/TreeNode.h>

#include <tholm/DmHierarchyManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>

#include <win32/modal.h>

#include <deque>

using namespace tarrow_test;

namespace {

// Fixture for the three file commands. The tests start from a folder ROOT holding a folder SPEC,
// and drive register, move and remove as parameter bags run through execute(). Results are read
// back in three ways: the order of the tree, the objects found by id, and the announcements
// collected in seen.
class FileCommands : public XmlEditingFixture {
protected:
    // The order matters: the hierarchy manager has to exist before the first folderUnder, which
    // hangs its folder in it, and the structure master is loaded from a written STRUCT.XML before
    // the rules hand it out.
    void SetUp() override {
        XmlEditingFixture::SetUp();
        hierarchy = new DmHierarchyManager(MANAGER_TYPE{product, MANAGER_DM_HIERARCHY});
        add(MANAGER_DM_HIERARCHY, hierarchy);
        files = rz::test::makeTempDir("speclist");
        auto* structure = new IMaster(MASTER_TYPE{product, MASTER_STRUCT});
        rz::test::writeFile(rz::join(files, "STRUCT.XML"), orderStructXml());
        ASSERT_TRUE(structure->load(rz::join(files, "STRUCT.XML"), true));
        rules->rule.masters[MASTER_STRUCT] = structure;
        root = folderUnder(nullptr, "ROOT");
        spec = folderUnder(root, "SPEC");
        // The script records the message texts in boxes, so a test can check what the user was
        // told without a window waiting for a click.
        rz::setMessageBoxScript(answeringInTurn(boxes, answers));
        // The listener writes into seen and is attached last, after the two folders stand, so the
        // set-up is over before anything is recorded.
        listener = std::make_unique<RecordingSubject>(product, "listener", &seen);
        tarrowChanges->appendSubject(listener.get());
    }
    // Undoes SetUp from the back. The subject is handed over as a bare pointer and the box script
    // works on members of this fixture, so both are detached before those members are destroyed;
    // the hierarchy manager goes before the base fixture's own tear-down.
    void TearDown() override {
        tarrowChanges->removeSubject(listener.get());
        rz::setMessageBoxScript(nullptr);
        drop(MANAGER_DM_HIERARCHY);
        XmlEditingFixture::TearDown();
    }

    // Builds a folder straight through the managers, not through a command, and appends it as the
    // last child. A null parent gives a null tree node, which is how ROOT is made.
    IRoroz* folderUnder(IRoroz* parent, const std::string& name) {
        IRoroz* folder = dmObjects->create(ROROZ_TYPE{product, 2000, ROLE_FOLDER}, 0);
        folder->setName(name);
        hierarchy->appendChild(folder, parent != nullptr ? parent->getTreeMainRef() : nullptr);
        return folder;
    }
    // A file on disk of the name, in the folder of the test.
    std::string file(const std::string& name) {
        // The file's content is its own name, so a later read can tell whether the file was
        // touched.
        const std::string path = rz::join(files, name);
        rz::test::writeFile(path, name);
        return path;
    }
    // Registers the path under the parent; the new object's id, 0 when the command answered false.
    unsigned int registerFile(IRoroz* parent, const std::string& path, unsigned int original = 0,
                              bool* answer = nullptr) {
        // The bag carries input and output: the command puts the new object's id into it as
        // RorozObjectID. It is therefore read after execute() and while the command still lives.
        auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::FileRegister, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(parent));
        bag->setParameter("Path", new TParameter<std::string>(path));
        // An original of 0 leaves the parameter out, which makes a plain registration. Another id
        // asks for a cancel-drawing copy of that object, even when no such object exists.
        if (original != 0) bag->setParameter("GeneralUint", new TParameter<unsigned int>(original));
        std::unique_ptr<ICommand> command(createCommandWithParameter(Command::FileRegister, bag));
        const bool done = command->execute();
        if (answer != nullptr) *answer = done;
        if (!done || !bag->isExistParameter("RorozObjectID")) return 0;
        return getTParameter<unsigned int>(bag, "RorozObjectID")->getValue();
    }
    bool move(IRoroz* object, unsigned int before = 0) {
        auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::FileMove, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
        // Here RorozObjectID is an input: the sibling to stand before. With 0 it is left out and
        // the command picks the place itself, behind the files and before the sub-folders.
        if (before != 0) bag->setParameter("RorozObjectID", new TParameter<unsigned int>(before));
        std::unique_ptr<ICommand> command(createCommandWithParameter(Command::FileMove, bag));
        return command->execute();
    }
    bool remove(IRoroz* object) {
        auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::FileRemove, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(object));
        std::unique_ptr<ICommand> command(createCommandWithParameter(Command::FileRemove, bag));
        return command->execute();
    }
    // The children of the folder by name: a file by its file name, a folder in brackets.
    std::vector<std::string> children(IRoroz* folder) {
        std::vector<std::string> out;
        // Follows the sibling links, so the result has the order of the tree, and sub-folders are
        // named but not entered. A child that is no folder is taken to have the real-file role.
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child != nullptr;
             child = child->getNextSibling()) {
            IRoroz* object = child->getReference();
            if (object->hasRole(ROLE_FOLDER)) {
                out.push_back("[" + object->getName() + "]");
            } else {
                out.push_back(rz::fileName(getRole<RorozRealFile>(object, ROLE_REALFILE)->getPath()));
            }
        }
        return out;
    }
    // Gives null for an id the manager no longer holds; the removal test relies on that.
    IRoroz* object(unsigned int id) { return dmObjects->getIRoroz(id); }
    // Counts the recorded entries whose code is the given command id. The count runs over the
    // whole test, so later checks compare with a total or with a value taken before.
    int announced(unsigned int id) const {
        int count = 0;
        for (const Seen& entry : seen) count += entry.code == id ? 1 : 0;
        return count;
    }

    DmHierarchyManager* hierarchy = nullptr;
    std::string files;
    IRoroz* root = nullptr;
    IRoroz* spec = nullptr;
    std::vector<std::string> boxes;
    std::deque<int> answers;
    // Filled by the listener, in the order the announcements arrive.
    std::vector<Seen> seen;
    std::unique_ptr<RecordingSubject> listener;
};

TEST_F(FileCommands, RegisteredFilesStandBeforeTheSubFoldersInOrder) {
    const unsigned int first = registerFile(spec, file("SPEC01.pdf"));
    ASSERT_NE(first, 0u);
    // the first file kind after the folder's: the schema kind is passed over
    EXPECT_EQ(object(first)->getType().rorozID, 2005u);
    EXPECT_TRUE(object(first)->hasRole(ROLE_XMLDATA));
    // The sub-folder is added between the registrations: SPEC02 and SPEC03 now have to be inserted
    // before it, where simply appending them would put them behind [SUB].
    folderUnder(spec, "SUB");
    ASSERT_NE(registerFile(spec, file("SPEC02.doc")), 0u);
    ASSERT_NE(registerFile(spec, file("SPEC03.txt")), 0u);
    // The registered paths come back in capitals although the files were written with small
    // extensions, so expected names are spelled in capitals.
    EXPECT_EQ(children(spec), (std::vector<std::string>{"SPEC01.PDF", "SPEC02.DOC", "SPEC03.TXT", "[SUB]"}));
    EXPECT_EQ(announced(Command::FileRegister), 3);

    // the same path in another case: refused, named by its file name
    bool answer = true;
    // Only the file name differs in case, the folder part stays as it is. The message repeats the
    // spelling of the caller, not the registered one.
    std::string upper = rz::join(files, "spec02.DOC");
    EXPECT_EQ(registerFile(spec, upper, 0, &answer), 0u);
    EXPECT_FALSE(answer);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "spec02.DOCは既に登録されています。\n同じ名称のファイルは登録できません。");
    EXPECT_EQ(children(spec).size(), 4u);
    EXPECT_EQ(announced(Command::FileRegister), 3);
    // under another folder the same path is a new file
    EXPECT_NE(registerFile(root, rz::join(files, "SPEC02.doc")), 0u);
}

TEST_F(FileCommands, ARefusingHookTakesTheNewObjectOutAgain) {
    const std::string path = file("SPEC01.pdf");
    // The accepting hook comes last on purpose. All three cases use one path under one folder, so
    // an object left behind by a refusal would make the third registration fail as a duplicate.
    struct Case {
        ChoiceRule::Hook hook;
        bool answer;
        size_t children;
    } cases[] = {
        {ChoiceRule::RefusingHook, false, 0}, {ChoiceRule::NoHook, false, 0}, {ChoiceRule::EngineHook, true, 1}};
    for (const Case& c : cases) {
        rules->rule.hook = c.hook;
        // Starts as the opposite of what is expected, so an answer that was never written would
        // show.
        bool answer = !c.answer;
        const unsigned int before = static_cast<unsigned int>(seen.size());
        registerFile(spec, path, 0, &answer);
        EXPECT_EQ(answer, c.answer) << c.hook;
        EXPECT_EQ(children(spec).size(), c.children) << c.hook;
        // A refused registration announces nothing, an accepted one announces once.
        EXPECT_EQ(seen.size() - before, c.answer ? 1u : 0u) << c.hook;
    }
    EXPECT_EQ(rz::test::readFile(path), "SPEC01.pdf") << "the file on disk stays";
}

// Same outcome as the EngineHook case above, reached with the InterfaceHook: an id, one child and
// one announcement.
TEST_F(FileCommands, AHookBuiltOnTheInterfaceAloneRegistersAsTheEnginesDoes) {
    rules->rule.hook = ChoiceRule::InterfaceHook;
    bool answer = false;
    const size_t before = seen.size();
    EXPECT_NE(registerFile(spec, file("SPEC01.pdf"), 0, &answer), 0u);
    EXPECT_TRUE(answer);
    EXPECT_EQ(children(spec).size(), 1u);
    EXPECT_EQ(seen.size() - before, 1u);
}

TEST_F(FileCommands, ACancelDrawingFileCopiesTheXmlAndPointsAtTheOriginal) {
    const unsigned int original = registerFile(spec, file("D001.P21"));
    ASSERT_NE(original, 0u);
    auto& originalData = dynamic_cast<DmRorozXmlData&>(object(original)->getRole(ROLE_XMLDATA));
    // The value is set before the copy is registered, so finding it in the new object shows that
    // the data was taken over from the original.
    ASSERT_TRUE(originalData.setData("工事名称", std::string("元の図面")));
    const unsigned int cancel = registerFile(spec, file("D001_OLD.P21"), original);
    ASSERT_NE(cancel, 0u);
    IRoroz* copy = object(cancel);
    auto& copyData = dynamic_cast<DmRorozXmlData&>(copy->getRole(ROLE_XMLDATA));
    EXPECT_EQ(copyData.getData("工事名称"), "元の図面");
    ASSERT_TRUE(copy->hasRole(ROLE_DM_CANCELDRAWINGFILE));
    EXPECT_EQ(dynamic_cast<DmRorozCancelDrawingFile&>(copy->getRole(ROLE_DM_CANCELDRAWINGFILE)).getMotoRoroz(),
              object(original));
    // one document each: an edit of the copy leaves the original as it was
    ASSERT_TRUE(copyData.setData("工事名称", std::string("取消図面")));
    EXPECT_EQ(originalData.getData("工事名称"), "元の図面");
    // Equal values alone would not prove separate documents, so the pointers are compared as well.
    EXPECT_NE(copyData.getXmlDataDocument(), originalData.getXmlDataDocument());

    // an original that is not there: nothing is left behind
    bool answer = true;
    // The file itself exists and its name is new, which leaves the unknown original id as the
    // reason for the refusal.
    EXPECT_EQ(registerFile(spec, file("D002.P21"), 999999, &answer), 0u);
    EXPECT_FALSE(answer);
    EXPECT_EQ(children(spec), (std::vector<std::string>{"D001.P21", "D001_OLD.P21"}));
}

TEST_F(FileCommands, ExtensionsOfDrawings) {
    MacroMement mement;
    CommandParameter bag(COMMAND_TYPE{product, Command::FileRegister, 0});
    // The receiver is asked about extensions and never executed, so the bag needs no parent or
    // path. It is declared after the two objects it is given pointers to, and so is destroyed
    // before them.
    FileRegisterReciver receiver(&mement, &bag);
    // the client edition registers no zipped drawing
    const bool zipped = !tarrow::kClientEdition;
    // The whole last extension decides, whatever its case: b.P21.txt counts as txt, BFOXX does not
    // pass for BFOX, and a name without a dot is no drawing.
    const struct {
        const char* path;
        bool drawing;
    } cases[] = {
        {"/a/b.P21", true},     {"/a/b.Dxf", true},      {"/a/b.JWW", true},        {"/a/b.dwg", true},
        {"/a/b.sfc", true},     {"/a/b.JWC", true},      {"/a/b.BFO", true},        {"/a/b.p2z", zipped},
        {"/a/b.SFZ", zipped},   {"/a/b.bfox", zipped},   {"/a/b.pdf", false},       {"/a/b", false},
        {"/a/b.P21.txt", false}, {"/a/b.BFOXX", false},
    };
    for (const auto& c : cases) EXPECT_EQ(receiver.checkExt(c.path), c.drawing) << c.path;
}

TEST_F(FileCommands, MovesAmongSiblings) {
    std::vector<unsigned int> ids;
    for (const char* name : {"A.PDF", "B.PDF", "C.PDF"}) ids.push_back(registerFile(spec, file(name)));
    IRoroz* sub = folderUnder(spec, "SUB");
    const unsigned int kNone = 0, kNothing = 999999;
    // The cases build on each other: each starts from the order the previous one left. From A, B,
    // C, [SUB] the first move gives B, C, A, [SUB]; the third then takes C before B and gives C,
    // B, A, [SUB]. Reordering the rows changes the expected lists.
    struct Case {
        const char* name;
        unsigned int moved;  // the id of the object moved
        unsigned int target;  // the id it goes before
        std::vector<std::string> order;
    } cases[] = {
        {"behind the files, before the folder", ids[0], kNone, {"B.PDF", "C.PDF", "A.PDF", "[SUB]"}},
        {"before itself: unchanged", ids[0], ids[0], {"B.PDF", "C.PDF", "A.PDF", "[SUB]"}},
        {"before another", ids[2], ids[1], {"C.PDF", "B.PDF", "A.PDF", "[SUB]"}},
        {"an id of nothing: the last child", ids[1], kNothing, {"C.PDF", "A.PDF", "[SUB]", "B.PDF"}},
        {"before the folder", ids[1], sub->getID(), {"C.PDF", "A.PDF", "B.PDF", "[SUB]"}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(move(object(c.moved), c.target)) << c.name;
        EXPECT_EQ(children(spec), c.order) << c.name;
    }
    // Five moves, five announcements: the move before itself counts too, although the order stayed
    // the same.
    EXPECT_EQ(announced(Command::FileMove), 5);
    // a folder cannot go below itself
    IRoroz* inner = folderUnder(sub, "INNER");
    const int before = announced(Command::FileMove);
    // INNER lies inside SUB, so standing before it would make SUB its own descendant. The move
    // answers false, and tree and announcements stay as they were.
    EXPECT_FALSE(move(sub, inner->getID()));
    EXPECT_EQ(children(spec), (std::vector<std::string>{"C.PDF", "A.PDF", "B.PDF", "[SUB]"}));
    EXPECT_EQ(children(sub), (std::vector<std::string>{"[INNER]"}));
    EXPECT_EQ(announced(Command::FileMove), before);
    // and a move under another parent takes the object there
    EXPECT_TRUE(move(object(ids[0]), inner->getID()));
    EXPECT_EQ(children(sub), (std::vector<std::string>{"A.PDF", "[INNER]"}));
}

TEST_F(FileCommands, RemovalTakesTheSubtreeOutOfTreeAndManager) {
    const unsigned int a = registerFile(spec, file("A.pdf"));
    IRoroz* sub = folderUnder(spec, "SUB");
    const unsigned int inside = registerFile(sub, file("B.pdf"));
    // The id is taken while the folder still exists, because the pointer must not be used once the
    // folder has been removed.
    const unsigned int subID = sub->getID();
    EXPECT_TRUE(remove(object(a)));
    EXPECT_EQ(object(a), nullptr);
    EXPECT_EQ(children(spec), (std::vector<std::string>{"[SUB]"}));
    EXPECT_TRUE(remove(sub));
    EXPECT_TRUE(children(spec).empty());
    EXPECT_EQ(object(subID), nullptr);
    EXPECT_EQ(object(inside), nullptr) << "nothing stays in the manager without a place in the tree";
    // Removing SUB took the file inside it along but was announced once, which with the first
    // removal makes two.
    EXPECT_EQ(announced(Command::FileRemove), 2);
    EXPECT_TRUE(rz::test::fileExists(rz::join(files, "A.pdf")));
    EXPECT_TRUE(rz::test::fileExists(rz::join(files, "B.pdf")));

    // an object outside the tree, or none: false, nothing announced
    IRoroz* loose = dmObjects->create(ROROZ_TYPE{product, 2005, ROLE_REALFILE}, 0);
    EXPECT_FALSE(remove(loose));
    EXPECT_FALSE(remove(nullptr));
    EXPECT_EQ(announced(Command::FileRemove), 2);
    // The refused removal leaves the object in the manager, found under its id as before.
    EXPECT_EQ(object(loose->getID()), loose);
}

}  // namespace
