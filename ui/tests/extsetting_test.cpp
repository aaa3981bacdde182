// The extension settings' model: the changes of the dialog made on the in-memory masters (a
// folder never left without an extension, the application list without duplicates), Apply
// writing the changed masters, the application master and the master state, and a reset
// copying the shipped master back.
#include "TarrowFixture.h"
#include "support/ScriptedBoxes.h"

#include <tarrow/Command.h>
#include <tarrow/ExtSettingSubject.h>
#include <tarrow/ExtSettingSubjectFilter.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/MasterCopy.h>
#include <fennix/CommandParameter.h>
#include <fennix/Observer.h>
#include <fennix/TParameter.h>
#include <garnox/AppMasterOperator.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/ExtMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <deque>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace tarrow_test;

namespace {

const char kExtMaster[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<extmaster>
  <example><object><rorozID/><ext note=""/></object></example>
  <object><rorozID>10</rorozID><ext note="">*</ext></object>
  <object><rorozID>20</rorozID><ext note="報告書">PDF</ext></object>
</extmaster>
)";

const char kAppMaster[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<appmaster>
  <example><appdata><appex/><appname/></appdata></example>
  <appdata><appex>PDF</appex><appname/></appdata>
  <appdata><appex>JPG</appex><appname/></appdata>
</appmaster>
)";

const char kWorkdef[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef><example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
<works><work><class_a>国</class_a><class_b>土木</class_b><class_c>設計</class_c><spec id="1">SPEC.XML</spec></work></works></workdef>
)";

std::string commonMaster(bool withState) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
        "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n<items>\n";
    if (withState)
        text += "<masteritem><対象>拡張子設定</対象><条件/><データ>1</データ><表示>マスタの状態</表示></masteritem>\n";
    text +=
        "<masteritem><対象>拡張子設定</対象><条件/><データ>600</データ><表示>幅</表示></masteritem>\n"
        "<masteritem><対象>拡張子設定</対象><条件/><データ>400</データ><表示>高さ</表示></masteritem>\n"
        "</items>\n</CommonData>\n";
    return text;
}

// The dialog's observer stands aside: the model alone is tested here.
class QuietObserver : public Observer {
public:
    bool update(CommandParameter*) override { return true; }
};

// A work area whose reading has completed when told so.
class ReadingArea : public WorkAreaManager {
public:
    using WorkAreaManager::WorkAreaManager;
    bool isCompleted() override { return completed; }
    bool completed = false;
};

class ExtSetting : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        savedApp = rz::applicationFolder();
        appFolder = rz::test::makeTempDir("app");
        ::setenv("ROROZ_APP_DIR", appFolder.c_str(), 1);
        workArea = new ReadingArea(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        own = CoreMain::getMasterPath(product);
        shipped = MasterCopy(product).getMasterFolder();
        rz::createFolderTree(rz::join(own, "CONF"));
        rz::createFolderTree(rz::join(shipped, "CONF"));
        for (const std::string& folder : {own, shipped}) {
            rz::test::writeFile(rz::join(folder, "CONF/EXT_A.XML"), kExtMaster);
            rz::test::writeFile(rz::join(folder, "CONF/EXT_B.XML"), kExtMaster);
        }
        rz::test::writeFile(appPath(), kAppMaster);
        writeCommon(true);
        rz::test::writeFile(rz::join(own, "WORKDEF.XML"), kWorkdef);
        ASSERT_TRUE(masters->setMasterType(MASTER_WORKDEF, rz::join(own, "WORKDEF.XML")));
        rz::setMessageBoxScript(answeringInTurn(boxes, answers));
    }
    void TearDown() override {
        rz::setMessageBoxScript({});
        subject.reset();
        ::setenv("ROROZ_APP_DIR", savedApp.c_str(), 1);
        TarrowFixture::TearDown();
    }

    std::string appPath() const { return rz::join(own, "CONF/APPLICATION.XML"); }
    std::string extPath(const char* name) const { return rz::join(own, std::string("CONF/") + name); }
    void writeCommon(bool withState) {
        commonPath = rz::join(own, "CONF/COMMON.XML");
        rz::test::writeFile(commonPath, commonMaster(withState));
        masters->unloadMaster(MASTER_TYPE{product, MASTER_COMMON});
        ASSERT_TRUE(masters->setMasterType(MASTER_COMMON, commonPath));
    }

    // The subject opened, with the guideline of `key` shown from the extension master `file`.
    void open() {
        subject = std::make_unique<ExtSettingSubject>(product);
        subject->attachObserver(new QuietObserver);
        ASSERT_TRUE(subject->initUpdate());
    }
    void show(const std::string& key, const char* file) {
        subject->setCurrentKey(key);
        subject->setEditKind(3);
        if (subject->getFirstMaster() != nullptr) return;
        auto* ext = new IMaster(MASTER_TYPE{product, MASTER_EXT});
        ASSERT_TRUE(ext->load(extPath(file), true));
        auto* structure = new IMaster(MASTER_TYPE{product, MASTER_EXT});
        ASSERT_TRUE(structure->load(extPath(file), true));
        subject->setMasterPair(ext, structure);
    }
    // A change of the dialog as its controller sends it; what the filter answered.
    bool change(unsigned int code, std::vector<std::pair<const char*, std::string>> texts = {}, int rorozID = -1,
                int index = -1) {
        CommandParameter bag(COMMAND_TYPE{product, code, 0});
        for (const auto& t : texts) bag.setParameter(t.first, new TParameter<std::string>(t.second));
        if (rorozID >= 0) bag.setParameter("RorozID", new TParameter<unsigned int>(static_cast<unsigned int>(rorozID)));
        if (index >= 0) bag.setParameter("GeneralInt", new TParameter<int>(index));
        return subject->getFilter()->get(&bag);
    }
    // The extensions of a folder kind in the shown master, each with its note as "EXT(note)".
    std::vector<std::string> extensions(unsigned int rorozID) {
        ExtMasterOperator op(subject->getFirstMaster(), false);
        EXPECT_TRUE(op.initData());
        std::vector<std::string> result;
        for (unsigned int i = 1; i <= op.getCount(); ++i) {
            MasterData record = op.indexOf(i);
            if (record.getParam(ExtMasterOperator::EXT_ID).toString() != std::to_string(rorozID)) continue;
            std::list<MasterItem> values, notes;
            record.getParam(ExtMasterOperator::EXT_DATA, values);
            record.getParamAttribute(ExtMasterOperator::EXT_DATA, ExtMasterOperator::EXT_NOTE, notes);
            auto note = notes.begin();
            for (const MasterItem& value : values) {
                result.push_back(value.toString() + "(" + (note != notes.end() ? note->toString() : "") + ")");
                if (note != notes.end()) ++note;
            }
        }
        return result;
    }
    std::vector<std::string> appExtensions(const std::string& path) {
        IMaster master(MASTER_TYPE{product, MASTER_APPLICATION});
        EXPECT_TRUE(master.load(path, true));
        AppMasterOperator op(&master, false);
        EXPECT_TRUE(op.initData());
        std::vector<std::string> result;
        for (unsigned int i = 1; i <= op.getCount(); ++i)
            result.push_back(op.indexOf(i).getParam(AppMasterOperator::APP_EXT).toString());
        return result;
    }
    std::string storedState() {
        IMaster master(MASTER_TYPE{product, MASTER_COMMON});
        EXPECT_TRUE(master.load(commonPath, true));
        CommonMasterOperator common(&master, false);
        EXPECT_TRUE(common.initData());
        std::vector<MasterData> records;
        common.getData(records, "拡張子設定", "");
        for (const MasterData& record : records)
            if (record.getParam(CommonMasterOperator::DRT_DISP).toString() == "マスタの状態")
                return record.getParam(CommonMasterOperator::DRT_DATA).toString();
        return "none";
    }

    ReadingArea* workArea = nullptr;
    CommonMasterManager* masters = nullptr;
    std::string savedApp, appFolder, own, shipped, commonPath;
    std::unique_ptr<ExtSettingSubject> subject;
    std::vector<std::string> boxes;
    std::deque<int> answers;
};

}  // namespace

TEST_F(ExtSetting, WithoutTheApplicationMasterTheModelIsRefusedNamingTheFile) {
    ASSERT_EQ(::remove(rz::osPath(appPath()).c_str()), 0);
    try {
        ExtSettingSubject refused(product);
        FAIL() << "made without its application master";
    } catch (const BrumeException& e) {
        EXPECT_NE(std::string(e.what()).find("APPLICATION.XML"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("マスタファイルのロードに失敗しました。"), std::string::npos);
    }
}

TEST_F(ExtSetting, FolderChangesNeverLeaveAFolderWithoutAnExtension) {
    open();
    show("国/土木/設計/要領/H20", "EXT_A.XML");
    EXPECT_TRUE(subject->isMasterDefault()) << "the common master's state";
    struct Step {
        const char* what;
        unsigned int code;
        std::vector<std::pair<const char*, std::string>> texts;
        int rorozID;
        std::vector<std::string> after;
    } steps[] = {
        {"<< on a * row", Command::ExtAdd, {{"ExtFormat", "*"}, {"GeneralStr", "JPG"}}, 10, {"JPG()"}},
        {"<< of a second one", Command::ExtAdd, {{"ExtFormat", "JPG"}, {"GeneralStr", "PDF"}}, 10, {"JPG()", "PDF()"}},
        {"a note", Command::ExtNoteChanged, {{"ExtFormat", "PDF"}, {"ExtNote", "図"}}, 10, {"JPG()", "PDF(図)"}},
        {"<< of one it has clears its note",
         Command::ExtAdd,
         {{"ExtFormat", "JPG"}, {"GeneralStr", "PDF"}},
         10,
         {"JPG()", "PDF()"}},
        {">> of one", Command::ExtRemove, {{"ExtFormat", "JPG"}}, 10, {"PDF()"}},
        {">> of the last", Command::ExtRemove, {{"ExtFormat", "PDF"}}, 10, {"*()"}},
        {"a note cleared", Command::ExtNoteChanged, {{"ExtFormat", "PDF"}, {"ExtNote", ""}}, 20, {"PDF()"}},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(change(step.code, step.texts, step.rorozID)) << step.what;
        EXPECT_EQ(extensions(step.rorozID), step.after) << step.what;
    }
    EXPECT_FALSE(subject->isMasterDefault());
    EXPECT_EQ(subject->getChangedMasters().size(), 1u) << "one master, listed once";
    EXPECT_EQ(rz::test::readFile(extPath("EXT_A.XML")), kExtMaster) << "nothing written before Apply";
}

TEST_F(ExtSetting, TheApplicationListHoldsEachExtensionOnce) {
    open();
    EXPECT_TRUE(change(Command::AppExtAdd, {{"GeneralStr", "DOC"}}));
    EXPECT_FALSE(change(Command::AppExtAdd, {{"GeneralStr", "DOC"}}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back(), "DOC：入力した拡張子は登録済みです");
    EXPECT_TRUE(change(Command::ExtListSelected, {{"GeneralStr", "JPG"}}, -1, 1));
    // changing JPG to one the list has already is refused as registering it is
    EXPECT_FALSE(change(Command::AppExtChange, {{"GeneralStr", "PDF"}}));
    EXPECT_EQ(boxes.back(), "PDF：入力した拡張子は登録済みです");
    EXPECT_TRUE(change(Command::AppExtChange, {{"GeneralStr", "TIF"}}));
    EXPECT_TRUE(change(Command::ExtListSelected, {{"GeneralStr", "PDF"}}, -1, 0));
    EXPECT_TRUE(change(Command::AppExtDelete));
    EXPECT_TRUE(change(Command::ExtApply));
    EXPECT_EQ(appExtensions(appPath()), (std::vector<std::string>{"DOC", "TIF"}));
}

TEST_F(ExtSetting, ApplyWritesEveryChangedMasterTheApplicationMasterAndTheState) {
    open();
    show("国/土木/設計/要領/H20", "EXT_A.XML");
    change(Command::ExtAdd, {{"ExtFormat", "*"}, {"GeneralStr", "JPG"}}, 10);
    show("国/土木/設計/要領/H16", "EXT_B.XML");
    change(Command::ExtRemove, {{"ExtFormat", "PDF"}}, 20);
    EXPECT_TRUE(change(Command::ExtApply));
    EXPECT_TRUE(subject->getChangedMasters().empty());
    EXPECT_NE(rz::test::readFile(extPath("EXT_A.XML")).find("<ext note=\"\">JPG</ext>"), std::string::npos);
    EXPECT_EQ(rz::test::readFile(extPath("EXT_A.XML")).find(">*</ext>"), std::string::npos);
    EXPECT_NE(rz::test::readFile(extPath("EXT_B.XML")).find("<rorozID>20</rorozID><ext note=\"\">*</ext>"),
              std::string::npos);
    EXPECT_EQ(appExtensions(appPath()), (std::vector<std::string>{"PDF", "JPG"}));
    EXPECT_EQ(storedState(), "0");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExtSetting, AMasterThatCannotBeWrittenIsNamedAndStaysListed) {
    open();
    show("k", "EXT_A.XML");
    change(Command::ExtAdd, {{"ExtFormat", "*"}, {"GeneralStr", "JPG"}}, 10);
    // the file's place taken by a folder: the save cannot replace it
    ASSERT_EQ(::remove(rz::osPath(extPath("EXT_A.XML")).c_str()), 0);
    rz::createFolderTree(rz::join(extPath("EXT_A.XML"), "x"));
    EXPECT_FALSE(change(Command::ExtApply));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes.front().find(extPath("EXT_A.XML")), std::string::npos) << boxes.front();
    EXPECT_EQ(subject->getChangedMasters().size(), 1u);
    EXPECT_TRUE(logged(extPath("EXT_A.XML")));
}

TEST_F(ExtSetting, ResetCopiesTheShippedMasterBackAndDiscardsTheUnappliedChanges) {
    open();
    show("k", "EXT_A.XML");
    change(Command::ExtAdd, {{"ExtFormat", "*"}, {"GeneralStr", "JPG"}}, 10);
    // a change applied earlier that the reset undoes too
    rz::test::writeFile(extPath("EXT_A.XML"), std::string(kExtMaster) + "<!-- changed -->\n");
    EXPECT_TRUE(change(Command::ExtRestoreDefault));
    EXPECT_TRUE(subject->isMasterDefault());
    EXPECT_EQ(rz::test::readFile(extPath("EXT_A.XML")), rz::test::readFile(rz::join(shipped, "CONF/EXT_A.XML")));
    EXPECT_EQ(extensions(10), (std::vector<std::string>{"*()"}));
    EXPECT_TRUE(subject->getChangedMasters().empty());
    EXPECT_TRUE(change(Command::ExtApply));
    EXPECT_EQ(rz::test::readFile(extPath("EXT_A.XML")), kExtMaster) << "Apply wrote nothing over the restored file";
    EXPECT_EQ(storedState(), "1");
    // later edits of the reloaded master go to its file
    change(Command::ExtRemove, {{"ExtFormat", "PDF"}}, 20);
    EXPECT_TRUE(change(Command::ExtApply));
    EXPECT_NE(rz::test::readFile(extPath("EXT_A.XML")).find("<rorozID>20</rorozID><ext note=\"\">*</ext>"),
              std::string::npos);
}

TEST_F(ExtSetting, ResetWithoutTheShippedCopySaysSoAndChangesNothing) {
    open();
    show("k", "EXT_A.XML");
    change(Command::ExtAdd, {{"ExtFormat", "*"}, {"GeneralStr", "JPG"}}, 10);
    ASSERT_EQ(::remove(rz::osPath(rz::join(shipped, "CONF/EXT_A.XML")).c_str()), 0);
    EXPECT_FALSE(change(Command::ExtRestoreDefault));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().rfind("マスタファイルのロードに失敗しました。\n", 0), 0u);
    EXPECT_NE(boxes.front().find(rz::join(shipped, "CONF/EXT_A.XML")), std::string::npos);
    EXPECT_FALSE(subject->isMasterDefault());
    EXPECT_EQ(extensions(10), (std::vector<std::string>{"JPG()"}));
    EXPECT_EQ(rz::test::readFile(extPath("EXT_A.XML")), kExtMaster);
}

TEST_F(ExtSetting, WithoutAStateRecordTheMastersCountAsChangedAndNoStateIsWritten) {
    writeCommon(false);
    const std::string before = rz::test::readFile(commonPath);
    open();
    EXPECT_FALSE(subject->isMasterDefault());
    EXPECT_TRUE(change(Command::ExtApply));
    EXPECT_EQ(rz::test::readFile(commonPath), before);
}

TEST_F(ExtSetting, AfterAReadingTheModelIsReadOnlyAndTheSizeRecordsRead) {
    workArea->completed = true;
    open();
    EXPECT_TRUE(subject->isReadOnly());
    auto* filter = dynamic_cast<ExtSettingSubjectFilter*>(subject->getFilter());
    ASSERT_NE(filter, nullptr);
    int width = 0, height = 0;
    EXPECT_TRUE(filter->loadDialogSize(width, height));
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 400);
}
