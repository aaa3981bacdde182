// The intermediate work file: written from the Dm work area and tree, read back into them through
// each item's rule (the test pack MoldoTnxPack, control "TNX_T.XML": kinds 1000, a root folder, and
// 1001, the management file whose schema gives the read guideline), and refused before anything
// is touched when its version, items, folders or guideline record cannot be taken.
#include "support/DmCheckerFixture.h"

#include <moldo/DmHelperFileOperator.h>
#include <moldo/DmTnxReader.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RulesFactoryImpl.h>

#include <axiomet/AbstractIRule.h>
#include <brume/BrumeException.h>
#include <brume/IRuleOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/NodeIterator.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/TreeNode.h>
#include <quenta/Xcs270XmlNode.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmSchemaMasterManager.h>
#include <tholm/DmWorkAreaManager.h>
#include <tholm/FilePathOperator.h>
#include <garnox/RorozRealFile.h>
#include <garnox/NodeIterator.h>
#include <win32/path.h>

#include <win32/fileapi.h>
#include <win32/module.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

using namespace moldo_test;

namespace {

const char* const kTnxControl = "TNX_T.XML";
// Names the work folder below _ROROZ_DM. The refusal test gives a folder under OTHER the same last
// name, so that case differs from an accepted work path by its parent alone.
const char* const kStamp = "20240401093000";

// Every Dm record reads INDEX_T.XML's schema.
class IndexSchemaManager : public DmSchemaMasterManager {
public:
    // The rule is borrowed: the manager keeps the pointer and does not delete it, so the rule must
    // outlive the manager.
    IndexSchemaManager(MANAGER_TYPE type, IRule* rule) : DmSchemaMasterManager(type), m_rule(rule) {}
    // The id asked for is ignored, and master 101 of the rule is returned whatever the caller
    // wants. The rule must derive from AbstractIRule, because the inner cast is used without a
    // null check; a master of another type comes back as null.
    SchemaMaster* getMaster(unsigned int) override {
        return dynamic_cast<SchemaMaster*>(dynamic_cast<AbstractIRule*>(m_rule)->getMaster(101));
    }
    SchemaMaster* getMaster(const std::string&) override { return getMaster(0u); }

private:
    IRule* m_rule;
};

// These values are repeated in specInfoElement, so change both together. The control name
// INDEX_D.XML and rule id 1 differ on purpose from what the items carry (TNX_T.XML). A read that
// mixed up the stored guideline with the one derived from the tree would therefore show.
SPEC_INFO savedGuideline() {
    SPEC_INFO info;
    info.fileName = "INDEX_D.XML";
    info.dtdFileName = "INDE_D04.DTD";
    info.dtdVersion = "04";
    info.folderName = "";
    info.specClass = kSpecClass;
    info.specKey = "MINI-T01";
    info.controlName = "INDEX_D.XML";
    info.ruleID = "1";
    info.baseName = "発注図書";
    return info;
}

class DmHelperFileTest : public DmCheckerFixture {
protected:
    void SetUp() override {
        DmCheckerFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone. Without this
        // check the lines below would run on folders, rules and managers that were not set up.
        if (HasFatalFailure()) return;
        // The pack's guideline entry (rule id 0: every item's kind selects it) and its structure.
        const std::string specPath = rz::join(masterFolder, "SPEC/SPECDEF_MINI.XML");
        std::string spec = rz::test::readFile(specPath);
        const std::string entry =
            "<spec><key>MINI-T01</key><control_name>TNX_T.XML</control_name>"
            "<rule_dll rule_id=\"0\">MoldoTnxPack.dll</rule_dll>"
            "<path id=\"101\" rule_id=\"0\">MINI\\SCHEMA_T.XML</path>"
            "<path id=\"102\" rule_id=\"0\">MINI\\TNX\\STRUCT_X.XML</path></spec>";
        // The entry goes in just before the closing tag. If the tag were missing, find would give
        // npos and insert would throw std::out_of_range, so a changed master file stops the test
        // here instead of leaving the pack unregistered.
        spec.insert(spec.find("</specs>"), entry);
        rz::test::writeFile(specPath, spec);
        ASSERT_TRUE(rz::createFolderTree(rz::join(masterFolder, "MINI/TNX")));
        // The parent links drive several tests. 1001 and 1003 belong below 1000, and 1002 below
        // 1001, so a file entry that puts kind 1002 below 1000 is refused. Kinds 1005, 1006 and
        // 4242 are absent here, and tests use them as kinds that cannot be restored.
        rz::test::writeFile(
            rz::join(masterFolder, "MINI/TNX/STRUCT_X.XML"),
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><StructMaster>"
            "<example><roroz_object><rorozID/><typename/><roletype/><createtype/><parentID/><regulation/>"
            "<schemaSectionID/></roroz_object></example>"
            "<roroz_object><rorozID>1000</rorozID><typename>発注図書</typename><roletype>640</roletype>"
            "<createtype>1</createtype><parentID>0</parentID><regulation/><schemaSectionID>0</schemaSectionID></roroz_object>"
            "<roroz_object><rorozID>1001</rorozID><typename>INDEX_D.XML</typename><roletype>37</roletype>"
            "<createtype>1</createtype><parentID>1000</parentID><regulation>TNX_T.XML</regulation>"
            "<schemaSectionID>1</schemaSectionID></roroz_object>"
            "<roroz_object><rorozID>1002</rorozID><typename>記録</typename><roletype>32</roletype>"
            "<createtype>0</createtype><parentID>1001</parentID><regulation/><schemaSectionID>2</schemaSectionID></roroz_object>"
            "<roroz_object><rorozID>1003</rorozID><typename>登録ファイル</typename><roletype>1</roletype>"
            "<createtype>0</createtype><parentID>1000</parentID><regulation/><schemaSectionID>0</schemaSectionID></roroz_object>"
            "</StructMaster>");
        add(new IndexSchemaManager(MANAGER_TYPE{product, MANAGER_DM_SCHEMA_MASTER}, indexRule));

        root = rz::join(work, "MEDIAINFO");
        // Gives MEDIAINFO/_ROROZ_DM/20240401093000 below the test's work directory. A read accepts
        // a work path in _ROROZ_DM under the media root, so this folder and the root path set on
        // the media manager below have to agree.
        workFolder = rz::join(root, std::string("_ROROZ_DM/") + kStamp);
        ASSERT_TRUE(rz::createFolderTree(rz::join(workFolder, "WORK")));
        auto* media = add(new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO}));
        media->setMediaInfoRootPath(root);

        // Messages of the read land in imageRead, and the tests count them exactly. A test that
        // reads several files has to clear the list before each read, or earlier messages would be
        // counted again.
        dmLogging->removeCategory(DmLoggingManager::IMAGEREAD_LOG);
        dmLogging->setAppender(DmLoggingManager::IMAGEREAD_LOG, new CaptureAppender(imageRead, false));
        path = rz::join(work, "作業中.TNX");
    }

    // The pack's rule as the ordering documents load it for an item of the kind.
    IRule* tnxRule(unsigned int kind) {
        // Four fields are enough to find the rule. The kind travels as the rule id, so 1000
        // becomes "1000" and is matched by the pack's entry with rule id 0.
        SPEC_INFO info;
        info.specClass = kSpecClass;
        info.specKey = "MINI-T01";
        info.controlName = kTnxControl;
        info.ruleID = std::to_string(kind);
        return rules->loadRuleDm(kSpecClass, &info);
    }

    // The Dm tree as the pack's reader builds it: 1000, then 1001 and a record below it.
    void buildTree() {
        // One reader, loaded for kind 1000, makes all three objects. The kinds run from parent to
        // child, since 1001 hangs below 1000 and 1002 below 1001. The result has no top object of
        // kind 0, unlike a tree that was read from a file: the walk gives 1000, 1001, 1002 here
        // and 0, 1000, 1001 there.
        IRule* rule = tnxRule(1000);
        ASSERT_NE(rule, nullptr);
        // The caller owns the operator that getOperator returns, so it is held in a unique_ptr;
        // the cast pointer below merely borrows it.
        std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_DM_IMAGE_READER));
        auto* reader = dynamic_cast<DmTnxReader*>(role.get());
        ASSERT_NE(reader, nullptr);
        Xcs270XmlNode none;
        for (unsigned int kind : {1000u, 1001u, 1002u}) ASSERT_TRUE(reader->actionTNX(none, kind)) << kind;
    }

    void setWorkProperties(const std::string& mediaMax) {
        // Two values do not survive a round trip as they are set here. TempPathDisk2 is not
        // written to the file and reads back empty, and an empty mediaMax reads back as "1".
        Properties& p = dmProperties();
        p.setProperty("WorkPath", MasterItem(workFolder));
        p.setProperty("ImagePath", MasterItem(image));
        p.setProperty("TempPathDisk1", MasterItem(rz::join(workFolder, "DISK01")));
        p.setProperty("TempPathDisk2", MasterItem(rz::join(workFolder, "DISK02")));
        p.setProperty("DmSpecClass", MasterItem(kSpecClass));
        p.setProperty("DmSpecKey", MasterItem("MINI-T01"));
        p.setProperty("DmCtrlName", MasterItem("INDEX_D.XML"));
        p.setProperty("MediaMaxNum", MasterItem(mediaMax));
    }

    // Empties the Dm side as a fresh start of the wizard does.
    void forgetWork() {
        // The tree goes before the objects, because its nodes refer to them. The work area then
        // starts from a new, empty property set with TNX mode off, so whatever a later read leaves
        // there came from the file.
        dmHierarchy->reInitialize();
        dmObjects->reInitialize();
        dmWorkArea->initWorkArea(new Properties);
        dmWorkArea->setTNXMode(false);
    }

    // Kinds of the Dm tree in walk order.
    std::vector<unsigned int> treeKinds() {
        // An empty result means there is no tree, which is how the tests recognise work that was
        // dropped. Nodes without an object are skipped, so the list can be shorter than the number
        // of nodes.
        std::vector<unsigned int> kinds;
        TreeNode* top = dmHierarchy->getRoot();
        if (top == nullptr) return kinds;
        NodeIterator walk(top, true, nullptr);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            if (node->getReference() != nullptr) kinds.push_back(node->getReference()->getType().rorozID);
        }
        return kinds;
    }

    // A work file: the root's attributes, then its content.
    std::string tnx(const std::string& rootAttributes, const std::string& content) {
        return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><dennodata " + rootAttributes + ">" + content +
               "</dennodata>";
    }
    // The version attribute has to stay first and exactly 13 characters long, because the version
    // cases cut it off by position. The product number is not this product's, and temppathdisk2 is
    // left out just as a saved file leaves it out.
    std::string goodAttributes(const std::string& work, const std::string& temp) {
        return "version=\"1.0\" productID=\"9999\" workpath=\"" + work + "\" imagepath=\"" + image +
               "\" temppathdisk1=\"" + temp + "\" dmspecclass=\"" + kSpecClass +
               "\" dmspeckey=\"MINI-T01\" dmctrlname=\"INDEX_D.XML\" mediamax=\"3\"";
    }
    std::string specInfoElement() {
        // Has to describe the same guideline as savedGuideline, attribute by attribute. A read
        // refuses a file that lacks this element.
        return std::string("<specinfo filename=\"INDEX_D.XML\" dtdfile=\"INDE_D04.DTD\" version=\"04\" foldername=\"\" "
                           "class=\"") + kSpecClass + "\" key=\"MINI-T01\" ctrlname=\"INDEX_D.XML\" ruleid=\"1\" basename=\"発注図書\"/>";
    }
    // The key chooses the rule that loads the item, so a key with no guideline makes the load
    // fail. The fragment becomes the item's child content, which the item's reader receives.
    std::string item(unsigned int kind, const std::string& key = "MINI-T01", const std::string& fragment = "") {
        return "<dennoitem dennoid=\"" + std::to_string(kind) + "\" ctrlname=\"TNX_T.XML\" key=\"" + key + "\">" +
               fragment + "</dennoitem>";
    }

    // The folder of kind 1000 that buildTree made.
    TreeNode* fileFolder() {
        // Follows first children downwards. In a tree from buildTree the root itself is the match;
        // in a tree that was read, the search takes one step down from the top of kind 0. The
        // result is null when no 1000 lies on that line, so callers assert it.
        TreeNode* folder = dmHierarchy->getRoot();
        while (folder != nullptr &&
               (folder->getReference() == nullptr || folder->getReference()->getType().rorozID != 1000))
            folder = folder->getFirstChild();
        return folder;
    }
    // A file registered below the folder as the file command registers one; null when it could not be.
    IRoroz* registerFile(TreeNode* folder, const std::string& file) {
        dmObjects->setMasterData(MasterData());
        IRoroz* object = dmObjects->create(ROROZ_TYPE{product, 1003, ROLE_REALFILE}, 0);
        // The file need not exist on disk: one test registers a drawing that is not written
        // anywhere and still expects an object. The object's name is then taken from the last part
        // of the path, as the register would show it.
        if (object == nullptr || !FilePathOperator().setPath(object, file)) return nullptr;
        object->setName(rz::fileName(file));
        return dmHierarchy->appendChild(object, folder) != nullptr ? object : nullptr;
    }
    // The intermediate file written from the work, which is then forgotten.
    void saveAndForget(const std::function<void()>& between = {}) {
        // The writer is destroyed before the callback runs, so the callback sees a finished file
        // while the work is still in memory. An empty callback is skipped. A failed save returns
        // from this helper alone, before the work is forgotten.
        SPEC_INFO saved = savedGuideline();
        SPEC_INFO unused;
        {
            DmHelperFileOperator writer(&saved, &unused);
            ASSERT_TRUE(writer.createHelperFile(path));
        }
        if (between) between();
        forgetWork();
    }

    std::string root;
    std::string workFolder;
    std::string path;
    std::vector<CapturedEvent> imageRead;
};

// The reader calls the test pack saw since the last question.
std::string readerCalls() {
    typedef const char* (*Calls)();
    // GetModuleHandle finds the pack without loading it. If no rule has brought it in yet, the
    // handle is null and the answer is "no pack", which fails a comparison with a readable text
    // instead of a crash.
    HMODULE module = GetModuleHandle("MoldoTnxPack.dll");
    auto calls = module ? reinterpret_cast<Calls>(reinterpret_cast<void*>(GetProcAddress(module, "tnxCalls"))) : nullptr;
    return calls ? calls() : "no pack";
}

// Takes the names from the first occurrence of the element, which must have a space after its name
// and no ">" inside a value. The names are sorted, so tests compare sets of attributes and do not
// depend on the order in which they were written.
std::vector<std::string> attributeNames(const std::string& text, const std::string& element) {
    std::vector<std::string> names;
    const size_t open = text.find("<" + element + " ");
    const size_t close = text.find(">", open);
    // Skips "<", the element name and the space. For <a b="1" c="2"/> this leaves b="1" c="2"/ to
    // search.
    std::string attributes = text.substr(open + element.size() + 2, close - open - element.size() - 2);
    size_t at = 0;
    for (size_t eq; (eq = attributes.find("=\"", at)) != std::string::npos;) {
        // The name starts after the nearest space before the equals sign, or at the search
        // position when there is none behind it. In b="1" c="2"/ the first name has no space
        // before it and starts at 0; the search then resumes at 5, past the closing quote, and the
        // space there puts the second name at 6. Jumping past each closing quote keeps spaces and
        // equals signs inside values out of the search.
        size_t start = attributes.rfind(' ', eq);
        start = start == std::string::npos || start < at ? at : start + 1;
        names.push_back(attributes.substr(start, eq - start));
        at = attributes.find('"', eq + 2) + 1;
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST_F(DmHelperFileTest, AWrittenFileReadsBackIntoTheWorkAreaAndTree) {
    buildTree();
    setWorkProperties("");
    SPEC_INFO saved = savedGuideline();
    SPEC_INFO unused;
    {
        DmHelperFileOperator writer(&saved, &unused);
        ASSERT_TRUE(writer.createHelperFile(path));
    }
    // A successful save remembers its path as the current intermediate file.
    EXPECT_EQ(MoldoUtils::getDmCommonData("helperfilepath"), path);

    // The file: the settings, the guideline record, one empty item per management file or
    // root folder (the record 1002 is neither). The wrapper writes attributes in its own order.
    const std::string text = rz::test::readFile(path);
    // The list is complete, so an attribute added to the file or dropped from it fails here. It
    // has temppathdisk1 but no entry for the second disk.
    EXPECT_EQ(attributeNames(text, "dennodata"),
              (std::vector<std::string>{"dmctrlname", "dmspecclass", "dmspeckey", "imagepath", "mediamax",
                                        "productID", "temppathdisk1", "version", "workpath"}));
    EXPECT_NE(text.find("productID=\"" + std::to_string(product) + "\""), std::string::npos);
    EXPECT_EQ(attributeNames(text, "specinfo"),
              (std::vector<std::string>{"basename", "class", "ctrlname", "dtdfile", "filename", "foldername", "key",
                                        "ruleid", "version"}));
    EXPECT_NE(text.find("<dennoitem ctrlname=\"TNX_T.XML\" dennoid=\"1000\" key=\"MINI-T01\"/>"), std::string::npos);
    EXPECT_NE(text.find("<dennoitem ctrlname=\"TNX_T.XML\" dennoid=\"1001\" key=\"MINI-T01\"/>"), std::string::npos);
    EXPECT_EQ(text.find("dennoid=\"1002\""), std::string::npos);
    EXPECT_EQ(text.find("DISK02"), std::string::npos);

    forgetWork();
    // The save has already stored this path. Clearing it makes the last check of this test prove
    // that the read stores it again.
    MoldoUtils::setStockFilePath("helperfilepath", "");
    // The first record receives the specinfo element as it was saved. The second receives the
    // guideline worked out from the restored management file, which is why the two end up with
    // different control names.
    SPEC_INFO first;
    SPEC_INFO second;
    DmHelperFileOperator reader(&first, &second);
    ASSERT_TRUE(reader.initRead(path));
    ASSERT_TRUE(reader.readHelperFile());

    Properties& p = dmProperties();
    EXPECT_EQ(p.getProperty("WorkPath").toString(), workFolder);
    EXPECT_EQ(p.getProperty("ImagePath").toString(), image);
    EXPECT_EQ(p.getProperty("TempPathDisk1").toString(), rz::join(workFolder, "DISK01"));
    EXPECT_EQ(p.getProperty("TempPathDisk2").toString(), "");
    EXPECT_EQ(p.getProperty("DmSpecClass").toString(), kSpecClass);
    EXPECT_EQ(p.getProperty("DmSpecKey").toString(), "MINI-T01");
    EXPECT_EQ(p.getProperty("DmCtrlName").toString(), "INDEX_D.XML");
    // The saved value was empty, and the read turns that into one medium.
    EXPECT_EQ(p.getProperty("MediaMaxNum").toString(), "1");
    EXPECT_EQ(p.getProperty("DmReadCompleted").toString(), "1");
    EXPECT_TRUE(dmWorkArea->isCompleted());
    EXPECT_TRUE(dmWorkArea->getTNXMode());

    const SPEC_INFO expected = savedGuideline();
    EXPECT_EQ(first.fileName, expected.fileName);
    EXPECT_EQ(first.dtdFileName, expected.dtdFileName);
    EXPECT_EQ(first.dtdVersion, expected.dtdVersion);
    EXPECT_EQ(first.specClass, expected.specClass);
    EXPECT_EQ(first.specKey, expected.specKey);
    EXPECT_EQ(first.controlName, expected.controlName);
    EXPECT_EQ(first.ruleID, expected.ruleID);
    EXPECT_EQ(first.baseName, expected.baseName);
    // The read guideline comes from the rebuilt management file 1001 and its schema.
    auto* schema = dynamic_cast<SchemaMaster*>(indexRule->getMaster(101));
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(second.specClass, kSpecClass);
    EXPECT_EQ(second.controlName, kTnxControl);
    EXPECT_EQ(second.specKey, "MINI-T01");
    EXPECT_EQ(second.fileName, "INDEX_T.XML");
    EXPECT_EQ(second.dtdFileName, schema->getSchemaName());
    EXPECT_EQ(second.dtdVersion, schema->getVerData());
    // the items hang below the top object of the guideline class, as after a reading
    EXPECT_EQ(treeKinds(), (std::vector<unsigned int>{0, 1000, 1001}));
    EXPECT_EQ(MoldoUtils::getDmCommonData("helperfilepath"), path);
}

// The files registered below a folder (a drawing, a 特記仕様書) are saved after the items in tree
// order and come back below the folder in that order. One chosen from outside the work folder is
// copied into the work folder's ADDED by the save, and the work goes on with the copy: deleting
// the chosen file afterwards loses nothing. One in the work folder comes back even when its copy
// is gone, as the whole work folder is warned of.
TEST_F(DmHelperFileTest, RegisteredFilesComeBackBelowTheirFolderInTheirOrder) {
    buildTree();
    setWorkProperties("1");
    const std::string kept = rz::join(work, "SPEC/特記仕様書.pdf");
    const std::string gone = rz::join(work, "SPEC/数量表.xls");
    ASSERT_TRUE(rz::createFolderTree(rz::join(work, "SPEC")));
    rz::test::writeFile(kept, "仕様");
    rz::test::writeFile(gone, "数量");
    // This drawing is not written to disk. It shows that a registered file inside the work folder
    // may be missing both when saving and when reading.
    const std::string copy = rz::join(workFolder, "WORK/DISK1/D0PL001Z.P21");
    TreeNode* folder = fileFolder();
    ASSERT_NE(folder, nullptr);
    // The registration order is the order expected after the read. It mixes files from outside
    // with one inside the work folder, so grouping them by origin would fail.
    for (const std::string& file : {gone, copy, kept}) ASSERT_NE(registerFile(folder, file), nullptr) << file;
    SPEC_INFO saved = savedGuideline();
    SPEC_INFO unused;
    {
        DmHelperFileOperator writer(&saved, &unused);
        ASSERT_TRUE(writer.createHelperFile(path));
    }
    // Copies are numbered in tree order, each in its own folder. The drawing between the two
    // already lies in the work folder and takes no number, so the last file gets 0002 and not
    // 0003.
    const std::string goneCopy = rz::join(workFolder, "ADDED/0001/数量表.xls");
    const std::string keptCopy = rz::join(workFolder, "ADDED/0002/特記仕様書.pdf");
    EXPECT_EQ(rz::test::readFile(keptCopy), "仕様");
    EXPECT_EQ(rz::test::readFile(goneCopy), "数量");
    // the disk's own spelling of each file; nothing outside the work folder
    const std::string text = rz::test::readFile(path);
    EXPECT_NE(text.find("path=\"" + keptCopy + "\""), std::string::npos) << rz::toUtf8(text);
    EXPECT_EQ(text.find("path=\"" + kept + "\""), std::string::npos) << rz::toUtf8(text);
    // Removes the chosen file but not its copy. The second save and the read after it succeed only
    // if the work points at the copy by now.
    ASSERT_TRUE(std::filesystem::remove(rz::osPath(gone)));
    {
        // a second save copies nothing again: the work names the copies now
        DmHelperFileOperator writer(&saved, &unused);
        ASSERT_TRUE(writer.createHelperFile(path));
        EXPECT_FALSE(rz::pathExists(rz::join(workFolder, "ADDED/0003")));
    }

    forgetWork();
    imageRead.clear();
    SPEC_INFO first;
    SPEC_INFO second;
    DmHelperFileOperator reader(&first, &second);
    ASSERT_TRUE(reader.initRead(path));
    ASSERT_TRUE(reader.readHelperFile());
    std::vector<std::string> files;
    NodeIterator walk(dmHierarchy->getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr || object->getType().rorozID != 1003) continue;
        EXPECT_EQ(node->getParentNode()->getReference()->getType().rorozID, 1000u) << object->getName();
        auto* real = dynamic_cast<RorozRealFile*>(&object->getRole(ROLE_REALFILE));
        files.push_back(object->getName() + " " + (real != nullptr ? rz::diskSpelling(real->getPath()) : "?"));
    }
    // Paths are compared in the disk's own spelling. The two copies exist and match directly; the
    // drawing does not exist, so its expected path is put through upperPath first.
    EXPECT_EQ(files, (std::vector<std::string>{"数量表.xls " + goneCopy,
                                               "D0PL001Z.P21 " + rz::diskSpelling(rz::upperPath(copy)),
                                               "特記仕様書.pdf " + keptCopy}));
    EXPECT_TRUE(reader.getSkippedFiles().empty());
    // The streamed message is evaluated only when the expectation fails, which is when the list
    // has a first element.
    EXPECT_TRUE(imageRead.empty()) << rz::toUtf8(imageRead.front().message);
}

// An entry that names a file outside the work folder (/etc/passwd, a file beside the work folder,
// a link inside it that leads out) is left out, named and logged; nothing outside is read, and the
// rest of the work comes back.
TEST_F(DmHelperFileTest, AnEntryOutsideTheWorkFolderIsLeftOutAndNamed) {
    const std::string inWork = rz::join(workFolder, "WORK/A.P21");
    rz::test::writeFile(inWork, "drawing");
    // Lies directly in _ROROZ_DM, next to the work folder. The boundary for registered files is
    // therefore the work folder itself and not the area that holds all work folders.
    const std::string beside = rz::join(rz::parentPath(workFolder), "B.P21");
    rz::test::writeFile(beside, "beside");
    // The path through this link begins with the work folder's own path, so comparing the text of
    // the paths would accept it. The entry is rejected only when the link is followed.
    std::filesystem::create_symlink("/etc", rz::osPath(rz::join(workFolder, "WORK/ETC")));
    const std::string throughLink = rz::join(workFolder, "WORK/ETC/passwd");
    auto entry = [](const std::string& file, const std::string& name) {
        return "<dennofile dennoid=\"1003\" parentid=\"1000\" path=\"" + file + "\" name=\"" + name + "\"/>";
    };
    rz::test::writeFile(path, tnx(goodAttributes(workFolder, ""), specInfoElement() + item(1000) + item(1001) +
                                                                      entry("/etc/passwd", "") + entry(inWork, "A.P21") +
                                                                      entry(beside, "B.P21") + entry(throughLink, "X.P21")));
    SPEC_INFO first;
    SPEC_INFO second;
    DmHelperFileOperator reader(&first, &second);
    ASSERT_TRUE(reader.initRead(path));
    ASSERT_TRUE(reader.readHelperFile());
    std::vector<std::string> names;
    NodeIterator walk(dmHierarchy->getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object != nullptr && object->getType().rorozID == 1003) names.push_back(object->getName());
    }
    EXPECT_EQ(names, std::vector<std::string>{"A.P21"});
    // Skipped files are reported with the path as the file spells it, in file order. The link
    // entry keeps its path through the link and does not show the target.
    EXPECT_EQ(reader.getSkippedFiles(), (std::vector<std::string>{"/etc/passwd", beside, throughLink}));
    // One error is logged for each entry left out, although the read as a whole succeeds.
    ASSERT_EQ(imageRead.size(), 3u);
    EXPECT_EQ(imageRead[0].priority, PRIORITY_ERROR);
    EXPECT_EQ(imageRead[0].message, "中間ファイルの登録ファイルが作業フォルダの外を指しています。[path]/etc/passwd");
}

// A discarded copy of a revised drawing (saved before or after its drawing) comes back as one,
// pointing at its drawing, so the register shows it as discarded again; its drawing and any
// other file stay ordinary files.
TEST_F(DmHelperFileTest, ADiscardedCopyComesBackPointingAtItsDrawing) {
    buildTree();
    setWorkProperties("1");
    TreeNode* folder = fileFolder();
    ASSERT_NE(folder, nullptr);
    std::map<std::string, IRoroz*> made;
    ASSERT_TRUE(rz::createFolderTree(rz::join(workFolder, "WORK/DISK1")));
    // One discarded copy comes before its drawing and the other after it. The first can be tied to
    // its drawing only once the later entry has been restored, so linking while reading in a
    // single pass would lose it.
    for (const char* name : {"C0PL001Y.P21", "C0PL0010.P21", "C0PL0020.P21", "C0PL001Z.P21"}) {
        const std::string file = rz::join(workFolder, std::string("WORK/DISK1/") + name);
        rz::test::writeFile(file, name);
        made[name] = registerFile(folder, file);
        ASSERT_NE(made[name], nullptr) << name;
    }
    for (const char* copy : {"C0PL001Y.P21", "C0PL001Z.P21"}) {
        auto* role = new DmRorozCancelDrawingFile(ROROZ_TYPE{product, 1003, ROLE_DM_CANCELDRAWINGFILE});
        made[copy]->addRole(role);
        // The link is a pointer to the drawing's object. The file has to carry it in another form,
        // since the objects are made anew by the read.
        role->setMotoRoroz(made["C0PL0010.P21"]);
    }
    saveAndForget();
    SPEC_INFO first;
    SPEC_INFO second;
    DmHelperFileOperator reader(&first, &second);
    ASSERT_TRUE(reader.initRead(path));
    ASSERT_TRUE(reader.readHelperFile());
    std::vector<std::string> files;
    NodeIterator walk(dmHierarchy->getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr || object->getType().rorozID != 1003) continue;
        // getRole returns a reference and so cannot report a missing role; hasRole has to be asked
        // first. Ordinary files take the null branch and are listed by name alone.
        auto* discarded = object->hasRole(ROLE_DM_CANCELDRAWINGFILE)
                              ? dynamic_cast<DmRorozCancelDrawingFile*>(&object->getRole(ROLE_DM_CANCELDRAWINGFILE))
                              : nullptr;
        IRoroz* of = discarded != nullptr ? discarded->getMotoRoroz() : nullptr;
        files.push_back(object->getName() + (of != nullptr ? " of " + of->getName() : ""));
    }
    EXPECT_EQ(files, (std::vector<std::string>{"C0PL001Y.P21 of C0PL0010.P21", "C0PL0010.P21", "C0PL0020.P21",
                                               "C0PL001Z.P21 of C0PL0010.P21"}));
}

// A registered file that cannot be taken fails the read and leaves nothing restored.
TEST_F(DmHelperFileTest, ARegisteredFileThatCannotBeTakenEmptiesTheRestoredWork) {
    // The file is not created here. A missing file in the work folder is accepted elsewhere, so
    // the cases using this path fail because of their kind or parent.
    const std::string inWork = rz::join(workFolder, "WORK/A.P21");
    auto entry = [](const std::string& kind, const std::string& parent, const std::string& file) {
        return "<dennofile dennoid=\"" + kind + "\" parentid=\"" + parent + "\" path=\"" + file + "\" name=\"A.P21\"/>";
    };
    // Unlike an absolute path that leads outside, which is skipped, these entries fail the whole
    // read. For the empty kind the log shows "[dennoid] ", where the blank separates the next
    // label. Kind 1002 is known but belongs below 1001, so it is refused below 1000.
    const struct {
        const char* name;
        std::string entry;
        const char* logged;
    } cases[] = {
        {"relative path", entry("1003", "1000", "WORK/A.P21"), "[dennoid]1003 [path]WORK/A.P21"},
        {"a folder's name for a file", entry("1003", "1000", rz::join(workFolder, "..")), "[dennoid]1003"},
        {"kind of the irregular reading", entry("999001", "1000", inWork), "[dennoid]999001"},
        {"no kind", entry("", "1000", inWork), "[dennoid] "},
        {"folder not restored", entry("1003", "4242", inWork), "[parentid]4242"},
        {"folder that is a management file", entry("1003", "1001", inWork), "[parentid]1001"},
        {"kind of another folder", entry("1002", "1000", inWork), "[dennoid]1002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetWork();
        imageRead.clear();
        rz::test::writeFile(path, tnx(goodAttributes(workFolder, ""), specInfoElement() + item(1000) + item(1001) + c.entry));
        SPEC_INFO first;
        SPEC_INFO second;
        DmHelperFileOperator reader(&first, &second);
        ASSERT_TRUE(reader.initRead(path));
        EXPECT_FALSE(reader.readHelperFile());
        // The items 1000 and 1001 in the same file are valid, yet nothing of them may remain once
        // a file entry fails.
        EXPECT_TRUE(treeKinds().empty());
        EXPECT_FALSE(dmWorkArea->isProperties());
        ASSERT_EQ(imageRead.size(), 1u);
        EXPECT_EQ(imageRead[0].priority, PRIORITY_ERROR);
        EXPECT_NE(imageRead[0].message.find(c.logged), std::string::npos) << rz::toUtf8(imageRead[0].message);
    }
}

TEST_F(DmHelperFileTest, AnItemsFragmentReachesItsReaderAndAnyProductReadsTheFile) {
    // "mediamax" 3 and another product's number; the file is laid out as a saved one is.
    rz::test::writeFile(path, tnx(goodAttributes(workFolder, rz::join(workFolder, "DISK01")),
                                  "\r\n  " + specInfoElement() + "\r\n  " + item(1000) + "\r\n  " +
                                      item(1001, "MINI-T01", "\r\n    <管理ファイル/>\r\n  ") + "\r\n"));
    SPEC_INFO first;
    SPEC_INFO second;
    DmHelperFileOperator reader(&first, &second);
    ASSERT_TRUE(reader.initRead(path));
    ASSERT_TRUE(reader.readHelperFile());
    // A stored number is kept as it is, in contrast to an empty one, which becomes 1.
    EXPECT_EQ(dmProperties().getProperty("MediaMaxNum").toString(), "3");
    ASSERT_EQ(treeKinds(), (std::vector<unsigned int>{0, 1000, 1001}));
    NodeIterator walk(dmHierarchy->getRoot(), true, nullptr);
    std::string indexName;
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (node->getReference() != nullptr && node->getReference()->getType().rorozID == 1001)
            indexName = node->getReference()->getName();
    }
    // The object takes its name from the fragment's element, which shows that the reader received
    // the fragment and was not confused by the line breaks and blanks around it.
    EXPECT_EQ(indexName, "管理ファイル");
}

TEST_F(DmHelperFileTest, AnEmptyTreeIsSavedButNotReadAndAFailedSaveIsNotRemembered) {
    setWorkProperties("1");
    SPEC_INFO saved = savedGuideline();
    DmHelperFileOperator writer(&saved, nullptr);
    // Saving work without items succeeds and writes a file with settings and guideline only.
    // Opening that file fails, because it has no dennoitem.
    ASSERT_TRUE(writer.createHelperFile(path));
    DmHelperFileOperator reader(&saved, nullptr);
    EXPECT_FALSE(reader.initRead(path));

    // The target folder does not exist and the save does not create it. The remembered path stays
    // that of the last successful save.
    EXPECT_FALSE(writer.createHelperFile(rz::join(work, "NO/SUCH/作業中.TNX")));
    EXPECT_EQ(MoldoUtils::getDmCommonData("helperfilepath"), path);
}

TEST_F(DmHelperFileTest, AnItemOfKindZeroIsHandedToItsReaderWithoutInitialisation) {
    rz::test::writeFile(path, tnx(goodAttributes(workFolder, ""), specInfoElement() + item(0) + item(1000) + item(1001)));
    SPEC_INFO first;
    SPEC_INFO second;
    DmHelperFileOperator reader(&first, &second);
    ASSERT_TRUE(reader.initRead(path));
    // Empties the pack's call log, so that the comparison below covers this read alone.
    readerCalls();
    ASSERT_TRUE(reader.readHelperFile());
    // Initialisation precedes each item except the one of kind 0, and the items are handled in
    // file order.
    EXPECT_EQ(readerCalls(), "action 0;init;action 1000;init;action 1001;");
}

TEST_F(DmHelperFileTest, AFileOfAnotherVersionOrWithoutItemsIsRefusedOnOpening) {
    const std::string items = specInfoElement() + item(1000) + item(1001);
    const std::string attributes = goodAttributes(workFolder, "");
    struct Case {
        const char* name;
        std::string content;
        bool opens;
    };
    // The version is compared as text: 1.00 is refused although it equals 1.0 as a number. The
    // cuts rely on version="1.0" being 13 characters: from 13 on the rest begins with the blank,
    // which the replaced version needs, and from 14 on it begins with productID.
    const Case cases[] = {
        {"good", tnx(attributes, items), true},
        {"version 1.00", tnx(attributes.substr(0, 0) + "version=\"1.00\"" + attributes.substr(13), items), false},
        {"no version", tnx(attributes.substr(14), items), false},
        {"no dennoitem", tnx(attributes, specInfoElement()), false},
        {"not XML", "dennodata version=1.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rz::test::writeFile(path, c.content);
        SPEC_INFO first;
        SPEC_INFO second;
        DmHelperFileOperator reader(&first, &second);
        EXPECT_EQ(reader.initRead(path), c.opens);
    }
    DmHelperFileOperator reader(nullptr, nullptr);
    EXPECT_FALSE(reader.initRead(rz::join(work, "NONE.TNX")));
}

TEST_F(DmHelperFileTest, AFileThatCannotBeTakenLeavesTheWorkAreaUntouched) {
    const std::string items = specInfoElement() + item(1000) + item(1001);
    // A real folder with the same last name as the work folder, so it is refused for where it lies
    // and not because it is missing. The link made below leads to it from inside the work folder.
    const std::string elsewhere = rz::join(work, std::string("OTHER/") + kStamp);
    ASSERT_TRUE(rz::createFolderTree(elsewhere));
    std::filesystem::create_symlink(rz::osPath(elsewhere), rz::osPath(rz::join(workFolder, "OUT")));
    struct Case {
        const char* name;
        std::string content;
        std::string logged;
    };
    // All of these files pass the check on opening, since each has the right version and at least
    // one item. The refusal comes from readHelperFile, before it replaces existing work.
    const Case cases[] = {
        {"workpath outside _ROROZ_DM", tnx(goodAttributes(elsewhere, ""), items), "[workpath]" + elsewhere},
        {"workpath _ROROZ_DM itself", tnx(goodAttributes(rz::join(root, "_ROROZ_DM/.."), ""), items), "[workpath]"},
        {"workpath relative", tnx(goodAttributes(std::string("_ROROZ_DM/") + kStamp, ""), items), "[workpath]"},
        {"temppathdisk1 outside the work folder", tnx(goodAttributes(workFolder, rz::join(workFolder, "../X")), items),
         "[temppathdisk1]"},
        {"temppathdisk1 through a link out of the work folder",
         tnx(goodAttributes(workFolder, rz::join(workFolder, "OUT/DISK01")), items), "[temppathdisk1]"},
        {"no specinfo", tnx(goodAttributes(workFolder, ""), item(1000) + item(1001)), "要領の情報"},
        {"no dennodata", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><other version=\"1.0\">" + items + "</other>",
         "要領ごとのタグがひとつも見つかりませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetWork();
        // Gives each case existing work to lose. The log is cleared after this step, so messages
        // from building the tree do not count towards the one expected.
        buildTree();
        // A marker value that no file here contains. Finding it afterwards proves that the work
        // area was not written at all, not even with the same values.
        dmProperties().setProperty("WorkPath", MasterItem("kept"));
        imageRead.clear();
        rz::test::writeFile(path, c.content);
        SPEC_INFO first;
        SPEC_INFO second;
        DmHelperFileOperator reader(&first, &second);
        ASSERT_TRUE(reader.initRead(path));
        EXPECT_FALSE(reader.readHelperFile());
        EXPECT_EQ(dmProperties().getProperty("WorkPath").toString(), "kept");
        // The tree still has 1002 and no top of kind 0, so it is the one from buildTree and not
        // one rebuilt from the file.
        EXPECT_EQ(treeKinds(), (std::vector<unsigned int>{1000, 1001, 1002}));
        EXPECT_FALSE(dmWorkArea->getTNXMode());
        ASSERT_EQ(imageRead.size(), 1u);
        EXPECT_NE(imageRead[0].message.find(c.logged), std::string::npos) << rz::toUtf8(imageRead[0].message);
        EXPECT_EQ(imageRead[0].priority, PRIORITY_ERROR);
    }
}

TEST_F(DmHelperFileTest, AnItemWithoutItsRuleEmptiesTheRestoredWork) {
    // The first item loads and the second has a key without a guideline, so the failure comes
    // after part of the work has been restored.
    rz::test::writeFile(path, tnx(goodAttributes(workFolder, ""), specInfoElement() + item(1000) + item(1001, "NO-SUCH")));
    // By this stage the old work has been given up: the tree made here is gone after the failed
    // read too, whereas a file refused earlier leaves it in place.
    buildTree();
    SPEC_INFO first;
    SPEC_INFO second;
    DmHelperFileOperator reader(&first, &second);
    ASSERT_TRUE(reader.initRead(path));
    EXPECT_FALSE(reader.readHelperFile());
    ASSERT_EQ(imageRead.size(), 1u);
    EXPECT_EQ(imageRead[0].message,
              std::string("要領ライブラリのロードに失敗しました。[SpecClass]") + kSpecClass + " [KEY]NO-SUCH");
    // Never half restored: no tree, no objects, no work-area record, not in TNX mode.
    EXPECT_TRUE(treeKinds().empty());
    EXPECT_FALSE(dmWorkArea->isProperties());
    EXPECT_FALSE(dmWorkArea->getTNXMode());
    EXPECT_FALSE(dmWorkArea->isCompleted());
}

// Items whose readers make nothing leave a tree of its top alone: the read fails, and the work
// is not kept as a read one.
TEST_F(DmHelperFileTest, ItemsThatRebuildNothingFailTheRead) {
    // Neither kind is in the pack's structure, so their readers add no object. A tree that holds
    // just the top of kind 0 counts as nothing restored.
    rz::test::writeFile(path, tnx(goodAttributes(workFolder, ""), specInfoElement() + item(1005) + item(1006)));
    SPEC_INFO first;
    SPEC_INFO second;
    DmHelperFileOperator reader(&first, &second);
    ASSERT_TRUE(reader.initRead(path));
    EXPECT_FALSE(reader.readHelperFile());
    ASSERT_EQ(imageRead.size(), 1u);
    EXPECT_EQ(imageRead[0].message, "中間ファイルから復元されたデータがありません。");
    EXPECT_TRUE(treeKinds().empty());
    EXPECT_FALSE(dmWorkArea->getTNXMode());
    EXPECT_FALSE(dmWorkArea->isCompleted());
    // A failed read does not become the current intermediate file.
    EXPECT_NE(MoldoUtils::getDmCommonData("helperfilepath"), path);
}

TEST_F(DmHelperFileTest, AnObjectWithoutItsRuleWritesNothing) {
    buildTree();
    setWorkProperties("2");
    // 1202 is INDEX_T.XML's management file: the delivered pack is no ordering-documents rule
    // of this product's load, and no Dm rule names it.
    IRoroz* stray = dmObject(kIndexFile, {}, 0, "INDEX_T.XML");
    ASSERT_NE(stray, nullptr);
    // The rules are reset after the tree and the stray object have been made, so the save has to
    // find the rule of each object again.
    rules->reInitialize();
    dmHierarchy->appendChild(stray, dmHierarchy->getRoot());
    SPEC_INFO saved = savedGuideline();
    DmHelperFileOperator writer(&saved, nullptr);
    // The items for 1000 and 1001 could be written, but one object without a rule fails the save
    // as a whole, and no partial file is left on disk.
    EXPECT_FALSE(writer.createHelperFile(path));
    EXPECT_FALSE(rz::pathExists(path));
}

TEST_F(DmHelperFileTest, WithoutItsManagersNeitherDirectionRuns) {
    SPEC_INFO saved = savedGuideline();
    // A null entry makes the manager unavailable while the fixture still holds the object. It has
    // to be put back afterwards, because the second half of the test and the rest of the fixture
    // work with it.
    CoreMain::getInstance()->appendManager(dmHierarchy->getType(), nullptr);
    DmHelperFileOperator writer(&saved, nullptr);
    // EXPECT and not ASSERT, so the test goes on to the line that puts the manager back even when
    // nothing is thrown. A missing manager is reported by an exception, while a bad file gives
    // false.
    EXPECT_THROW(writer.createHelperFile(path), BrumeException);
    CoreMain::getInstance()->appendManager(dmHierarchy->getType(), dmHierarchy);

    rz::test::writeFile(path, tnx(goodAttributes(workFolder, ""), specInfoElement() + item(1000)));
    CoreMain::getInstance()->appendManager(dmWorkArea->getType(), nullptr);
    DmHelperFileOperator reader(&saved, nullptr);
    // Opening works without the work area manager, since it only checks the file; the manager is
    // first needed when the content is read.
    ASSERT_TRUE(reader.initRead(path));
    EXPECT_THROW(reader.readHelperFile(), BrumeException);
    CoreMain::getInstance()->appendManager(dmWorkArea->getType(), dmWorkArea);
}
