// The check-result window's models: the page findings gathered per check type from the check
// log, the tab captions and the tab chosen first, the column sort, and the review mark written
// back into the log and saved with the work area's check results.
#include "support/RecordingCommands.h"
#include "TarrowFixture.h"
#include "support/FileListModel.h"

#include <tarrow/Edition.h>
#include <tarrow/CheckResultCompare.h>
#include <tarrow/Command.h>
#include <tarrow/DataCheckResultController.h>
#include <tarrow/DataCheckResultPageController.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/DataCheckResultObservers.h>
#include <tarrow/DataCheckResultSaveReceiver.h>
#include <tarrow/DataCheckResultSubjectFilters.h>
#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/DataCheckResultViewController.h>
#if TARROW_CLIENT_EDITION
#include <tarrow/DataCheckResultPrintViewController.h>
#endif
#include <tarrow/DataCheckResultWndFactory.h>
#include <tarrow/WndType.h>

#include <DataCheckResultTabCtrl.h>
#include <DataCheckResultView.h>

#include "support/TakesCommand.h"
#include <fennix/ControllerManager.h>
#include <fennix/MacroMement.h>

#include <garnox/CheckLogAppender.h>
#include <garnox/CheckResultFile.h>
#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <tarrow/RorozCasts.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>
#include <mfc/winapp.h>
#include <win32/tooltip.h>
#include <testkit/uidriver.h>
#include <win32/imagelist.h>
#include <win32/tab.h>
#include <win32/header.h>
#include <win32/input.h>
#include <win32/listview.h>
#include <win32/modal.h>
#include <win32/recording.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using tarrow_test::TarrowFixture;
using tarrow_test::TestFactory;

namespace {

using CountingCommands = tarrow_test::RecordingCommands;

// The texts are borrowed pointers, so the strings behind them must live until record() has copied
// them. Literals do; tests that build numbers keep the strings in a vector for this reason.
struct Finding {
    int checkType;
    const char* no;
    const char* evaluation;
    const char* fileName;
    const char* mediaNumber;  // null: no such key
};

// The record is built with the keys the pages and the save receiver look up, and the numbers are
// stored as text. The caller gets a raw pointer: the tests put it into an error list, hand that
// list to the check log and do not delete it themselves.
Properties* record(const Finding& f) {
    auto* report = new Properties();
    report->setProperty("CheckType", MasterItem(std::to_string(f.checkType)));
    report->setProperty("NO", MasterItem(f.no));
    report->setProperty("済", MasterItem("0"));
    report->setProperty("評価", MasterItem(f.evaluation));
    report->setProperty("ファイル名", MasterItem(f.fileName));
    // The key is left out altogether and not set to an empty text, because a missing メディア番号 is a
    // case of its own in the sort test.
    if (f.mediaNumber != nullptr) report->setProperty("メディア番号", MasterItem(f.mediaNumber));
    report->setProperty("メッセージ", MasterItem("message"));
    // A fixed object number is enough for tests that do not follow the object. It comes back as
    // the item data 17 of the list rows. Tests that need a real object, or none, set the key again
    // afterwards.
    report->setProperty("ObjectID", MasterItem("17"));
    return report;
}

std::string text(const Properties* report, const char* key) {
    const MasterItem* value = report->findProperty(key);
    return value != nullptr ? value->toString() : std::string("<none>");
}

// The values come back in the order of the list, so one comparison covers both the contents and
// the order.
std::vector<std::string> column(const std::vector<Properties*>& reports, const char* key) {
    std::vector<std::string> values;
    for (const Properties* report : reports) values.push_back(text(report, key));
    return values;
}

// The fixture puts a check log of its own in place and builds pages, fills and review marks on it.
// It needs no window, so the models can be tested alone. The window fixtures below derive from it.
class DataCheckResultModel : public TarrowFixture {
protected:
    // The base comes first because it provides the logging manager. The old category is removed
    // before the new appender is set, so the pages read the log that checkLog points to.
    void SetUp() override {
        TarrowFixture::SetUp();
        logging->removeCategory(LoggingManager::CHECK_LOG);
        checkLog = new CheckLogAppender(LoggingManager::CHECK_LOG);
        logging->setAppender(LoggingManager::CHECK_LOG, checkLog);
    }

    // The whole error list is exchanged and nothing is appended to the old one. Pages gathered
    // earlier hold pointers to the former records, so tests make a new page, or load the page
    // again, after a fill.
    void fill(const std::vector<Finding>& findings) {
        CheckLogAppender::ErrList list;
        for (const Finding& f : findings) list.push_back(record(f));
        checkLog->replaceErrList(std::move(list));
    }

    // The page of a check type as the window builds it: its filter runs while the page is made
    // (check type still 0) and again once the type is set.
    std::unique_ptr<DataCheckResultPageSubject> page(uint32_t checkType, bool* gathered = nullptr) {
        // The two runs of initUpdate() also show that gathering starts afresh. With kMixed, a page
        // of type 3 would begin with A.XML, the finding of type 0, if the second run added to the
        // result of the first.
        auto subject = std::make_unique<DataCheckResultPageSubject>(product);
        subject->attachObserver(new DataCheckResultPageObserver());
        subject->initUpdate();
        subject->setCheckType(checkType);
        // The answer passed out is that of the second run, the one made with the real check type.
        const bool answer = subject->initUpdate();
        if (gathered != nullptr) *gathered = answer;
        return subject;
    }

    // The receiver is run directly, without a command or factory around it. The bag stays the
    // caller's: the tests pass the get() of a unique_ptr, so the receiver must not delete it.
    bool mark(CommandParameter* bag) {
        MacroMement mement;
        DataCheckResultSaveReceiver receiver(&mement, bag);
        return receiver.action();
    }

    // The pointer is only as good as the log category. Tests that remove the category set it to
    // null at once, so that no later line uses the old log.
    CheckLogAppender* checkLog = nullptr;
};

// The types are mixed so that a page has to pick its findings from all over the log. Type 3 has
// one finding of each evaluation, type 1 has two notes, and type 7 belongs to no page. Numbers
// start again at 1 in each type, so NO alone does not identify a finding.
const std::vector<Finding> kMixed = {
    {0, "1", Evaluation::Info, "A.XML", nullptr},   {3, "1", Evaluation::Error, "B.XML", "1"}, {1, "1", Evaluation::Info, "C.XML", "1"},
    {3, "2", Evaluation::Warning, "D.XML", "2"},       {2, "1", Evaluation::Info, "E.XML", "1"},  {3, "3", Evaluation::Info, "F.XML", "1"},
    {7, "1", Evaluation::Error, "G.XML", nullptr}, {1, "2", Evaluation::Info, "H.XML", "2"},
};
// The findings of type 3 in kMixed that a page shows (the client's leave 情報 out).
const size_t kTypeThreeShown = tarrow::kClientEdition ? 2 : 3;

}  // namespace

// Each page must show the findings of its own type in the order of the log, and later requests
// must leave that choice alone.
TEST_F(DataCheckResultModel, EachPageGathersTheFindingsOfItsCheckTypeInTheLogsOrder) {
    fill(kMixed);
    // the client edition leaves the notes (情報) out and numbers what it keeps
    const std::vector<std::vector<std::string>> expected =
        tarrow::kClientEdition
            ? std::vector<std::vector<std::string>>{{}, {}, {}, {"B.XML", "D.XML"}}
            : std::vector<std::vector<std::string>>{{"A.XML"}, {"C.XML", "H.XML"}, {"E.XML"}, {"B.XML", "D.XML", "F.XML"}};
    // The expected table has four rows and is indexed by the type, so a fifth page would need a
    // fifth row here.
    for (uint32_t type = 0; type < checkresult::PAGE_COUNT; ++type) {
        bool gathered = false;
        auto subject = page(type, &gathered);
        EXPECT_TRUE(gathered);
        EXPECT_EQ(column(subject->getResultList(), "ファイル名"), expected[type]) << type;
        // pointers into the log, not copies
        for (Properties* report : subject->getResultList()) {
            // The search compares addresses. A mark written into a record of the log is therefore
            // seen by the page at once, and the page must not outlive that record.
            EXPECT_NE(std::find(checkLog->getErrList().begin(), checkLog->getErrList().end(), report),
                      checkLog->getErrList().end());
        }
    }
    // a finding of an unknown check type (7) is on no page
    size_t shown = 0;
    // In the general edition the four pages show 1 + 2 + 1 + 3 = 7 of the eight findings, which
    // leaves out the one of type 7. The client keeps B.XML and D.XML, so 2.
    for (uint32_t type = 0; type < checkresult::PAGE_COUNT; ++type) shown += page(type)->getResultList().size();
    EXPECT_EQ(shown, tarrow::kClientEdition ? 2u : kMixed.size() - 1);
    // the filter never takes a request; the view's and the tab's neither
    DataCheckResultViewSubject view(product);
    view.attachObserver(new DataCheckResultViewObserver());
    DataCheckResultTabSubject tab(product);
    tab.attachObserver(new DataCheckResultTabObserver());
    auto subject = page(3);
    // The three subjects have different classes, so they are cast to their common base to be run
    // through one loop. Each must accept its first filling and refuse a request, whether it comes
    // with an empty bag or with none.
    for (Subject* s : {static_cast<Subject*>(&view), static_cast<Subject*>(&tab), static_cast<Subject*>(subject.get())}) {
        EXPECT_TRUE(s->initUpdate());
        CommandParameter bag;
        EXPECT_FALSE(s->update(&bag));
        EXPECT_FALSE(s->update(nullptr));
    }
    // The refused requests came after the page was filled, and they must not have emptied or
    // doubled its list.
    EXPECT_EQ(subject->getResultList().size(), kTypeThreeShown);
}

// A caption is made from the count of a page, and the tab to open is then read back from the
// finished captions. Both steps are checked for each case.
TEST_F(DataCheckResultModel, TabCaptionsCountErrorsAndCautionsAndTheFirstCountedTabIsChosen) {
    struct Case {
        const char* name;
        std::vector<Finding> findings;
        std::vector<std::string> captions;
        int selected;
    };
    const std::vector<Case> cases = {
        {"findings only in type 3",
         {{3, "1", Evaluation::Error, "a", "1"}, {3, "2", Evaluation::Warning, "b", "1"}, {3, "3", Evaluation::Info, "c", "1"}, {0, "1", Evaluation::Info, "d", nullptr}},
         {"ファイル構成(0)", "ＸＭＬ構成(0)", "ＸＭＬ要素内容(0)", "ファイル内容(2)"},
         3},
        {"in types 2 and 3: the first positive count wins, not the largest",
         {{2, "1", Evaluation::Warning, "a", "1"}, {3, "1", Evaluation::Error, "b", "1"}, {3, "2", Evaluation::Error, "c", "1"}},
         {"ファイル構成(0)", "ＸＭＬ構成(0)", "ＸＭＬ要素内容(1)", "ファイル内容(2)"},
         2},
        {"only information",
         {{0, "1", Evaluation::Info, "a", nullptr}, {1, "1", Evaluation::Info, "b", "1"}},
         {"ファイル構成(0)", "ＸＭＬ構成(0)", "ＸＭＬ要素内容(0)", "ファイル内容(0)"},
         0},
        {"information between the errors and cautions of type 0, one error of type 2",
         {{0, "1", Evaluation::Error, "a", nullptr}, {0, "2", Evaluation::Info, "b", nullptr},
          {0, "3", Evaluation::Warning, "c", nullptr}, {0, "4", Evaluation::Info, "d", nullptr},
          {0, "5", Evaluation::Error, "e", nullptr}, {0, "6", Evaluation::Info, "f", nullptr},
          {2, "1", Evaluation::Error, "g", "1"}},
         {"ファイル構成(3)", "ＸＭＬ構成(0)", "ＸＭＬ要素内容(1)", "ファイル内容(0)"},
         0},
        {"an evaluation that is neither error nor caution is not counted",
         {{1, "1", "参考", "a", "1"}, {1, "2", Evaluation::Warning, "b", "1"}},
         {"ファイル構成(0)", "ＸＭＬ構成(1)", "ＸＭＬ要素内容(0)", "ファイル内容(0)"},
         1},
    };
    for (const Case& c : cases) {
        fill(c.findings);
        std::vector<std::string> captions;
        for (uint32_t type = 0; type < checkresult::PAGE_COUNT; ++type) {
            // The count takes in errors and cautions but no notes. In the first case type 3 has
            // one error, one caution and one note, so its caption ends in "(2)"; the note of type
            // 0 leaves that tab at "(0)". The temporary page lives until the end of this
            // statement, so its list may be passed on by reference.
            captions.push_back(checkresult::tabCaption(type, checkresult::countFindings(page(type)->getResultList())));
        }
        EXPECT_EQ(captions, c.captions) << c.name;
        // The first positive count from the left wins. With the counts 0, 0, 1 and 2 the answer is
        // 2 and not 3, and with four zeros it falls back to 0.
        EXPECT_EQ(checkresult::firstTabWithFindings(captions), c.selected) << c.name;
    }
    // a caption without a count, with "()" or "(0)" never selects its tab
    EXPECT_EQ(checkresult::firstTabWithFindings({"ファイル構成", "ＸＭＬ構成()", "x(0)", "y(abc)", "z(3"}), 0);
    // The count may have more than one digit: "c(12)" is read as 12 and selects the tab at
    // position 2.
    EXPECT_EQ(checkresult::firstTabWithFindings({"a(0)", "b(0)", "c(12)"}), 2);
    // The result is the position of the evaluation's picture in the image list. An empty or
    // unknown evaluation gives -1, which stands for no picture, so callers must not use the result
    // as an index without looking at it.
    EXPECT_EQ(checkresult::evaluationImage(Evaluation::Error), 0);
    EXPECT_EQ(checkresult::evaluationImage(Evaluation::Warning), 1);
    EXPECT_EQ(checkresult::evaluationImage(Evaluation::Info), 2);
    EXPECT_EQ(checkresult::evaluationImage(""), -1);
    EXPECT_EQ(checkresult::evaluationImage("参考"), -1);
}

// The page is filled first, so that it has something to lose when the log goes away.
TEST_F(DataCheckResultModel, WithoutACheckLogThePagesAreEmptyAndItIsLogged) {
    fill(kMixed);
    auto subject = page(3);
    ASSERT_EQ(subject->getResultList().size(), kTypeThreeShown);
    // Removing the category takes the log from under a page that still holds pointers to its
    // records.
    logging->removeCategory(LoggingManager::CHECK_LOG);
    checkLog = nullptr;
    // The filter is called directly, and its false tells that there was no log. An empty log is
    // another matter, since gathering nothing from an existing log answers true.
    EXPECT_FALSE(subject->getFilter()->initUpdate());
    // The list has to be emptied and not left as it was, because its pointers lead into the
    // removed log.
    EXPECT_TRUE(subject->getResultList().empty());
    EXPECT_EQ(checkresult::tabCaption(3, checkresult::countFindings(subject->getResultList())), "ファイル内容(0)");
    // The missing log is also written to the program's own log, where the fixture can look it up
    // by its text.
    EXPECT_FALSE(recordsWith("チェック結果のログがありません。").empty());
}

TEST_F(DataCheckResultModel, PageLayoutsFollowTheirCheckTypes) {
    // Only the keys are compared, in order, because rows, sorting and painting all find a cell's
    // value through the key of its column.
    auto keys = [](uint32_t type) {
        std::vector<std::string> out;
        for (const checkresult::Column& c : checkresult::pageColumns(type)) out.push_back(c.key);
        return out;
    };
    if (tarrow::kClientEdition) {
        // four rows of seven headings; an empty one leaves its column out
        const std::vector<std::vector<std::string>> rows = {
            {"評価", "NO", "ファイル名", "メッセージ", "", "", ""},
            {"評価", "NO", "メディア番号", "ファイル名", "メッセージ", "", ""},
            {"評価", "NO", "メディア番号", "ファイル名", "項目名", "要素内容", "メッセージ"},
            {"評価", "NO", "メディア番号", "ファイル名", "メッセージ", "", ""},
        };
        for (uint32_t type = 0; type < 4; ++type) EXPECT_EQ(keys(type), rows[type]) << type;
        // A type behind the last page has no columns. The answer is an empty list and no failure.
        EXPECT_TRUE(keys(4).empty());
        // Position 5 is 要素内容 here. In the general edition the same column stands at position 6,
        // because 済 comes before the others there.
        EXPECT_EQ(checkresult::pageColumns(2)[5].width, 200);
        return;
    }
    EXPECT_EQ(keys(0), (std::vector<std::string>{"済", "NO", "ファイル名", "評価", "メッセージ"}));
    EXPECT_EQ(keys(1), (std::vector<std::string>{"済", "NO", "評価", "メディア番号", "ファイル名", "メッセージ"}));
    EXPECT_EQ(keys(2), (std::vector<std::string>{"済", "NO", "評価", "メディア番号", "ファイル名", "項目名", "要素内容",
                                                 "メッセージ"}));
    // Types 1 and 3 share one layout, as rows 1 and 3 of the client's table do too.
    EXPECT_EQ(keys(3), keys(1));
    EXPECT_TRUE(keys(4).empty());
    EXPECT_EQ(checkresult::pageColumns(2)[6].width, 200);
}

// The sort is checked in two ways: against orders written out by hand, and against
// CheckResultCompare as a reference for each key and direction.
TEST_F(DataCheckResultModel, ColumnSortsAreNumericOrCollatedAndStable) {
    // twelve findings; file names repeat so that ties show
    const char* names[] = {"b", "a", "c", "a", "b", "c", "a", "b", "c", "a", "b", "c"};
    std::vector<Finding> findings;
    std::vector<std::string> numbers;
    // All the strings are made before any c_str() is taken. A vector that still grows moves its
    // strings, and the pointers in the findings would then dangle. This is why there are two
    // loops.
    for (int i = 0; i < 12; ++i) numbers.push_back(std::to_string(i + 1));
    for (int i = 0; i < 12; ++i) findings.push_back({3, numbers[i].c_str(), Evaluation::Error, names[i], numbers[i].c_str()});
    fill(findings);
    auto subject = page(3);
    // This is a reference to the subject's own list, so each sort starts from the order the one
    // before it left. The steps below depend on that.
    std::vector<Properties*>& rows = subject->getResultList();

    // NO is compared as a number. As text the descending order would begin with 9, 8, 7 and put 12
    // near the end.
    sortCheckResults(rows, "NO", false);
    EXPECT_EQ(column(rows, "NO"), (std::vector<std::string>{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    sortCheckResults(rows, "NO", true);
    EXPECT_EQ(column(rows, "NO"), numbers);
    // names descending; equal names keep the order they had (NO ascending)
    sortCheckResults(rows, "ファイル名", false);
    // Before this sort the list stood at 1 to 12. The name c belongs to 3, 6, 9 and 12, b to 1, 5,
    // 8 and 11, and a to 2, 4, 7 and 10. Within each name the numbers still rise, which an
    // unstable sort would not promise.
    EXPECT_EQ(column(rows, "NO"), (std::vector<std::string>{"3", "6", "9", "12", "1", "5", "8", "11", "2", "4", "7", "10"}));
    // メディア番号 by number: 9 before 10
    sortCheckResults(rows, "メディア番号", true);
    EXPECT_EQ(column(rows, "メディア番号"), numbers);

    // the keyed sort gives the order of the comparison object, for each key and direction
    fill({{2, "1", Evaluation::Warning, "ｶ.XML", "2"},
          {2, "2", Evaluation::Error, "き.XML", nullptr},
          {2, "3", Evaluation::Info, "あ.XML", "10"},
          {2, "x", Evaluation::Error, "A.XML", "9"},
          {2, "5", Evaluation::Warning, "a.XML", "abc"},
          {2, "6", Evaluation::Info, "", "1"}});
    // A new page is needed, because the log was filled again and the first page's records are no
    // longer those of the log.
    auto mixed = page(2);
    // The findings carry no 項目名 at all, so that key makes every row equal and the order must stay
    // as it was.
    for (const char* key : {"ファイル名", "評価", "NO", "メディア番号", "項目名"}) {
        for (bool ascending : {false, true}) {
            // Both copies start from the same order. A stable sort keeps the order of equal rows,
            // so two lists that began differently could end differently even under the same rule.
            std::vector<Properties*> keyed = mixed->getResultList();
            std::vector<Properties*> compared = keyed;
            sortCheckResults(keyed, key, ascending);
            // The standard stable sort with the comparison object sets the expected order, so the
            // two ways of sorting cannot drift apart without being noticed.
            std::stable_sort(compared.begin(), compared.end(), CheckResultCompare(ascending, key));
            EXPECT_EQ(keyed, compared) << key << " " << ascending;
        }
    }
    std::vector<Properties*> byName = mixed->getResultList();
    sortCheckResults(byName, "ファイル名", true);
    // The names go by collation and not by byte value: a.XML comes before A.XML although A.XML
    // stood earlier in the log, and half-width ｶ is placed before き. The client's list is shorter,
    // because あ.XML and the empty name belong to notes.
    EXPECT_EQ(column(byName, "ファイル名"),
              (tarrow::kClientEdition ? std::vector<std::string>{"a.XML", "A.XML", "ｶ.XML", "き.XML"}
                                      : std::vector<std::string>{"", "a.XML", "A.XML", "あ.XML", "ｶ.XML", "き.XML"}));
    // "x" and "abc" read as 0; a missing メディア番号 too
    std::vector<Properties*> byMedia = mixed->getResultList();
    // In the general edition the values read 2, 0, 10, 9, 0 and 1. Rising, that gives the two
    // zeros in their old order (NO 2, then 5), then 1 (NO 6), 2 (NO 1), 9 (NO x) and 10 (NO 3).
    sortCheckResults(byMedia, "メディア番号", true);
    // the client's page numbered its findings 1 … 4 as it gathered them
    EXPECT_EQ(column(byMedia, "NO"), (tarrow::kClientEdition ? std::vector<std::string>{"2", "4", "1", "3"}
                                                             : std::vector<std::string>{"2", "5", "6", "1", "x", "3"}));
}

TEST_F(DataCheckResultModel, ReviewMarkReachesOnlyItsRecordAndIsSavedWithTheCheckResults) {
    // The number 5 occurs in type 2 and in type 3, so a receiver that looked at NO alone would
    // mark two findings. The "x" is a NO that is no number.
    fill({{2, "5", Evaluation::Error, "a", "1"}, {3, "5", Evaluation::Error, "b", "1"}, {2, "4", Evaluation::Warning, "c", "1"},
          {2, "x", Evaluation::Info, "d", "1"}, {2, "6", Evaluation::Info, "e", "1"}});
    // The marks are read from the log itself and not from a page, in the order in which the
    // findings were filled in.
    auto marks = [this] { return column(checkLog->getErrList(), "済"); };
    // The parameter types matter as much as the names: the type and NO are DWORD and the mark is
    // int. A value of another type under the same name is treated as missing, as the end of this
    // test shows.
    auto bag = [](DWORD type, DWORD no, int mark) {
        auto parameter = std::make_unique<CommandParameter>();
        parameter->setParameter("CheckType", new TParameter<DWORD>(type));
        parameter->setParameter("済", new TParameter<int>(mark));
        parameter->setParameter("NO", new TParameter<DWORD>(no));
        return parameter;
    };
    // The bag asks for type 2 and NO 5. Of the two findings numbered 5 the first alone changes,
    // because the second is of type 3.
    EXPECT_TRUE(mark(bag(2, 5, 1).get()));
    EXPECT_EQ(marks(), (std::vector<std::string>{"1", "0", "0", "0", "0"}));

    // saved with the work area: "済" 1 on that record only
    const std::string work = rz::test::makeTempDir("checkresult");
    // The results are written below the work path, so the WORK folder is created before the save.
    std::filesystem::create_directories(work + "/WORK");
    Properties settings;
    settings.setProperty("WorkPath", MasterItem(work));
    ASSERT_TRUE(CheckResultFile(settings).saveCheckResult());
    // The log is emptied between saving and loading. Whatever the next lines find must therefore
    // have come from the file and not from records that were still in memory.
    fill({});
    ASSERT_TRUE(CheckResultFile(settings).loadCheckResult());
    EXPECT_EQ(marks(), (std::vector<std::string>{"1", "0", "0", "0", "0"}));
    EXPECT_EQ(column(checkLog->getErrList(), "ファイル名"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // The mark works in both directions: 0 takes it back from the record that the load has just
    // made.
    EXPECT_TRUE(mark(bag(2, 5, 0).get()));
    EXPECT_EQ(marks(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));

    // no such finding, a "NO" that was no number (0), a missing key or a wrong type: nothing
    // changes, and the answer is still true
    EXPECT_TRUE(mark(bag(1, 5, 1).get()));
    // The finding whose NO is "x" is not reached by the number 0, although the column sort reads
    // an unreadable number as 0.
    EXPECT_TRUE(mark(bag(2, 0, 1).get()));
    // This bag is built in two stages: first without 済, then with 済 as a string where an int is
    // expected. It names type 2 and NO 4, which exist, so only the mark itself can be what stops
    // the change.
    auto partial = std::make_unique<CommandParameter>();
    partial->setParameter("CheckType", new TParameter<DWORD>(2));
    partial->setParameter("NO", new TParameter<DWORD>(4));
    EXPECT_TRUE(mark(partial.get()));
    partial->setParameter("済", new TParameter<std::string>("1"));
    EXPECT_TRUE(mark(partial.get()));
    EXPECT_EQ(marks(), (std::vector<std::string>{"0", "0", "0", "0", "0"}));

    // without a check log: false
    logging->removeCategory(LoggingManager::CHECK_LOG);
    checkLog = nullptr;
    // A missing log is the one case here that answers false; a request that matches no finding is
    // answered with true.
    EXPECT_FALSE(mark(bag(2, 5, 1).get()));
}

namespace {

class ReadingState : public WorkAreaManager {
public:
    using WorkAreaManager::WorkAreaManager;
    bool isCompleted() override {
        // The failure is tested before the flag, so a test can make the question fail whatever
        // value completed has.
        if (fails) throw std::runtime_error("no work area");
        return completed;
    }
    bool completed = false;
    bool fails = false;
};

// This fixture adds a work area and a message box script to the check log, which is what the menu
// command asks for before it opens the window.
class DataCheckResultCommand : public DataCheckResultModel {
protected:
    void SetUp() override {
        DataCheckResultModel::SetUp();
        // The work area is handed to the fixture with add(), and the member is just a way to reach
        // it. After a drop() the pointer is stale, so a test that drops it must put a new one
        // here.
        workArea = new ReadingState(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        // The script takes the place of the modal box, which would otherwise wait for somebody to
        // press a button. It notes the text and answers IDOK.
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return IDOK;
        });
    }
    void TearDown() override {
        // The script holds the address of this fixture, so it is taken out before the fixture goes
        // away.
        rz::setMessageBoxScript(nullptr);
        // A test may have dropped the window manager and set the pointer to null, hence the test
        // for it. The list is emptied before the base takes the managers down.
        if (windows != nullptr) windows->getWndList().clear();
        DataCheckResultModel::TearDown();
    }

    ReadingState* workArea = nullptr;
    std::vector<std::string> boxes;
};

// Records what its update handler is told.
class RecordingItem : public CCmdUI {
public:
    // The base is not called, because there is no menu or button behind this item; what the
    // handler decided is simply kept.
    void Enable(BOOL on) override {
        enabled = on != FALSE;
        ++calls;
    }
    bool enabled = false;
    // The flag starts as false, so it alone cannot tell an item that was disabled from one that
    // was not touched. The counter can.
    int calls = 0;
};

}  // namespace

// The work area is taken through its states one after another: not read, failing, absent, then
// read with checks. The update handler and the command must agree in each state where both are
// asked.
TEST_F(DataCheckResultCommand, OfferedAndOpenedOnlyAfterAReading) {
    TestFactory& windowsOf31 = factoryFor(31);
    DataCheckResultController controller(product);
    RecordingItem item;
    item.m_nID = MenuCommand::DataCheckResult;

    // before a reading: disabled, and the command does nothing but answers taken
    EXPECT_EQ(controller.OnUpdateCmdUI(&item), 1);
    // The item has to have been told once that it is disabled; its starting value would look the
    // same.
    EXPECT_EQ(item.calls, 1);
    EXPECT_FALSE(item.enabled);
    // The 1 means that the command number was taken, not that a window was opened. The next two
    // lines show that there was neither a window nor a message.
    EXPECT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    EXPECT_TRUE(windowsOf31.made.empty());
    EXPECT_TRUE(boxes.empty());
    // a failing work area counts as not read
    workArea->fails = true;
    // The exception from the work area must not get out of the update handler; it is turned into a
    // disabled item.
    EXPECT_EQ(controller.OnUpdateCmdUI(&item), 1);
    EXPECT_FALSE(item.enabled);
    workArea->fails = false;
    // so does a product without a work area (asked on every update pass)
    drop(MANAGER_WORKAREA);
    EXPECT_EQ(controller.OnUpdateCmdUI(&item), 1);
    EXPECT_FALSE(item.enabled);
    EXPECT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    // The former object went with drop(), so a new one is made and the member set again before it
    // is used below. The new one starts as not completed.
    workArea = new ReadingState(MANAGER_TYPE{product, MANAGER_WORKAREA});
    workArea->setProperties(new Properties());
    add(MANAGER_WORKAREA, workArea);

    // other numbers are not this controller's
    RecordingItem other;
    other.m_nID = MenuCommand::InspectionShow;
    // The answer 0 leaves the number to other controllers, and the item must stay untouched, which
    // the counter of 0 confirms.
    EXPECT_EQ(controller.OnUpdateCmdUI(&other), 0);
    EXPECT_EQ(other.calls, 0);
    EXPECT_EQ(controller.OnCommand(MenuCommand::InspectionShow, nullptr), 0);
    EXPECT_EQ(controller.OnCommand(0, nullptr), 0);

    // after a reading with checks: enabled, opens (31, 0) without a message
    workArea->completed = true;
    // The reading was made with the data check, so the window opens without the notice about
    // browsing.
    workArea->getProperties().setProperty("DataCheck", MasterItem("1"));
    EXPECT_EQ(controller.OnUpdateCmdUI(&item), 1);
    EXPECT_TRUE(item.enabled);
    EXPECT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    // The factory notes each window as type and key, so "31/0" is the check-result window with key
    // 0.
    EXPECT_EQ(windowsOf31.made, (std::vector<std::string>{"31/0"}));
    EXPECT_TRUE(boxes.empty());

    // again: the open window is kept (one that is no MDI child is logged, not made anew)
    EXPECT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    // The first window is still in the manager's list, so the second command must not ask the
    // factory for another.
    EXPECT_EQ(windowsOf31.made.size(), 1u);
    EXPECT_EQ(recordsWith("ウィンドウの制御に失敗しました。").size(), 1u);
}

// The reading is complete but was made without the data check. The command then gives its notice
// and opens the window all the same.
TEST_F(DataCheckResultCommand, ABrowsingReadingSaysSoEveryTime) {
    TestFactory& windowsOf31 = factoryFor(31);
    DataCheckResultController controller(product);
    workArea->completed = true;
    workArea->getProperties().setProperty("DataCheck", MasterItem("0"));
    EXPECT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    EXPECT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
    const std::string message = "データの閲覧の場合チェック結果は存在しません。\nXML構成のみ表示します。";
    // The notice comes with every command, even when the window is already open, while the window
    // itself is made once.
    EXPECT_EQ(boxes, (std::vector<std::string>{message, message}));
    EXPECT_EQ(windowsOf31.made, (std::vector<std::string>{"31/0"}));
}

TEST_F(DataCheckResultCommand, AWindowThatCannotBeMadeFailsTheCommand) {
    TestFactory& windowsOf31 = factoryFor(31);
    // The factory is told to refuse key 0, the key the command asks for.
    windowsOf31.refuse.insert(0);
    workArea->completed = true;
    workArea->getProperties().setProperty("DataCheck", MasterItem("1"));
    DataCheckResultController controller(product);
    controller.OnCommand(MenuCommand::DataCheckResult, nullptr);
    EXPECT_TRUE(windowsOf31.made.empty());
    // Without a window manager the command has nobody to ask for a window. The member is set to
    // null with it, because TearDown would otherwise reach for a manager that has gone.
    drop(MANAGER_WINDOW);
    windows = nullptr;
    // This time the answer is 0, unlike the command before a reading, which is taken and does
    // nothing.
    EXPECT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 0);
}

namespace {

// One real page dialog is built here with its controller, subject and observer, but without the
// tab control and window around it. The command factory is exchanged for one that notes each
// number it is asked for.
class DataCheckResultPageWindow : public DataCheckResultModel {
protected:
    void SetUp() override {
        DataCheckResultModel::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        commands = new CountingCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        // The base fixture's pointer has to follow the exchange, because the factory it pointed to
        // was dropped.
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);
        const char* names[] = {"b", "a", "c", "a", "b", "c", "a", "b", "c", "a", "b", "c"};
        std::vector<Finding> findings;
        // The strings are completed before the next loop takes their c_str(); a growing vector
        // would move them.
        for (int i = 0; i < 12; ++i) {
            numbers.push_back(std::to_string(i + 1));
        }
        for (int i = 0; i < 12; ++i) {
            // the client's pages leave notes out: there every fourth finding is a caution
            const char* fourth = tarrow::kClientEdition ? Evaluation::Warning : Evaluation::Info;
            // The condition i % 4 == 3 picks the numbers 4, 8 and 12. The general page thus has
            // nine errors and three notes, while the client's has nine errors and three cautions.
            // メディア番号 repeats the NO.
            findings.push_back({2, numbers[i].c_str(), i % 4 == 3 ? fourth : Evaluation::Error, names[i], numbers[i].c_str()});
        }
        // A thirteenth finding of another type lies in the same log. It must appear neither in
        // this page's rows nor in its count.
        findings.push_back({3, "1", Evaluation::Error, "other page", "1"});
        fill(findings);
        // The second finding, NO 2, starts as reviewed, so that a ticked box can be followed
        // through the sorts.
        checkLog->getErrList()[1]->setProperty("済", MasterItem("1"));
        // The fifth finding, NO 5, has no object, which the jump test needs.
        checkLog->getErrList()[4]->setProperty("ObjectID", MasterItem("0"));

        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 900, 500, nullptr, nullptr));
        // One observer serves both the controller and the subject. This is the link through which
        // the gathered findings reach the page.
        observer = new DataCheckResultPageObserver();
        controller = std::make_unique<DataCheckResultPageController>(product, observer);
        subject = std::make_unique<DataCheckResultPageSubject>(product);
        subject->attachObserver(observer);
        // The type is set before the page is created, so the rows and the caption are those of
        // type 2 from the start.
        subject->setCheckType(2);
        page = controller->getVisitorWnd();
        page->setPageIndex(2);
        // The guard has to be alive while Create() looks up the dialog template by its number, so
        // it is declared just before.
        tarrow::ResourceHandleGuard resources;
        ASSERT_TRUE(page->Create(DataCheckResultPage::IDD, &parent));
    }
    void TearDown() override {
        // The subject leaves the change manager first, so that the manager keeps no pointer to it.
        // Then the window is destroyed while its controller still exists, and the objects follow,
        // with the parent window last. The null tests matter because a failed ASSERT in SetUp
        // still leads here.
        if (subject) tarrowChanges->removeSubject(subject.get());
        if (page != nullptr && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
        controller.reset();
        subject.reset();
        delete page;
        parent.DestroyWindow();
        DataCheckResultModel::TearDown();
    }

    // The column is the one in the data and not the place on the screen, so the result is the same
    // where the columns are shown in another order.
    std::vector<std::string> shown(int column) {
        std::vector<std::string> texts;
        CListCtrl& list = page->getListCtrl();
        for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(std::string(list.GetItemText(row, column)));
        return texts;
    }
    // The mask asks for the picture number alone. In the results 0 means not sorted, 1 ascending
    // and 2 descending.
    std::vector<int> headerImages() {
        std::vector<int> images;
        CHeaderCtrl* header = page->getListCtrl().GetHeaderCtrl();
        for (int i = 0; i < header->GetItemCount(); ++i) {
            HDITEM item{};
            item.mask = HDI_IMAGE;
            header->GetItem(i, &item);
            images.push_back(item.iImage);
        }
        return images;
    }
    // The page gets the same notification that the list sends after a click on a heading. It is
    // sent and not posted, so the sort is done when this returns. The row is -1, as a click on a
    // heading belongs to no row.
    void clickHeader(int column) {
        NMLISTVIEW click{};
        click.hdr.hwndFrom = page->getListCtrl().GetSafeHwnd();
        click.hdr.idFrom = DataCheckResultPage::IDC_LIST;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = column;
        page->SendMessage(WM_NOTIFY, DataCheckResultPage::IDC_LIST, reinterpret_cast<LPARAM>(&click));
    }
    std::vector<std::string> marks() { return column(checkLog->getErrList(), "済"); }

    CountingCommands* commands = nullptr;
    std::vector<std::string> numbers;
    CWnd parent;
    DataCheckResultPageObserver* observer = nullptr;
    std::unique_ptr<DataCheckResultPageController> controller;
    std::unique_ptr<DataCheckResultPageSubject> subject;
    DataCheckResultPage* page = nullptr;
};

}  // namespace

TEST_F(DataCheckResultPageWindow, ThePageListsItsFindingsAndSortsByTheClickedColumn) {
    // The list shows twelve findings in both editions, but the count leaves the notes out: 12 - 3
    // = 9 in the general edition, while the client has cautions in their place and counts all 12.
    EXPECT_EQ(page->getCaption(), tarrow::kClientEdition ? "ＸＭＬ要素内容(12)" : "ＸＭＬ要素内容(9)");
    // Column 1 holds the NO in both editions, so it can serve to follow the rows through the
    // sorts. Before any click they stand in the order of the log.
    EXPECT_EQ(shown(1), numbers);
    if (tarrow::kClientEdition) {
        // the client's headings, the evaluation first, and no review box
        EXPECT_EQ(page->getColumnKeys(), (std::vector<std::string>{"評価", "NO", "メディア番号", "ファイル名", "項目名",
                                                                   "要素内容", "メッセージ"}));
        EXPECT_EQ(page->getListCtrl().GetExtendedStyle() & LVS_EX_CHECKBOXES, 0u);
        // shown with NO first, the evaluation second; the header's item rectangles say the same
        std::vector<int> order(7, -1);
        ASSERT_TRUE(page->getListCtrl().GetColumnOrderArray(order.data(), 7));
        // The array lists the column for each place from left to right: place 0 shows column 1,
        // the NO, and place 1 shows column 0, the evaluation. Texts and clicks go on using the
        // column numbers.
        EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 3, 4, 5, 6}));
        CRect numberHead, evaluationHead;
        page->getListCtrl().GetHeaderCtrl()->GetItemRect(1, &numberHead);
        page->getListCtrl().GetHeaderCtrl()->GetItemRect(0, &evaluationHead);
        EXPECT_EQ(numberHead.left, 0);
        EXPECT_EQ(evaluationHead.left, numberHead.right);
        EXPECT_EQ(shown(3), (std::vector<std::string>{"b", "a", "c", "a", "b", "c", "a", "b", "c", "a", "b", "c"}));
        clickHeader(1);  // NO: descending first, then ascending
        EXPECT_EQ(shown(1), (std::vector<std::string>{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        // The mark 2 stands on the clicked column alone; the six others are at 0.
        EXPECT_EQ(headerImages(), (std::vector<int>{0, 2, 0, 0, 0, 0, 0}));
        clickHeader(1);
        EXPECT_EQ(shown(1), numbers);
        EXPECT_EQ(headerImages(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));
        clickHeader(3);  // ファイル名 descending, ties in order; each row keeps its NO
        EXPECT_EQ(shown(1), (std::vector<std::string>{"3", "6", "9", "12", "1", "5", "8", "11", "2", "4", "7", "10"}));
        EXPECT_EQ(headerImages(), (std::vector<int>{0, 0, 0, 2, 0, 0, 0}));
        EXPECT_TRUE(commands->made.empty());
        return;
    }
    // In the general edition the file name is column 4, one place further than in the client,
    // because 済 stands in front.
    EXPECT_EQ(shown(4), (std::vector<std::string>{"b", "a", "c", "a", "b", "c", "a", "b", "c", "a", "b", "c"}));
    // Row 1 is NO 2, the finding set as reviewed in SetUp, and row 0 has no mark.
    EXPECT_TRUE(page->getListCtrl().GetCheck(1));
    EXPECT_FALSE(page->getListCtrl().GetCheck(0));
    // The item data carries the number from ObjectID, so a row can be led back to its object
    // without reading its text.
    EXPECT_EQ(page->getListCtrl().GetItemData(0), 17u);
    // The subject has twelve findings and not thirteen, since the one of type 3 belongs to another
    // page.
    EXPECT_EQ(subject->getResultList().size(), 12u);

    // NO: 12 … 1 (descending first); again: 1 … 12; then names descending, ties in order
    clickHeader(1);
    EXPECT_EQ(shown(1), (std::vector<std::string>{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(headerImages(), (std::vector<int>{0, 2, 0, 0, 0, 0, 0, 0}));
    clickHeader(1);
    EXPECT_EQ(shown(1), numbers);
    EXPECT_EQ(headerImages(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0}));
    clickHeader(4);
    EXPECT_EQ(shown(1), (std::vector<std::string>{"3", "6", "9", "12", "1", "5", "8", "11", "2", "4", "7", "10"}));
    // The mark has moved to the newly clicked column, and the former one is back at 0. The new
    // column starts descending again, whatever direction the last one had.
    EXPECT_EQ(headerImages(), (std::vector<int>{0, 0, 0, 0, 2, 0, 0, 0}));
    // the marks follow their findings; restoring them sent nothing
    EXPECT_TRUE(page->getListCtrl().GetCheck(8));  // NO 2
    // Setting the boxes again after a sort must not look like a tick by the user. Each would
    // otherwise send a save request for a mark that did not change.
    EXPECT_TRUE(commands->made.empty());
    EXPECT_EQ(marks(), (std::vector<std::string>{"0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

// The page is sorted first, so that the row number and the place in the log differ and a mix-up
// between them shows.
TEST_F(DataCheckResultPageWindow, TickingARowMarksItsFindingOnly) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the client's findings carry no review mark";
    // With twelve rows falling from 12, row 7 holds 12 - 7 = 5.
    clickHeader(1);  // 12 … 1: row 7 is NO 5
    ASSERT_EQ(std::string(page->getListCtrl().GetItemText(7, 1)), "5");
    page->getListCtrl().SetCheck(7, TRUE);
    EXPECT_EQ(commands->made, (std::vector<unsigned int>{Command::DataCheckResultSave}));
    // The mark is at place 4 of the log, which is NO 5, beside the older one of NO 2. The sort
    // changed the page and left the order of the log as it was. The recording factory must have
    // let the save run, since the mark has really arrived.
    EXPECT_EQ(marks(), (std::vector<std::string>{"0", "1", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0"}));
    page->getListCtrl().SetCheck(7, FALSE);
    EXPECT_EQ(marks(), (std::vector<std::string>{"0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    // Ticking and unticking each sent one request, so two in all.
    EXPECT_EQ(commands->made.size(), 2u);
}

namespace ui = rz::test::ui;

// A column dragged wider by the person keeps its width in the next page of the same check type
// (a window opened again); pages of another type keep their own widths, and a page whose columns
// were not dragged shows the defaults.
TEST_F(DataCheckResultPageWindow, ADraggedColumnWidthIsKeptForTheNextPageOfItsType) {
    // The widths are read from the list control itself and not from the page's table, so they are
    // what the user would see.
    auto widths = [](DataCheckResultPage& shownPage) {
        std::vector<int> out;
        CListCtrl& list = shownPage.getListCtrl();
        for (int c = 0; c < list.GetHeaderCtrl()->GetItemCount(); ++c) out.push_back(list.GetColumnWidth(c));
        return out;
    };
    // The pointer takes hold one pixel inside the right edge of the heading, where the border can
    // be dragged, at half its height. The queue is then emptied, so that the new width is in place
    // before it is read.
    auto dragBorder = [](DataCheckResultPage& shownPage, int column, int by) {
        CListCtrl& list = shownPage.getListCtrl();
        CRect item;
        list.GetHeaderCtrl()->GetItemRect(column, &item);
        HWND header = list.GetHeaderCtrl()->GetSafeHwnd();
        ui::drag(header, POINT{item.right - 1, item.Height() / 2}, POINT{item.right - 1 + by, item.Height() / 2});
        ui::pumpUntilIdle();
    };
    // These pages have no controller or subject, because widths need no findings. The caller gets
    // a raw pointer and must destroy the window and then delete the page.
    auto pageOf = [&](uint32_t index) {
        auto* made = new DataCheckResultPage();
        made->setPageIndex(index);
        tarrow::ResourceHandleGuard resources;
        EXPECT_TRUE(made->Create(DataCheckResultPage::IDD, &parent));
        made->ShowWindow(SW_SHOWNOACTIVATE);
        return made;
    };
    // The windows are shown without being activated, because a drag with the pointer needs
    // something visible to act on.
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    page->ShowWindow(SW_SHOWNOACTIVATE);
    const std::vector<int> defaults = widths(*page);
    // Column 3 is dragged next, so there must be at least four columns.
    ASSERT_GE(defaults.size(), 4u);
    dragBorder(*page, 3, 40);
    std::vector<int> dragged = defaults;
    dragged[3] += 40;
    // The page itself must have taken the 40 pixels before it makes sense to look for them in the
    // next one.
    ASSERT_EQ(widths(*page), dragged);
    // The first page is closed before the next is made, as when the window is opened again. The
    // object stays for TearDown, which finds no window left in it and just deletes it.
    page->DestroyWindow();

    DataCheckResultPage* again = pageOf(2);
    EXPECT_EQ(widths(*again), dragged);
    DataCheckResultPage* other = pageOf(3);
    std::vector<int> otherDefaults;
    // The expected widths come from the page's own heading slots. A slot with an empty heading or
    // a width of 0 gives no column, so it is skipped here too, and the two lists then match place
    // by place.
    for (int slot = 0; slot < DataCheckResultPage::HEADER_SLOTS; ++slot) {
        if (!other->getHeaderText(slot).empty() && other->getHeaderWidth(slot) != 0)
            otherDefaults.push_back(other->getHeaderWidth(slot));
    }
    EXPECT_EQ(widths(*other), otherDefaults);
    // the width dragged back is the one kept then
    dragBorder(*again, 3, -40);
    again->DestroyWindow();
    delete again;
    DataCheckResultPage* last = pageOf(2);
    // After 40 out and 40 back the kept width equals the default again. This also leaves the width
    // as it was for tests that run later.
    EXPECT_EQ(widths(*last), defaults);
    for (DataCheckResultPage* made : {other, last}) {
        made->DestroyWindow();
        delete made;
    }
}

// A finding's cell too narrow for its text shows the whole text in a tip while the pointer rests
// on it (the list asks the page for the text); a cell whose text fits shows none.
TEST_F(DataCheckResultPageWindow, ACutCellShowsItsWholeTextInATip) {
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    page->ShowWindow(SW_SHOWNOACTIVATE);
    CListCtrl& list = page->getListCtrl();
    // The list style that makes such tips possible is set by the page; without it the pointer
    // could rest on a cell to no effect.
    EXPECT_NE(list.GetExtendedStyle() & LVS_EX_LABELTIP, 0u);
    list.SetColumnWidth(1, 12);  // "NO": room for one digit only
    // The pointer is moved to a place 4 pixels inside the cell, the queue is emptied, and the
    // list's tip control is asked for its text. No tip control, or one without a tool, counts as
    // no tip and gives an empty string.
    auto tipAt = [&](int row, int column) -> std::string {
        CRect cell;
        list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        ui::move(list.GetSafeHwnd(), POINT{cell.left + 4, cell.CenterPoint().y});
        ui::pumpUntilIdle();
        HWND tips = reinterpret_cast<HWND>(list.SendMessage(LVM_GETTOOLTIPS));
        if (tips == nullptr || ::SendMessage(tips, TTM_GETTOOLCOUNT, 0, 0) == 0) return "";
        char text[128] = {};
        TOOLINFOA tool{};
        // The structure has to give its size and name the tool by the list's window and the number
        // 1, or the tip control would not find the text asked for.
        tool.cbSize = sizeof tool;
        tool.hwnd = list.GetSafeHwnd();
        tool.uId = 1;
        tool.lpszText = text;
        ::SendMessage(tips, TTM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(&tool));
        return text;
    };
    // Row 10 holds NO 11, whose two digits do not fit into the 12 pixels.
    EXPECT_EQ(tipAt(10, 1), "11");
    // Row 2 holds NO 3, whose single digit fits. The tip of the cell before must be gone as well.
    EXPECT_EQ(tipAt(2, 1), "");
    // A cut cell after one that fitted must bring the tip back with its own text, not with the
    // "11" shown earlier.
    EXPECT_EQ(tipAt(11, 1), "12");
}

// The list holds no texts of its own: what it paints after a sort comes from the page's findings,
// in their new order, with the "評価" marks and the ticked box of NO 2.
TEST_F(DataCheckResultPageWindow, ThePaintedRowsComeFromTheFindingsInTheirOrder) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "reads cells at the general edition's column places";
    parent.ShowWindow(SW_SHOWNA);
    // The page is made large enough for all twelve rows, because rows outside the visible part are
    // not painted and would be missing from the counts below.
    page->MoveWindow(0, 0, 900, 500);
    page->ShowWindow(SW_SHOWNA);
    clickHeader(4);  // names descending: c (NO 3, 6, 9, 12), b (1, 5, 8, 11), a (2, 4, 7, 10)
    HWND list = page->getListCtrl().GetSafeHwnd();
    // Blank pictures are enough, as the recording looks at their numbers alone. Three are needed,
    // for the places 0 to 2 that evaluationImage() gives.
    HIMAGELIST images = ImageList_Create(18, 18, ILC_COLOR32, 3, 0);
    for (int i = 0; i < 3; ++i) ImageList_Add(images, CreateBitmap(18, 18, 1, 32, nullptr), nullptr);
    ::SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
    // The list is painted anew after the sort and the picture list are in place, so the recording
    // holds this state and no earlier one.
    ui::repaint(list);
    const std::vector<std::string> texts = rz::rec::paintedTexts(list);
    // Four texts must be there before the first four are copied out of the vector.
    ASSERT_GE(texts.size(), 4u) << rz::rec::dump(rz::rec::lastPaint(list));
    // The first row is NO 3, with its evaluation, メディア番号 3 and the name c. The 済 column comes
    // before them but paints a box and no text.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"3", Evaluation::Error, "3", "c"}));
    EXPECT_TRUE(ui::paintedText(list, Evaluation::Info));
    std::vector<int> marks;
    for (const rz::rec::Entry& e : ui::paintedOfKind(list, "ImageList_Draw")) marks.push_back(e.index);
    // The numbers 4, 8 and 12 are notes and the other nine findings are errors, so picture 0 is
    // drawn nine times and picture 2 three times.
    EXPECT_EQ(std::count(marks.begin(), marks.end(), 0), 9) << "nine エラー";
    EXPECT_EQ(std::count(marks.begin(), marks.end(), 2), 3) << "three 情報";
    EXPECT_EQ(ui::paintedOfKind(list, "DrawFrameControl").size(), 12u) << "a box on every row";
    EXPECT_TRUE(page->getListCtrl().GetCheck(8)) << "NO 2";
    ::SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, 0);
    // The list was told to let go of the pictures just before; destroying them while it still used
    // them would leave it with a dead handle.
    ImageList_Destroy(images);
}

TEST_F(DataCheckResultPageWindow, AJumpNeedsASelectedRowWithAnObject) {
    // no row selected: nothing
    EXPECT_FALSE(controller->showInFileList());
    // NO 5 has "ObjectID" 0: nothing
    page->getListCtrl().SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    // Row 4 is NO 5, since the page has not been sorted. A selection is there this time, so what
    // stops the jump is the missing object.
    EXPECT_FALSE(controller->showInFileList());
    EXPECT_TRUE(commands->made.empty());
}

namespace {

// A page of file-composition findings about objects of the delivery: the index file (a
// management file), a file listed under folder 40 and a file that no view node lists.
class DataCheckResultJump : public tarrow_test::FileListModel {
protected:
    // This fixture stands on the file list's model, which has objects and view nodes, and so it
    // sets up the check log and the recording factory again by itself.
    void SetUp() override {
        FileListModel::SetUp();
        logging->removeCategory(LoggingManager::CHECK_LOG);
        checkLog = new CheckLogAppender(LoggingManager::CHECK_LOG);
        logging->setAppender(LoggingManager::CHECK_LOG, checkLog);
        drop(MANAGER_COMMAND_FACTORY);
        commands = new CountingCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);

        // The three objects differ in what decides the jump: a management file by its role, a file
        // under a folder of the view, and a delivered file that no folder holds.
        IRoroz* index = make(tarrow_test::kRecord, ROLE_CONTROLFILE, "INDEX_D.XML");
        IRoroz* listed = make(tarrow_test::kRecord, ROLE_REALFILE, "A.PDF");
        IRoroz* unlisted = make(tarrow_test::kRecord, ROLE_REALFILE, "B.PDF");
        ViewNode* top = node(nullptr, 1, "検査");
        ViewNode* drawings = node(top, 40, "DRAWING");
        // Of the three objects this one alone gets a node in the view, below the folder with
        // number 40.
        fileNode(drawings, listed);
        ASSERT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));
        CheckLogAppender::ErrList list;
        // The rows get the numbers 1 to 3 and the real object numbers, which replace the empty NO
        // and the fixed 17 that record() put in.
        unsigned int no = 0;
        for (IRoroz* object : {index, listed, unlisted}) {
            Properties* report = ::record({0, "", Evaluation::Error, object->getName().c_str(), nullptr});
            report->setProperty("NO", MasterItem(std::to_string(++no)));
            report->setProperty("ObjectID", MasterItem(std::to_string(object->getID())));
            list.push_back(report);
        }
        checkLog->replaceErrList(std::move(list));

        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 900, 500, nullptr, nullptr));
        auto* observer = new DataCheckResultPageObserver();
        controller = std::make_unique<DataCheckResultPageController>(product, observer);
        // The check type is not set here and stays at 0, which is why the findings above are made
        // with type 0.
        subject = std::make_unique<DataCheckResultPageSubject>(product);
        subject->attachObserver(observer);
        page = controller->getVisitorWnd();
        tarrow::ResourceHandleGuard resources;
        ASSERT_TRUE(page->Create(DataCheckResultPage::IDD, &parent));
    }
    void TearDown() override {
        // The order is that of the other page fixture: out of the change manager, window,
        // controller, subject, page, parent. The window list is emptied before the base goes down.
        if (subject) tarrowChanges->removeSubject(subject.get());
        if (page != nullptr && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
        controller.reset();
        subject.reset();
        delete page;
        parent.DestroyWindow();
        windows->getWndList().clear();
        FileListModel::TearDown();
    }

    // The numbers noted before are cleared, so the result holds the commands of this one jump.
    // Each row's selection is set or cleared in turn, which leaves the given row as the only one
    // selected.
    std::vector<unsigned int> jumpFrom(int row) {
        commands->made.clear();
        CListCtrl& list = page->getListCtrl();
        for (int i = 0; i < list.GetItemCount(); ++i) list.SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
        controller->showInFileList();
        return commands->made;
    }

    CheckLogAppender* checkLog = nullptr;
    CountingCommands* commands = nullptr;
    CWnd parent;
    std::unique_ptr<DataCheckResultPageController> controller;
    std::unique_ptr<DataCheckResultPageSubject> subject;
    DataCheckResultPage* page = nullptr;
};

}  // namespace

TEST_F(DataCheckResultJump, AManagementFileOrAnUnlistedFileIsPreviewedAListedOneOpensItsFolder) {
    // The jumps below go by row number, so all three findings must be on the page first, in the
    // order of the log.
    ASSERT_EQ(page->getListCtrl().GetItemCount(), 3);
    EXPECT_EQ(jumpFrom(0), (std::vector<unsigned int>{Command::FilePreview}));
    // No folder window is open yet, so the listed file asks for its file list to be opened. With
    // the window open, the jump takes another way, which a later test follows.
    EXPECT_EQ(jumpFrom(1), (std::vector<unsigned int>{Command::ShowFileList}));
    // the client opens an unlisted delivered file with its application
    EXPECT_EQ(jumpFrom(2), (std::vector<unsigned int>{tarrow::kClientEdition ? Command::FileAppOpen : Command::FilePreview}));
}

#if TARROW_CLIENT_EDITION
namespace {

// Records the path and object that Command::FileAppOpen carried, in place of opening the file.
class OpenedFile : public ICommand {
public:
    OpenedFile(COMMAND_TYPE type, std::vector<std::string>* opened) : ICommand(type), opened(opened) {}
    bool execute() override {
        // The path and the object's number are joined with a space into one text, so a single
        // comparison checks both.
        opened->push_back(getTParameter<std::string>(getParameter(), "GeneralStr")->getValue() + " " +
                          std::to_string(getTParameter<unsigned int>(getParameter(), "RorozObjectID")->getValue()));
        return true;
    }
    // The vector belongs to the factory that made the command, so the factory must live at least
    // as long as the command runs.
    std::vector<std::string>* opened;
};

class OpenedFiles : public tarrow_test::RecordingCommands {
public:
    using RecordingCommands::RecordingCommands;
    // The one number of interest gets the recording command, and the others go to the base. As the
    // base is passed by for that number, it is noted in made here.
    ICommand* createCommand(unsigned int id) override {
        if (id != Command::FileAppOpen) return RecordingCommands::createCommand(id);
        made.push_back(id);
        return new OpenedFile(COMMAND_TYPE{getType().productID, id, 0}, &opened);
    }
    std::vector<std::string> opened;
};

}  // namespace

// A finding about a related pair opens the pair's real file with its path; a finding without an
// object opens nothing.
TEST_F(DataCheckResultJump, TheClientOpensTheRealFileOfARelatedPair) {
    // The factory from SetUp goes, and the fixture's commands pointer with it. From here on the
    // test reads the new factory, and jumpFrom() cannot be used.
    drop(MANAGER_COMMAND_FACTORY);
    auto* opening = new OpenedFiles(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
    tarrowFactory = opening;
    add(MANAGER_COMMAND_FACTORY, opening);
    // The pair itself has no file of its own, just a virtual role and a relation; the path hangs
    // on the real file that is added to it.
    IRoroz* pair = make(tarrow_test::kRecord, ROLE_VIRTUALFILE | ROLE_RELATE, "PAIR.P21");
    IRoroz* real = make(tarrow_test::kRecord, ROLE_REALFILE, "PAIR.SFC");
    getRole<RorozRealFile>(real, ROLE_REALFILE)->setPath("/work/PAIR.SFC");
    ASSERT_TRUE(getRole<RorozRelate>(pair, ROLE_RELATE)->addRelate(real));
    CheckLogAppender::ErrList list;
    // There are two findings: one about the pair, and one with the object number 0 for the row
    // that must open nothing.
    for (unsigned int id : {pair->getID(), 0u}) {
        Properties* report = ::record({0, "", Evaluation::Error, "PAIR.P21", nullptr});
        report->setProperty("ObjectID", MasterItem(std::to_string(id)));
        list.push_back(report);
    }
    checkLog->replaceErrList(std::move(list));
    // The page was made with the findings of SetUp and has to load the new ones before rows are
    // selected.
    ASSERT_TRUE(page->setErrData());
    ASSERT_EQ(page->getListCtrl().GetItemCount(), 2);
    CListCtrl& rows = page->getListCtrl();
    rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(controller->openSelectedItem());
    // The path and the number are both those of the real file, although the finding names the
    // pair.
    EXPECT_EQ(opening->opened, std::vector<std::string>{"/work/PAIR.SFC " + std::to_string(real->getID())});
    // A real file stands for itself, while a pair is led to its real file, so callers may pass
    // either kind.
    EXPECT_EQ(controller->resolveFileObject(real), real);
    EXPECT_EQ(controller->resolveFileObject(pair), real);
    // The first row is deselected before the second is selected, so that the failing case cannot
    // be answered from the pair's row.
    rows.SetItemState(0, 0, LVIS_SELECTED);
    rows.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    opening->made.clear();
    EXPECT_FALSE(controller->openSelectedItem());
    EXPECT_TRUE(opening->made.empty());
}
#endif

namespace {

// File-list windows as children of a frame of their own, so that they can be brought forward.
class FramedListFactory : public tarrow_test::TestFactory {
public:
    using TestFactory::TestFactory;
    // The base makes the window and its record, and the window is then moved under a frame of its
    // own. The record still names the inner window, so the frame must be remembered here under the
    // key.
    WindowManager::WindowType createWindow(unsigned int key) override {
        auto* frame = new CFrameWnd;
        frame->Create(nullptr, "folder list");
        WindowManager::WindowType record = TestFactory::createWindow(key);
        record.wnd->SetParent(frame);
        frames[key] = frame;
        return record;
    }
    // The inner window is taken down by the base while its frame still stands, then the frame
    // follows. A key without a frame is left alone, and the entry is erased so that no pointer to
    // a destroyed frame remains.
    bool destroyWindow(WindowManager::WindowType record) override {
        const bool done = TestFactory::destroyWindow(record);
        if (frames.count(record.key) != 0) frames[record.key]->DestroyWindow();
        frames.erase(record.key);
        return done;
    }
    std::map<unsigned int, CFrameWnd*> frames;
};

}  // namespace

TEST_F(DataCheckResultJump, AnOpenFolderListIsBroughtForwardAndSelectsTheObject) {
    FramedListFactory lists(30, product, &seen);
    windows->setExtendWndFactory(30, &lists);
    ASSERT_NE(windows->showWnd(WndType::FileList, 40), nullptr);
    // A second folder window, 41, is open as well, so that the notification can be shown to reach
    // the right one and not simply the only one.
    ASSERT_NE(windows->showWnd(WndType::FileList, 41), nullptr);
    // Opening the windows may have sent notifications of its own, and these must not count as
    // answers to the jump.
    seen.clear();
    EXPECT_EQ(jumpFrom(1), (std::vector<unsigned int>{AppCommand::Default})) << "a notification, no command";
    ASSERT_EQ(seen.size(), 1u) << "to that window only";
    // The subject is named by window type and key, so this is the window of folder 40, under which
    // the file is listed.
    EXPECT_EQ(seen[0].subject, "30/40");
    EXPECT_EQ(seen[0].code, 0xA064u);
    EXPECT_EQ(seen[0].values["WndType"], "30");
    // The object is the one of row 1, read back through the item data that the page set from
    // ObjectID.
    EXPECT_EQ(seen[0].values["RorozObjectID"], std::to_string(page->getListCtrl().GetItemData(1)));
    // The windows go before their factory is taken out, because the manager needs it to destroy
    // them. The factory itself is a local variable and ends with this test.
    windows->destroyAllWnd();
    windows->removeExtendWndFactory(30);
}

TEST_F(DataCheckResultJump, EnterOnTheListJumpsAsADoubleClickDoes) {
    CListCtrl& list = page->getListCtrl();
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // The message is built by hand and given to the controller directly, so the test depends on no
    // real keyboard and no message loop.
    MSG enter{};
    enter.hwnd = list.GetSafeHwnd();
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    // The key is meant for the list while it has the focus, so the focus must be there before the
    // message is looked at.
    list.SetFocus();
    EXPECT_TRUE(controller->PreTranslateMessage(&enter));
    // Row 0 is the management file, so Enter leads to the same preview that a jump from that row
    // asks for.
    EXPECT_EQ(commands->made, (std::vector<unsigned int>{Command::FilePreview}));
    // another key, or Enter while the list has no focus, is left to the dialog
    commands->made.clear();
    MSG other = enter;
    other.wParam = VK_SPACE;
    EXPECT_FALSE(controller->PreTranslateMessage(&other));
    // The same Enter message is used again with the focus elsewhere, so the focus alone makes the
    // difference.
    parent.SetFocus();
    EXPECT_FALSE(controller->PreTranslateMessage(&enter));
    EXPECT_TRUE(commands->made.empty());
}

namespace {

// The main window, recording the requests sent to it as WM_USER.
class RecordingMainFrame : public CMDIFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER) {
            // The request is noted with the bare value of its second parameter. That value may be
            // a pointer to a bag which is gone later, so tests may compare it but must not follow
            // it.
            requests.emplace_back(wParam, lParam);
            // what a request carries is read while it is sent: the sender deletes it after
            auto* parameter = reinterpret_cast<CommandParameter*>(lParam);
            // The command is tested before the pointer is used, because not every request carries
            // a bag: the inspection output sends the plain value 1, which must not be read as an
            // address.
            if (wParam == Command::PrintCheckResult && parameter != nullptr) {
                if (parameter->isExistParameter("GeneralStr"))
                    texts.push_back(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
                if (parameter->isExistParameter("CWnd")) views.push_back(getTParameter<CWnd*>(parameter, "CWnd")->getValue());
            }
            // The request counts as handled and goes no further, so nothing is really printed or
            // put out.
            return 1;
        }
        // Other messages must reach the base, or the frame could not act as a main window for its
        // child windows.
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    // The command numbers alone, in the order sent, for tests that do not care about the second
    // parameter.
    std::vector<WPARAM> commands() const {
        std::vector<WPARAM> ids;
        for (const auto& request : requests) ids.push_back(request.first);
        return ids;
    }
    std::vector<std::pair<WPARAM, LPARAM>> requests;
    std::vector<std::string> texts;
    std::vector<CWnd*> views;
};

// The check-result window as MenuCommand::DataCheckResult opens it in an MDI main frame.
class DataCheckResultWindow : public DataCheckResultCommand {
protected:
    // The real window factory needs a real main window, so a frame is loaded, sized and set as the
    // application's main window before the window manager is initialised.
    void SetUp() override {
        DataCheckResultCommand::SetUp();
        controllers = new Controllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        mainFrame = new RecordingMainFrame;
        ASSERT_TRUE(mainFrame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        mainFrame->MoveWindow(0, 0, 1024, 768);
        mainFrame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = mainFrame;
        windows->initialize();
        {
            // The guard is kept in a block of its own, so it covers the loading of the picture
            // list and nothing after it.
            tarrow::ResourceHandleGuard library;
            ASSERT_TRUE(resources->setImageList(201, 104, 18));
        }
        // The work area starts as completed and checked, so open() works at once. Tests about
        // browsing change the property before they open the window.
        workArea->completed = true;
        workArea->getProperties().setProperty("DataCheck", MasterItem("1"));
    }
    // The child windows go while the main window still exists. The application's pointer is then
    // cleared before the frame is destroyed, so it does not lead to a dead window in between.
    void TearDown() override {
        windows->destroyAllWnd();
        app.m_pMainWnd = nullptr;
        mainFrame->DestroyWindow();
        DataCheckResultCommand::TearDown();
    }

    bool open() { return controller.OnCommand(MenuCommand::DataCheckResult, nullptr) == 1; }
    // The cast gives null when no such window is open, and tabOf() relies on that.
    ChildFrameWndFactory::FrameController* frameOf(unsigned int key = 0) {
        return dynamic_cast<ChildFrameWndFactory::FrameController*>(windows->getWndType(WndType::CheckResult, key).mvc.controller);
    }
    // Key 1 of the frame's table is the tab control; key 0 is the view, and the pages start at 2.
    DataCheckResultTabCtrl* tabOf(unsigned int key = 0) {
        auto* frame = frameOf(key);
        return frame != nullptr ? dynamic_cast<DataCheckResultTabCtrl*>(frame->getWindowTypes()[1].wnd) : nullptr;
    }
    static std::vector<std::string> captions(DataCheckResultTabCtrl* tab) {
        std::vector<std::string> texts;
        for (int i = 0; i < tab->GetItemCount(); ++i) {
            // A new, zeroed buffer is used for each tab, so a tab without a text gives an empty
            // string and not the caption of the one before it.
            char buffer[64] = {};
            TCITEM item{};
            item.mask = TCIF_TEXT;
            item.pszText = buffer;
            item.cchTextMax = sizeof buffer;
            tab->GetItem(i, &item);
            texts.push_back(buffer);
        }
        return texts;
    }
    // The pages that show, by position.
    static std::vector<int> shownPages(DataCheckResultTabCtrl* tab) {
        std::vector<int> shown;
        for (size_t i = 0; i < tab->getPages().size(); ++i) {
            if (tab->getPages()[i]->IsWindowVisible()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // "left,top right,bottom" in the parent's client area.
    static std::string rectIn(CWnd* wnd, CWnd* parent) {
        // The rectangle is fetched in screen coordinates and then moved into the parent's client
        // area, so the result does not depend on where the main window stands.
        CRect r;
        wnd->GetWindowRect(&r);
        parent->ScreenToClient(&r);
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }

    class Controllers : public ControllerManager {
    public:
        using ControllerManager::ControllerManager;
    };
    CWinApp app{"DataCheckResultWindow"};
    RecordingMainFrame* mainFrame = nullptr;
    Controllers* controllers = nullptr;
    DataCheckResultController controller{1};
};

}  // namespace

TEST_F(DataCheckResultWindow, OnePagePerCheckTypeOpeningOnTheFirstTabWithACount) {
    struct Case {
        const char* name;
        std::vector<Finding> findings;
        std::vector<std::string> captions;
        int selected;
    };
    const std::vector<Case> cases = {
        {"errors and cautions only in type 3",
         {{3, "1", Evaluation::Error, "a", "1"}, {3, "2", Evaluation::Warning, "b", "1"}, {3, "3", Evaluation::Info, "c", "1"}, {0, "1", Evaluation::Info, "d", nullptr}},
         {"ファイル構成(0)", "ＸＭＬ構成(0)", "ＸＭＬ要素内容(0)", "ファイル内容(2)"},
         3},
        {"in types 2 and 3",
         {{2, "1", Evaluation::Warning, "a", "1"}, {3, "1", Evaluation::Error, "b", "1"}, {3, "2", Evaluation::Error, "c", "1"}},
         {"ファイル構成(0)", "ＸＭＬ構成(0)", "ＸＭＬ要素内容(1)", "ファイル内容(2)"},
         2},
        {"only information", {{0, "1", Evaluation::Info, "a", nullptr}, {1, "1", Evaluation::Info, "b", "1"}},
         {"ファイル構成(0)", "ＸＭＬ構成(0)", "ＸＭＬ要素内容(0)", "ファイル内容(0)"},
         0},
    };
    // Each case goes through a whole life of the window: fill, open, look, destroy. A window left
    // open would be brought forward by the next command and would still show the findings of the
    // case before.
    for (const Case& c : cases) {
        fill(c.findings);
        ASSERT_TRUE(open()) << c.name;
        const WindowManager::WindowType record = windows->getWndType(WndType::CheckResult, 0);
        ASSERT_NE(record.wnd, nullptr) << c.name;
        EXPECT_EQ(static_cast<CFrameWnd*>(record.wnd)->GetTitle(), std::string("チェック結果"));
        auto& table = frameOf()->getWindowTypes();
        // The six entries are the view, the tab control and four pages.
        ASSERT_EQ(table.size(), 6u) << c.name;
        EXPECT_NE(dynamic_cast<DataCheckResultView*>(table[0].wnd), nullptr);
        DataCheckResultTabCtrl* tab = tabOf();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->GetDlgCtrlID(), 1060);
        EXPECT_EQ(tab->GetExtendedStyle() & 0x67u, 0x67u) << c.name;
        EXPECT_EQ(captions(tab), c.captions) << c.name;
        EXPECT_EQ(tab->GetCurSel(), c.selected) << c.name;
        // Exactly one page is visible, the one of the chosen tab; the others exist but are hidden.
        EXPECT_EQ(shownPages(tab), (std::vector<int>{c.selected})) << c.name;
        // each page's subject has its check type and lists its own findings
        for (unsigned int p = 0; p < 4; ++p) {
            // The page of check type p stands under p + 2, so type 0 is at key 2 and type 3 at key
            // 5.
            const WindowManager::WindowType page = table[p + 2];
            EXPECT_EQ(page.key, p + 2);
            auto* subject = dynamic_cast<DataCheckResultPageSubject*>(page.mvc.subject);
            ASSERT_NE(subject, nullptr);
            EXPECT_EQ(subject->getCheckType(), p);
            auto* dialog = dynamic_cast<DataCheckResultPage*>(page.wnd);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->getPageIndex(), p);
            // The rows of the list and the findings of the subject are counted separately, which
            // shows that the page was filled after its type had been set.
            EXPECT_EQ(static_cast<size_t>(dialog->getListCtrl().GetItemCount()), subject->getResultList().size());
            EXPECT_EQ(dialog->GetParent(), tab);
        }
        EXPECT_TRUE(windows->destroyWnd(WndType::CheckResult, 0)) << c.name;
        // Messages posted while the window was destroyed are worked off here, before the next case
        // builds a window.
        tarrow_test::pump();
    }
}

// The results of a reading stopped part-way say so in their title, with how far it got.
TEST_F(DataCheckResultWindow, ThePartReadingsResultsAreTitledAsSuch) {
    // The property is set before the window is opened, since the title is checked right after
    // opening and nothing asks for an update.
    workArea->getProperties().setProperty("MediaReadStopped", MasterItem("中止: 1枚目の途中、ファイル7件"));
    fill({{3, "1", Evaluation::Error, "a", "1"}});
    ASSERT_TRUE(open());
    const WindowManager::WindowType record = windows->getWndType(WndType::CheckResult, 0);
    ASSERT_NE(record.wnd, nullptr);
    // The usual title stays in front, and the text of the property is put behind it in brackets,
    // unchanged.
    EXPECT_EQ(static_cast<CFrameWnd*>(record.wnd)->GetTitle(), std::string("チェック結果【中止: 1枚目の途中、ファイル7件】"));
    EXPECT_TRUE(windows->destroyWnd(WndType::CheckResult, 0));
    tarrow_test::pump();
}

TEST_F(DataCheckResultWindow, ABrowsingReadingShowsTheXmlCompositionPageOnly) {
    // This overrides the "1" from SetUp, so the reading counts as one for browsing.
    workArea->getProperties().setProperty("DataCheck", MasterItem("0"));
    fill({{1, "1", Evaluation::Error, "a", "1"}, {1, "2", Evaluation::Info, "b", "1"}, {3, "1", Evaluation::Error, "c", "1"}});
    ASSERT_TRUE(open());
    DataCheckResultTabCtrl* tab = tabOf();
    ASSERT_NE(tab, nullptr);
    // One tab is there in place of four. The error counts and the note does not, so the caption
    // says 1, and the error of type 3 appears nowhere.
    EXPECT_EQ(captions(tab), (std::vector<std::string>{"ＸＭＬ構成(1)"}));
    // This is the place of the tab and not the check type: the single page of type 1 stands at
    // place 0.
    EXPECT_EQ(tab->GetCurSel(), 0);
    auto& table = frameOf()->getWindowTypes();
    // The table goes by key and not by place: three entries under 0, 1 and 3. The key of the page
    // still follows its check type although no other page was made.
    EXPECT_EQ(table.size(), 3u);
    ASSERT_NE(table[3].wnd, nullptr) << "the page of check type 1 under 1 + 2";
    // the client's page leaves the note out
    EXPECT_EQ(dynamic_cast<DataCheckResultPage*>(table[3].wnd)->getListCtrl().GetItemCount(),
              tarrow::kClientEdition ? 1 : 2);
    // The one message is the notice about browsing that the command gives before it opens the
    // window.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(DataCheckResultWindow, OneWindowPerKeyAndOneSharedFontThatOutlivesThem) {
    fill(kMixed);
    ASSERT_TRUE(open());
    CWnd* first = windows->getWndType(WndType::CheckResult, 0).wnd;
    ASSERT_TRUE(open());
    EXPECT_EQ(windows->getWndList().size(), 1u) << "brought forward, not made again";
    EXPECT_EQ(windows->getWndType(WndType::CheckResult, 0).wnd, first);
    // A second key gives a second window beside the first, which is what the shared font needs to
    // be tested on.
    ASSERT_NE(windows->showWnd(WndType::CheckResult, 1), nullptr);
    auto* factory = dynamic_cast<DataCheckResultWndFactory*>(windows->getWndFactory(31));
    ASSERT_NE(factory, nullptr);
    CFont* font = factory->getFont();
    ASSERT_NE(font, nullptr);
    // The handles are compared and not the CFont objects, because GetFont() may give a different
    // wrapper for the same font.
    EXPECT_EQ(tabOf(0)->GetFont()->GetSafeHandle(), font->GetSafeHandle());
    EXPECT_EQ(tabOf(1)->GetFont()->GetSafeHandle(), font->GetSafeHandle());
    LOGFONT logFont{};
    font->GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfHeight, 12);
    EXPECT_EQ(logFont.lfWeight, 300);
    EXPECT_STREQ(logFont.lfFaceName, "ＭＳ Ｐゴシック");
    EXPECT_TRUE(windows->destroyWnd(WndType::CheckResult, 0));
    EXPECT_TRUE(windows->destroyWnd(WndType::CheckResult, 1));
    tarrow_test::pump();
    // With both windows gone the factory still gives the same font with a live handle. The font
    // belongs to the factory, and windows must not delete it.
    EXPECT_EQ(factory->getFont(), font);
    EXPECT_NE(font->GetSafeHandle(), nullptr);
}

TEST_F(DataCheckResultWindow, PagesFillTheTabControlThatFillsTheView) {
    fill(kMixed);
    ASSERT_TRUE(open());
    auto& table = frameOf()->getWindowTypes();
    auto* view = dynamic_cast<DataCheckResultView*>(table[0].wnd);
    ASSERT_NE(view, nullptr);
    DataCheckResultTabCtrl* tab = tabOf();
    ASSERT_EQ(view->getTabCtrl(), tab);
    // the view's client area 600 x 400, whatever its border
    CRect outer, inner;
    view->GetWindowRect(&outer);
    view->GetClientRect(&inner);
    // MoveWindow() sets the outer size, so the border is added to the size wanted inside: 600 plus
    // the difference between the outer and the client width, and the same for the height.
    view->MoveWindow(0, 0, 600 + outer.Width() - inner.Width(), 400 + outer.Height() - inner.Height());
    EXPECT_EQ(rectIn(tab, view), "0,0 600,400");
    CWnd* page = tab->getPages()[static_cast<size_t>(tab->GetCurSel())];
    // Inside the 600 x 400 of the tab control the page keeps 5 pixels free on the left, right and
    // bottom and 20 at the top, where the tabs are: 600 - 5 = 595 and 400 - 5 = 395.
    EXPECT_EQ(rectIn(page, tab), "5,20 595,395");
    auto* dialog = dynamic_cast<DataCheckResultPage*>(page);
    // The page is 595 - 5 = 590 wide and 395 - 20 = 375 high. With 5 pixels left on each side, the
    // list ends at 585 and 370.
    EXPECT_EQ(rectIn(&dialog->getListCtrl(), page), "5,5 585,370");
    // a tab change shows its page in the same place
    ASSERT_TRUE(tab->showPage(1));
    EXPECT_EQ(shownPages(tab), (std::vector<int>{1}));
    EXPECT_EQ(rectIn(tab->getPages()[1], tab), "5,20 595,395");
    // A place outside 0 to 3 is refused, and the page shown before stays, so the view is not left
    // empty.
    EXPECT_FALSE(tab->showPage(4));
    EXPECT_FALSE(tab->showPage(-1));
    EXPECT_EQ(shownPages(tab), (std::vector<int>{1}));

    // the page's lists: the evaluation marks of image list 104, the header's three sort marks
    CListCtrl& list = dialog->getListCtrl();
    // The handle is that of the shared list the resource manager keeps, so the page uses it and
    // does not load one of its own.
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), resources->getImageList(104)->GetSafeHandle());
    auto headerImages = reinterpret_cast<HIMAGELIST>(list.GetHeaderCtrl()->SendMessage(HDM_GETIMAGELIST, 0, 0));
    ASSERT_NE(headerImages, nullptr);
    // The header needs three pictures: none, ascending and descending, which are the numbers 0, 1
    // and 2 seen after a click on a heading.
    EXPECT_EQ(ImageList_GetImageCount(headerImages), 3);
    EXPECT_NE(list.GetExtendedStyle() & LVS_EX_TWOCLICKACTIVATE, 0u);
    EXPECT_NE(list.GetStyle() & LVS_SINGLESEL, 0u);

    // Escape never closes a page
    MSG escape{};
    escape.hwnd = list.GetSafeHwnd();
    escape.message = WM_KEYDOWN;
    escape.wParam = VK_ESCAPE;
    // The true answer means the page has taken the key itself, so the dialog's usual handling,
    // which would cancel it, does not get to see it.
    EXPECT_TRUE(dialog->PreTranslateMessage(&escape));
    tarrow_test::pump();
    EXPECT_TRUE(dialog->IsWindowVisible() || dialog->GetSafeHwnd() != nullptr);
}

TEST_F(DataCheckResultWindow, TheOutputButtonAsksTheMainWindowForTheResultList) {
    fill(kMixed);
    ASSERT_TRUE(open());
    auto* view = dynamic_cast<DataCheckResultViewController*>(frameOf()->getWindowTypes()[0].mvc.controller);
    ASSERT_NE(view, nullptr);
    RecordingItem item;
    // The toolbar button has a number of its own. The view's controller translates it into the
    // request for the inspection output.
    item.m_nID = 40035;
    // nothing takes the inspection output: the button cannot do anything
    EXPECT_EQ(view->OnUpdateCmdUI(&item), 1);
    EXPECT_FALSE(item.enabled);
    // once a controller takes it, the button is there for it
    controllers->appendDefaultController(new tarrow_test::TakesCommand(product, MenuCommand::InspectionOutput));
    // The state is asked for anew on each update, so the button follows a controller that was
    // added after the window was opened.
    EXPECT_EQ(view->OnUpdateCmdUI(&item), 1);
    EXPECT_TRUE(item.enabled);
    EXPECT_EQ(view->OnCommand(40035, nullptr), 1);
    // The request goes to the main window with the menu's number and the value 1, not with the
    // number of the button.
    EXPECT_EQ(mainFrame->requests, (std::vector<std::pair<WPARAM, LPARAM>>{{MenuCommand::InspectionOutput, 1}}));
    RecordingItem other;
    other.m_nID = 40036;
    EXPECT_EQ(view->OnUpdateCmdUI(&other), 0);
    EXPECT_EQ(view->OnCommand(40036, nullptr), 0);
    // The count is still 1, so the foreign number 40036 sent nothing.
    EXPECT_EQ(mainFrame->requests.size(), 1u);
}

#if TARROW_CLIENT_EDITION
// The client's print button: offered after a reading with the data check; the announced page
// count goes to the print dialog, printing is direct unless previewed, each page is drawn by the
// printing extension and the end told. The view's standard print and preview are mapped. The list
// worker's end reaches the view: complete, the print request with the list file and the view;
// failed, the message and no request.
TEST_F(DataCheckResultWindow, TheClientPrintGoesThroughTheViewsStandardPrinting) {
    fill(kMixed);
    ASSERT_TRUE(open());
    auto* view = dynamic_cast<DataCheckResultPrintViewController*>(frameOf()->getWindowTypes()[0].mvc.controller);
    ASSERT_NE(view, nullptr);
    CWnd* viewWnd = frameOf()->getWindowTypes()[0].wnd;
    ASSERT_NE(viewWnd, nullptr);

    RecordingItem print;
    print.m_nID = DataCheckResultPrintViewController::ID_CHECKRESULT_PRINT;
    // The property is changed while the window is open, and the button has to follow it at the
    // next update.
    for (const char* checked : {"0", "1"}) {
        workArea->getProperties().setProperty("DataCheck", MasterItem(checked));
        EXPECT_EQ(view->OnUpdateCmdUI(&print), 1);
        EXPECT_EQ(print.enabled, std::string(checked) == "1") << checked;
    }

    EXPECT_EQ(view->getMaxPage(), 0u);
    // The bag imitates the message by which the number of pages is announced. Before it arrives
    // the view has 0 pages.
    CommandParameter count(COMMAND_TYPE{product, Command::PrintPageCount, 0});
    count.setParameter("GeneralUint", new TParameter<unsigned int>(5));
    EXPECT_EQ(view->OnCommand(Command::PrintPageCount, &count), 1);
    EXPECT_EQ(view->getMaxPage(), 5u);
    CPrintInfo direct;
    EXPECT_FALSE(view->OnPreparePrinting(&direct)) << "the view's own preparation runs too";
    EXPECT_EQ(direct.GetMaxPage(), 5u);
    EXPECT_TRUE(direct.m_bDirect);
    // A preview uses the same page count, but it must not be set to print directly, since it goes
    // to the screen.
    CPrintInfo preview;
    preview.m_bPreview = TRUE;
    view->OnPreparePrinting(&preview);
    EXPECT_EQ(preview.GetMaxPage(), 5u);
    EXPECT_FALSE(preview.m_bDirect);
    EXPECT_TRUE(view->OnPrint(nullptr, &direct));
    EXPECT_TRUE(view->OnPrint(nullptr, &direct));
    EXPECT_TRUE(view->OnEndPrinting(nullptr, &direct));
    // The two pages and the end arrive as three requests in that order. No device context is
    // needed here, because the drawing is left to whoever takes the requests.
    EXPECT_EQ(mainFrame->commands(), (std::vector<WPARAM>{Command::PrintPage, Command::PrintPage, Command::PrintEnded}));

    // the standard print and preview are the view's; the controller leaves ID_FILE_PRINT to it
    for (UINT id : {static_cast<UINT>(ID_FILE_PRINT), static_cast<UINT>(ID_FILE_PRINT_PREVIEW)}) {
        // With a handler structure passed in, MFC only looks for a handler and does not run it, so
        // the test can ask about printing without printing anything.
        AFX_CMDHANDLERINFO handler{};
        EXPECT_TRUE(viewWnd->OnCmdMsg(id, CN_COMMAND, nullptr, &handler)) << id;
    }
    EXPECT_FALSE(view->OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr, nullptr));

    // the worker's end as the view hears it
    mainFrame->requests.clear();
    std::vector<std::string> boxes;
    // This script notes into the local vector and replaces the one from SetUp. It is taken out
    // again before the end of the test, because it refers to that local variable.
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    // The two messages are sent directly, in place of a worker that ends, so both outcomes can be
    // tested without waiting for a thread.
    viewWnd->SendMessage(DataCheckResultPrintViewController::WM_LIST_FAILED, 0, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{"検査結果リストファイルの作成に失敗しました。"});
    EXPECT_TRUE(mainFrame->requests.empty());
    viewWnd->SendMessage(DataCheckResultPrintViewController::WM_LIST_CREATED, 0, 0);
    rz::setMessageBoxScript({});
    EXPECT_EQ(mainFrame->commands(), (std::vector<WPARAM>{Command::PrintCheckResult}));
    // The path was copied while the request was being sent. The bag that carried it may be gone by
    // the time this line runs.
    EXPECT_EQ(mainFrame->texts, std::vector<std::string>{view->getListPath()});
    EXPECT_EQ(mainFrame->views, std::vector<CWnd*>{viewWnd});
    // The successful end showed no box, so the one from the failure is still the only one.
    EXPECT_EQ(boxes.size(), 1u);
}

// Without a thread manager the list worker cannot be registered: the print answers false, nothing
// is sent and nothing is left running.
TEST_F(DataCheckResultWindow, APrintWhoseWorkerCannotBeMadeSendsNothing) {
    fill(kMixed);
    ASSERT_TRUE(open());
    auto* view = dynamic_cast<DataCheckResultPrintViewController*>(frameOf()->getWindowTypes()[0].mvc.controller);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->OnCommand(DataCheckResultPrintViewController::ID_CHECKRESULT_PRINT, nullptr), 0);
    // The running state must have been taken back after the failure, or the view would go on
    // waiting for a worker that does not exist.
    EXPECT_FALSE(view->isListRunning());
    tarrow_test::pump();
    EXPECT_TRUE(mainFrame->requests.empty());
}
#endif

TEST_F(DataCheckResultWindow, TheViewControllerKeepsPartsItIsGiven) {
    fill(kMixed);
    ASSERT_TRUE(open());
    auto* view = dynamic_cast<DataCheckResultViewController*>(frameOf()->getWindowTypes()[0].mvc.controller);
    ASSERT_NE(view, nullptr);
    // A key that was not set gives an empty record and no error. The real parts of this window are
    // kept by its frame, so the controller starts with none.
    EXPECT_EQ(view->getWindowType(3).wnd, nullptr);
    EXPECT_TRUE(view->getPageList().empty()) << "the factory keeps the parts in the frame";
    // parts registered by a caller: pages are those above 1, in index order
    auto* a = new CWnd;
    auto* b = new CWnd;
    ASSERT_TRUE(a->CreateEx(0, "STATIC", "a", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    ASSERT_TRUE(b->CreateEx(0, "STATIC", "b", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    auto* subject = new DataCheckResultTabSubject(product);
    tarrowChanges->appendSubject(subject);
    // The parts are given in the order 5, 2, 1 on purpose, so that the order of the page list
    // shows it is sorted by index.
    EXPECT_TRUE(view->setWindowType(5, WindowManager::WindowType{31, b, 5, MVC_Type(nullptr, subject, nullptr)}));
    EXPECT_TRUE(view->setWindowType(2, WindowManager::WindowType{31, a, 2, MVC_Type()}));
    // A part without a window is accepted under index 1. It is left out of the page list all the
    // same, because pages start at 2.
    EXPECT_TRUE(view->setWindowType(1, WindowManager::WindowType{31, nullptr, 1, MVC_Type()}));
    std::vector<unsigned int> keys;
    for (const WindowManager::WindowType& part : view->getPageList()) keys.push_back(part.key);
    EXPECT_EQ(keys, (std::vector<unsigned int>{2, 5}));
    EXPECT_EQ(view->getWindowType(5).wnd, b);
    EXPECT_TRUE(view->deleteListData());
    // The second removal finds nothing, so deleteListData() has already taken the subject out. The
    // test uses neither the subject nor the two windows through their pointers afterwards, other
    // than as a value to look for.
    EXPECT_FALSE(tarrowChanges->removeSubject(subject)) << "taken out of the change manager";
}

TEST_F(DataCheckResultWindow, ClosingTheWindowsBeforeTheLogIsRefilledLeavesNothingPointingIntoIt) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "reads cells at the general edition's column places";
    fill(kMixed);
    ASSERT_TRUE(open());
    ASSERT_NE(windows->showWnd(WndType::CheckResult, 1), nullptr);
    CWnd* frame = windows->getWndType(WndType::CheckResult, 0).wnd;
    // The window handle is kept because the frame object may be gone after the windows are
    // destroyed. The handle can still be asked about safely with IsWindow(), and the object is
    // touched only if the answer is yes.
    const HWND frameWindow = frame->GetSafeHwnd();
    // what closing the delivery does: every window first, then the log goes
    EXPECT_TRUE(windows->destroyAllWnd());
    // a frame still standing may lay out its view again: the view no longer knows a tab control
    if (IsWindow(frameWindow)) {
        // A new layout and a new size are what would reach a stale tab control or page, if the
        // view still knew one.
        static_cast<CFrameWnd*>(frame)->RecalcLayout();
        ::MoveWindow(frameWindow, 0, 0, 700, 400, TRUE);
    }
    tarrow_test::pump();
    EXPECT_TRUE(windows->getWndList().empty());
    // The new findings come in after every window is gone, so no page holds a pointer to the
    // records they replace.
    fill({{2, "1", Evaluation::Error, "second reading", "1"}});
    ASSERT_TRUE(open());
    DataCheckResultTabCtrl* tab = tabOf();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(captions(tab)[2], "ＸＭＬ要素内容(1)");
    auto* page = dynamic_cast<DataCheckResultPage*>(tab->getPages()[2]);
    // The new window shows the new log: column 4 of the type 2 page is the file name in the
    // general edition.
    EXPECT_EQ(std::string(page->getListCtrl().GetItemText(0, 4)), "second reading");
}
