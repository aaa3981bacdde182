/*
 * Checks how records of a common master are found, edited and saved through CommonMasterOperator
 * and CheckErrMsgOperator. An operator needs a loaded master at construction, and initData() must
 * collect the records before a lookup can find them. Lookups then go by target and condition.
 * Operators on one master share its records, but only one at a time can hold the write lock. The
 * fixture writes and loads the message file again for each test, so a saved change does not reach
 * the next one.
 */
#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The check-error message master of the common layout (literals are CP932 at run time).
const char* const kMessageMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<ErrMsgMaster>
  <example>
    <masteritem><対象/><条件/><データ/><表示/></masteritem>
  </example>
  <items>
    <masteritem><対象>命名チェック</対象><条件>1</条件><データ>ファイル名[%s]が不正です。</データ></masteritem>
    <masteritem><対象>命名チェック</対象><条件>2</条件><条件>3</条件><データ>フォルダ名が不正です。</データ></masteritem>
    <masteritem><対象>命名チェック</対象><条件>2</条件><データ>二番目の定義</データ></masteritem>
    <masteritem><対象>書式チェック</対象><条件>1</条件><データ>書式が違います。</データ><表示>書式</表示></masteritem>
    <masteritem><対象>命名チェック </対象><条件>9</条件><データ>空白付きの対象</データ></masteritem>
  </items>
</ErrMsgMaster>
)";

// Keeps the path so that tests can load the same file into further masters. Operators are locals
// of the test bodies and so are destroyed before the master they were given.
class CommonMasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = rz::test::makeTempDir("errmsg") + "/ERRMSG.XML";
        rz::test::writeFile(path, kMessageMaster);
        master = std::make_unique<IMaster>(MASTER_TYPE{4003, MASTER_CHECK_MESSAGE});
        ASSERT_TRUE(master->load(path, true));
    }

    // Keeps the order of the records, so comparing the result checks order as well as content.
    static std::vector<std::string> data(const std::vector<MasterData>& records) {
        std::vector<std::string> out;
        for (const MasterData& r : records) out.push_back(r.getParam(CommonMasterOperator::DRT_DATA).toString());
        return out;
    }

    std::string path;
    std::unique_ptr<IMaster> master;
};

}  // namespace

TEST_F(CommonMasterTest, SelectsByTargetAndAnyOfTheConditions) {
    CommonMasterOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());
    // The item inside <example> is the template and is not counted; the five are those under
    // <items>.
    ASSERT_EQ(op.getCount(), 5u);

    struct Case {
        const char* target;
        const char* condition;
        std::vector<std::string> expected;
    };
    // One matching condition is enough: "2" finds the record with 2 and 3 as well as the one with
    // 2 alone. An empty condition accepts every record of the target. Both texts must match
    // exactly, so "01" is not "1", a trailing space counts, and part of a target finds nothing.
    const Case cases[] = {
        {"命名チェック", "1", {"ファイル名[%s]が不正です。"}},
        {"命名チェック", "3", {"フォルダ名が不正です。"}},
        {"命名チェック", "2", {"フォルダ名が不正です。", "二番目の定義"}},
        {"命名チェック", "", {"ファイル名[%s]が不正です。", "フォルダ名が不正です。", "二番目の定義"}},
        {"命名チェック", "9", {}},
        {"命名チェック ", "9", {"空白付きの対象"}},
        {"命名", "", {}},
        {"書式チェック", "01", {}},
    };
    for (const Case& c : cases) {
        std::vector<MasterData> out;
        EXPECT_EQ(op.getData(out, c.target, c.condition), c.expected.size())
            << ::testing::PrintToString(std::string(c.target)) << " / " << c.condition;
        EXPECT_EQ(data(out), c.expected) << ::testing::PrintToString(std::string(c.target)) << " / " << c.condition;
    }

    std::vector<MasterData> out;
    op.getData(out, "書式チェック", "");
    // Records are appended to the output, but the result counts only those of this call: it is 1
    // while the list holds two. Callers that reuse a list must clear it themselves.
    EXPECT_EQ(op.getData(out, "命名チェック", "1"), 1u);
    EXPECT_EQ(data(out), (std::vector<std::string>{"書式が違います。", "ファイル名[%s]が不正です。"}));
    EXPECT_EQ(out.front().getParam(CommonMasterOperator::DRT_DISP).toString(), "書式");
}

TEST_F(CommonMasterTest, ConstructionFollowsTheMasterAndItsLock) {
    // The operator serves whatever number the master has.
    IMaster other(MASTER_TYPE{4003, MASTER_CAD_COMMON});
    ASSERT_TRUE(other.load(path, false));
    CommonMasterOperator any(&other, false);
    EXPECT_TRUE(any.initData());

    EXPECT_THROW(CommonMasterOperator(nullptr, false), BrumeException);
    IMaster notLoaded(MASTER_TYPE{4003, MASTER_CHECK_MESSAGE});
    EXPECT_THROW(CommonMasterOperator(&notLoaded, false), BrumeException);
    // The braces are needed: with parentheses this statement would declare a reference called
    // notLoaded.
    EXPECT_THROW(CheckErrMsgOperator{&notLoaded}, BrumeException);

    CommonMasterOperator editor(master.get(), true);
    // The first editor is still alive and holds the lock. An operator that only reads can be built
    // meanwhile.
    EXPECT_THROW(CommonMasterOperator(master.get(), true), BrumeException);
    CheckErrMsgOperator reader(master.get());
    EXPECT_FALSE(reader.isEditable());
}

TEST_F(CommonMasterTest, ErrorMessageByCategoryAndNumber) {
    CheckErrMsgOperator op(master.get());
    // Before the records are collected every lookup fails quietly.
    EXPECT_EQ(op.getErrMessage(CheckErrMsgOperator::CDM_NAMING, "1"), "");
    ASSERT_TRUE(op.initData());
    EXPECT_EQ(op.getErrMessage(CheckErrMsgOperator::CDM_NAMING, "1"), "ファイル名[%s]が不正です。");
    // Two records match naming and 2; the first in the file gives the message.
    EXPECT_EQ(op.getErrMessage(CheckErrMsgOperator::CDM_NAMING, "2"), "フォルダ名が不正です。");
    EXPECT_EQ(op.getErrMessage(CheckErrMsgOperator::CDM_FORMAT, "1"), "書式が違います。");
    EXPECT_EQ(op.getErrMessage(CheckErrMsgOperator::CDM_FORMAT, "2"), "");
    EXPECT_EQ(op.getErrMessage(CheckErrMsgOperator::CDM_XSL, "1"), "");

    // A message master without the template gives no messages, and no exception.
    const std::string bare = rz::test::makeTempDir("errmsg") + "/ERRMSG.XML";
    rz::test::writeFile(bare, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><m><masteritem><対象>x</対象></masteritem></m>");
    IMaster noTemplate(MASTER_TYPE{4003, MASTER_CHECK_MESSAGE});
    // Loading succeeds without the template. The failure shows only in initData(), and lookups
    // after it stay empty.
    ASSERT_TRUE(noTemplate.load(bare, true));
    CheckErrMsgOperator none(&noTemplate);
    EXPECT_FALSE(none.initData());
    EXPECT_EQ(none.getErrMessage(CheckErrMsgOperator::CDM_NAMING, "1"), "");
}

TEST_F(CommonMasterTest, ChangesSavedToTheMasterAreReadByTheNextCall) {
    CheckErrMsgOperator messages(master.get());
    // Collected before the edit and not repeated, so the later lookup shows that the new record is
    // seen through the shared master.
    ASSERT_TRUE(messages.initData());
    {
        // The inner block ends the editor's life, and with it the write lock.
        CommonMasterOperator editor(master.get(), true);
        ASSERT_TRUE(editor.initData());
        // The returned object refers to the new record in the master: what setParam() writes is
        // there when the master is saved, with no further step.
        MasterData added = editor.appendData();
        added.setParam(CommonMasterOperator::DRT_TARGET, MasterItem(CheckErrMsgOperator::CDM_PDFFILE));
        // Stored as a number, but found below by the text "12".
        added.setParam(CommonMasterOperator::DRT_CONDITION, MasterItem(12u));
        added.setParam(CommonMasterOperator::DRT_DATA, MasterItem("PDFが開けません。"));
        ASSERT_TRUE(master->save());
    }
    EXPECT_EQ(messages.getErrMessage(CheckErrMsgOperator::CDM_PDFFILE, "12"), "PDFが開けません。");

    // A second master reads the file again, which shows that the record was saved and not only
    // held in memory.
    IMaster reloaded(MASTER_TYPE{4003, MASTER_CHECK_MESSAGE});
    ASSERT_TRUE(reloaded.load(path, true));
    CheckErrMsgOperator fresh(&reloaded);
    ASSERT_TRUE(fresh.initData());
    EXPECT_EQ(fresh.getErrMessage(CheckErrMsgOperator::CDM_PDFFILE, "12"), "PDFが開けません。");
}

TEST_F(CommonMasterTest, CopiedOperatorOutlivesTheOriginal) {
    auto original = std::make_unique<CheckErrMsgOperator>(master.get());
    ASSERT_TRUE(original->initData());
    // The copy takes over the collected records and needs no initData() of its own.
    CheckErrMsgOperator copy(*original);
    original.reset();
    EXPECT_EQ(copy.getErrMessage(CheckErrMsgOperator::CDM_FORMAT, "1"), "書式が違います。");

    // The write lock stays with the operator that took it.
    auto editor = std::make_unique<CommonMasterOperator>(master.get(), true);
    ASSERT_TRUE(editor->initData());
    // Copying works while the lock is held, although building a second editor would throw.
    CommonMasterOperator editorCopy(*editor);
    EXPECT_EQ(editorCopy.getCount(), 5u);
    EXPECT_THROW(CommonMasterOperator(master.get(), true), BrumeException);
    editor.reset();
    // editorCopy still exists here, so this succeeds only because the copy holds no lock.
    EXPECT_NO_THROW(CommonMasterOperator(master.get(), true));
}
