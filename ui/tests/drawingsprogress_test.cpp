// The long runs of the ordering documents headless: the progress dialog shows the job's text,
// asks about a file not found on its own thread while the worker waits, and a Cancel waits for
// the job to say it stopped; the receivers refuse a request without guidelines; and the page
// windows 243, 221 and 222 in a test sheet.
#include "support/TestEdition.h"
#include "support/DrawingsWizard.h"
#include "support/OutputDialogs.h"

#include <tarrow/Command.h>
#include <tarrow/DmImageReceivers.h>
#include <tarrow/MediaReadPageController.h>
#include <tarrow/MediaReadPlainPageObserver.h>
#include <tarrow/MediaReadPlainPageSubject.h>

#include "CDmImageReadDlg.h"

#include <moldo/DmImageOperator.h>
#include <moldo/DmProgressText.h>
#include <moldo/MediaInfo.h>

#include <fennix/FennixException.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/LoggingManager.h>
#include <garnox/ProgressCounter.h>
#include <garnox/Properties.h>
#include <garnox/SPEC_INFO.h>
#include <tholm/DmCategory.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

// A job whose run the test writes.
struct ScriptedJob {
    std::function<int(IThread*)> body;
    int run(IThread* thread) { return body(thread); }
};
typedef ThreadImpl<ScriptedJob, CDmImageReadDlg, ProgressCounter> ScriptedThread;

bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

// The job the dialog asks to stop and for its failure: an operator whose run is not started.
class DrawingsProgressJob : public DmImageOperator {
public:
    DrawingsProgressJob() : DmImageOperator(&spec(), &spec(), &spec(), properties()) {}
    bool stopAsked() { return isCancel(); }
    void fail(const std::string& text) { noteFailure(text); }
    // the new medium is in place, as the run's commit leaves it
    void placed() { m_committed = true; }

private:
    static SPEC_INFO& spec() {
        static SPEC_INFO record = [] {
            SPEC_INFO made;
            made.specClass = "国土交通省/土木/工事";
            return made;
        }();
        return record;
    }
    static Properties* properties() {
        static Properties record = [] {
            Properties made;
            for (const char* key : {"ImagePath", "DmSpecClass", "DmSpecKey"}) made.setProperty(key, MasterItem(std::string("x")));
            return made;
        }();
        return &record;
    }
};

class DrawingsProgress : public DrawingsWizard {
protected:
    // Runs the dialog (reading, or making with `create` 1, over `job` when given) over the
    // scripted run; its end.
    INT_PTR run(std::function<int(IThread*)> body, std::vector<std::function<void(HWND)>> steps,
                DmImageOperator* operation = nullptr, int create = 0) {
        auto* job = new ScriptedJob{std::move(body)};
        CDmImageReadDlg dialog(create, operation, nullptr);
        ScriptedThread worker(job, &ScriptedJob::run, &dialog, &CDmImageReadDlg::onProgress, false);
        dialog.setThread(&worker);
        shown = &dialog;
        ui::driveModal(std::move(steps));
        const INT_PTR result = dialog.DoModal();
        worker.abandon();
        EXPECT_TRUE(waitFor([&] { return worker.getState() != IThread::STATE_RUNNING; }));
        shown = nullptr;
        return result;
    }
    CDmImageReadDlg* shown = nullptr;
};

TEST_F(DrawingsProgress, CancelTellsTheUserAndWaitsForTheJobToStop) {
    std::atomic<bool> textSent{false}, stopped{false};
    std::string shownText, title;
    bool cancelEnabled = true;
    onBox = [&](const rz::MessageBoxCall&) {
        shownText = text(shown->GetSafeHwnd(), 1094);
        cancelEnabled = ::IsWindowEnabled(::GetDlgItem(shown->GetSafeHwnd(), IDCANCEL)) != FALSE;
    };
    const INT_PTR result = run(
        [&](IThread* thread) {
            const std::string message = "DRAWING.XMLを処理中です。";
            DmProgressText record{0, 0, &message};
            thread->setProgress(1, 10, 1127, &record);
            textSent = true;
            // the job stops at its next look after the request
            waitFor([&] { return shown != nullptr && shown->isCancelRequested(); });
            stopped = true;
            thread->stepNotify(1130, nullptr);
            return 3;
        },
        {[&](HWND d) {
            char caption[64] = {};
            GetWindowText(d, caption, sizeof caption);
            title = caption;
            waitFor([&] { return textSent.load(); });
            postClick(d, IDCANCEL);
        }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(title, "発注図書作成");
    EXPECT_EQ(boxes, std::vector<std::string>{"発注図書の読込み処理を中止します。"});
    EXPECT_EQ(shownText, "DRAWING.XMLを処理中です。");
    EXPECT_FALSE(cancelEnabled);
}

TEST_F(DrawingsProgress, AFileNotFoundIsAskedAboutWithThreeButtons) {
    dmWorkArea->getProperties().setProperty("PastePath", MasterItem(std::string("/work/DRAWING/ZU001.P21")));
    unsigned int answer = 0;
    bool hidden = false;
    std::string caption;
    UINT type = 0;
    answers = {IDRETRY};
    onBox = [&](const rz::MessageBoxCall& call) {
        if (!caption.empty()) return;
        hidden = !IsWindowVisible(shown->GetSafeHwnd());
        caption = call.caption;
        type = call.type;
    };
    const INT_PTR result = run(
        [&](IThread* thread) {
            thread->stepNotify(1143, &answer);
            thread->notify(3);
            return 3;
        },
        {});
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes.front(), "[ ZU001.P21 ]ファイルの検索に失敗しました。");
    EXPECT_EQ(caption, "Rillow");
    EXPECT_EQ(type & 0xF, static_cast<UINT>(MB_ABORTRETRYIGNORE));
    EXPECT_TRUE(hidden);
    EXPECT_EQ(answer, static_cast<unsigned int>(IDRETRY));
    // the failed run is told as a failure, not as a cancel (this job keeps no reason)
    EXPECT_EQ(boxes.back(), "発注図書を読み込めませんでした。\n\n詳しくはログを確認してください。");
}

// A medium asked for (1125) while the progress dialog runs: the medium dialog shows the job's
// message and place with the progress dialog hidden, and its OK hands the typed place back to the
// waiting worker, its Cancel IDCANCEL.
TEST_F(DrawingsProgress, AMediumAskedForIsAnsweredByTheMediumDialog) {
    const std::string folder = rz::test::makeTempDir("medium2");
    const std::string typed = folder + "/INDEX_D.XML";
    rz::test::writeFile(typed, "<x/>");
    struct Case {
        const char* name;
        bool ok;
        int answer;
        std::string path;
    };
    const std::vector<Case> cases = {{"OK", true, IDOK, typed}, {"Cancel", false, IDCANCEL, "/medium/INDEX_D.XML"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaInfo request;
        request.mediaNum = 2;
        request.filePath = "/medium/INDEX_D.XML";
        request.message = "2枚目の媒体を挿入してください。";
        int answer = 0;
        std::string shownMessage;
        bool hidden = false;
        run(
            [&](IThread* thread) {
                answer = thread->stepNotify(1125, &request);
                thread->notify(3);
                return 3;
            },
            {[](HWND d) { PostMessage(d, WM_NULL, 0, 0); },
             [&](HWND d) {
                 char text[256] = {};
                 GetDlgItemText(d, 1060, text, sizeof text);
                 shownMessage = text;
                 hidden = !IsWindowVisible(shown->GetSafeHwnd());
                 if (c.ok) SetDlgItemText(d, 1059, typed.c_str());
                 PostMessage(d, WM_COMMAND, c.ok ? IDOK : IDCANCEL, 0);
             }});
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(request.filePath, c.path);
        EXPECT_EQ(shownMessage, "2枚目の媒体を挿入してください。");
        EXPECT_TRUE(hidden);
    }
}

// The job is asked to stop before the person is told: a job that keeps looking at the request
// sees it while the message is still open, and its failure after a cancel says nothing more.
TEST_F(DrawingsProgress, CancelStopsTheJobBeforeTheMessageIsShown) {
    std::atomic<bool> sawRequestBeforeAnswer{false};
    DrawingsProgressJob job;
    onBox = [&](const rz::MessageBoxCall&) {
        // the message is open: the job has the request already
        sawRequestBeforeAnswer = waitFor([&] { return job.stopAsked(); });
    };
    const INT_PTR result = run(
        [&](IThread* thread) {
            waitFor([&] { return job.stopAsked(); });
            thread->notify(3);
            return 3;
        },
        {[&](HWND d) { postClick(d, IDCANCEL); }}, &job, 1);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(sawRequestBeforeAnswer);
    EXPECT_EQ(boxes, std::vector<std::string>{"イメージ作成処理を中止します。"});
}

// A cancel once the medium is in place comes too late: no stop is told, and the making ends
// as one that ended well.
TEST_F(DrawingsProgress, ACancelAfterTheMediumIsPlacedTellsNoStop) {
    DrawingsProgressJob job;
    job.placed();
    const INT_PTR result = run(
        [&](IThread* thread) {
            waitFor([&] { return shown != nullptr && shown->isCancelRequested(); });
            thread->notify(2);
            return 2;
        },
        {[&](HWND d) { postClick(d, IDCANCEL); }}, &job, 1);
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

// A run that fails is not told as a cancel: the message says the documents were not made, what
// failed (the file) and why.
TEST_F(DrawingsProgress, AFailureSaysWhatFailedAndWhy) {
    DrawingsProgressJob job;
    job.fail("ファイルのコピーに失敗しました。[/DATA/D1.P21]\nディスクに十分な空き領域がありません。");
    const INT_PTR result = run(
        [&](IThread* thread) {
            thread->notify(3);
            return 3;
        },
        {}, &job, 1);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes, std::vector<std::string>{"発注図書を作成できませんでした。作成先は元のままです。\n\n"
                                              "ファイルのコピーに失敗しました。[/DATA/D1.P21]\n"
                                              "ディスクに十分な空き領域がありません。"});
}

// A destination that holds a medium already: the making asks before anything is run; No keeps
// the folder as it was and answers false, Yes goes on (here to the refusal of a request without
// its guidelines).
TEST_F(DrawingsProgress, ADestinationHoldingAMediumIsAskedAboutFirst) {
    const std::string destination = rz::test::makeTempDir("madebefore");
    ASSERT_TRUE(rz::createFolderTree(rz::join(destination, "DISK01")));
    ASSERT_TRUE(rz::createFolderTree(rz::join(destination, "disk02")));
    rz::test::writeFile(rz::join(destination, "DISK01/INDEX_C.XML"), "old");
    struct Destination : RecordingSubject {
        Destination(unsigned int product, std::string folder, std::vector<Seen>* seen)
            : RecordingSubject(product, "destination", seen), folder(std::move(folder)) {}
        bool update(CommandParameter* parameter) override {
            if (parameter == nullptr || parameter->getType().commandID != Command::DmCollectPageData) return true;
            getTParameter<Properties*>(parameter, "PropParameter")->getValue()->setProperty("DmCreatePath", MasterItem(folder));
            return true;
        }
        std::string folder;
    } page(product, destination, &seen);
    tarrowChanges->appendSubject(&page);
    const std::string question = "発注図書作成先[" + destination +
                                 "]には既に発注図書があります(DISK01, disk02)。\n今ある発注図書を削除して、新しく作成する発注図書で置き換えますか？";
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        boxes.clear();
        answers = {answer};
        std::unique_ptr<ICommand> command(commands->createCommand(Command::DmImageCreate));
        command->setParameter(new CommandParameter(COMMAND_TYPE{product, Command::DmImageCreate, 0}));
        EXPECT_FALSE(command->execute());
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front(), question);
        EXPECT_EQ(boxes.size(), answer == IDYES ? 2u : 1u) << ::testing::PrintToString(boxes);
        EXPECT_EQ(rz::test::readFile(rz::join(destination, "DISK01/INDEX_C.XML")), "old");
    }
    tarrowChanges->removeSubject(&page);
}

TEST_F(DrawingsProgress, ARunWithoutItsGuidelinesOrPageDataAnswersFalse) {
    // no page gives its data: nothing is run, nothing shown
    for (unsigned int id :
         {static_cast<unsigned int>(Command::DmImageRead), static_cast<unsigned int>(Command::DmImageCreate)}) {
        commands->recordReads = false;
        std::unique_ptr<ICommand> command(commands->createCommand(id));
        ASSERT_NE(command, nullptr);
        command->setParameter(new CommandParameter(COMMAND_TYPE{product, id, 0}));
        EXPECT_FALSE(command->execute()) << std::hex << id;
    }
    EXPECT_TRUE(boxes.empty());
    // with a page that answers the collection, a request without "SpecInfo" is refused and told
    RecordingSubject pageModel(product, "page", &seen);
    tarrowChanges->appendSubject(&pageModel);
    for (unsigned int id :
         {static_cast<unsigned int>(Command::DmImageRead), static_cast<unsigned int>(Command::DmImageCreate)}) {
        boxes.clear();
        std::unique_ptr<ICommand> command(commands->createCommand(id));
        command->setParameter(new CommandParameter(COMMAND_TYPE{product, id, 0}));
        EXPECT_FALSE(command->execute()) << std::hex << id;
        EXPECT_EQ(boxes, std::vector<std::string>{"予期せぬエラーが発生しました。"});
    }
    EXPECT_TRUE(logged("予期せぬエラーが発生しました。"));
    tarrowChanges->removeSubject(&pageModel);
}

// An intermediate work file that cannot be opened, or whose version or items are not the reader's,
// is said as a reading failure and answers false, before the model is touched; a request without
// the file throws.
TEST_F(DrawingsProgress, AnIntermediateWorkFileThatCannotBeReadIsSaid) {
    const char* const notOpened =
        "中間ファイル(TNX)の読込みに失敗しました。\n\n中間ファイル(TNX)"
        "に不正な情報が書き込まれている可能性があります。\n"
        "または、中間ファイルのバージョンが不正です。\n\n中間ファイルの内容を確認してください。";
    const std::string item = "<dennoitem dennoid=\"1\" ctrlname=\"DRAWINGS.XML\" key=\"H20_05\"/>";
    const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        const char* box;
    };
    const std::vector<Case> cases = {
        {"no file", "", notOpened},
        {"not XML", "dennodata", notOpened},
        {"another version", head + "<dennodata version=\"2.0\" workpath=\"/nowhere\">" + item + "</dennodata>",
         notOpened},
        {"no item", head + "<dennodata version=\"1.0\" workpath=\"/nowhere\"/>", notOpened},
    };
    const std::string folder = rz::test::makeTempDir("tnx");
    SPEC_INFO create, index;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        const std::string path = folder + "/WORK.TNX";
        DeleteFileA(path.c_str());
        if (!c.text.empty()) rz::test::writeFile(path, c.text);
        auto* parameter = new CommandParameter(COMMAND_TYPE{product, Command::DmTnxRead, 0});
        parameter->setParameter("Path", new TParameter<std::string>(path));
        parameter->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&create));
        parameter->setParameter("SpecInfo", new TParameter<SPEC_INFO*>(&index));
        std::unique_ptr<ICommand> command(commands->createCommand(Command::DmTnxRead));
        ASSERT_NE(command, nullptr);
        command->setParameter(parameter);
        EXPECT_FALSE(command->execute());
        EXPECT_EQ(boxes, std::vector<std::string>{c.box});
    }
    std::unique_ptr<ICommand> bare(commands->createCommand(Command::DmTnxRead));
    bare->setParameter(new CommandParameter(COMMAND_TYPE{product, Command::DmTnxRead, 0}));
    EXPECT_THROW(bare->execute(), FennixException);
}

// --- the page windows of pages 13, 15 and 16 ---

class DrawingsPages : public DrawingsWizard {
protected:
    void SetUp() override {
        DrawingsWizard::SetUp();
        makeWizard();
        wizard->realPage = [this](unsigned int number, RealPage& page) {
            if (number == 13) return plain<CDmIndexPage>(page);
            if (number == 15) return plain<CDmCreateSelectPage>(page);
            if (number == 16) return plain<CDmFinishPage>(page);
            return false;
        };
    }
    template <class P>
    bool plain(RealPage& page) {
        auto* observer = new MediaReadPlainPageObserver;
        auto* subject = new MediaReadPlainPageSubject(product);
        subject->attachObserver(observer);
        auto* controller = new MediaReadPageController<P>(product, observer);
        page = RealPage{subject, observer, controller, controller->getVisitorWnd()};
        return true;
    }
};

TEST_F(DrawingsPages, TheIndexPageShowsTheCheckLogWithItsMarks) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    std::vector<std::string> emptyRows, rows;
    std::vector<int> images;
    std::vector<DWORD_PTR> data;
    std::string back, next;
    auto read = [](CListCtrl& list, std::vector<std::string>& out, std::vector<int>* marks,
                   std::vector<DWORD_PTR>* numbers) {
        for (int i = 0; i < list.GetItemCount(); ++i) {
            out.push_back(std::string(list.GetItemText(i, 0)) + "|" + std::string(list.GetItemText(i, 1)) + "|" +
                          std::string(list.GetItemText(i, 2)) + "|" + std::string(list.GetItemText(i, 3)));
            LVITEM item{};
            item.mask = LVIF_IMAGE;
            item.iItem = i;
            list.GetItem(&item);
            if (marks != nullptr) marks->push_back(item.iImage);
            if (numbers != nullptr) numbers->push_back(list.GetItemData(i));
        }
    };
    open(12, {[&](HWND d) {
                  auto* shown = page<CDmIndexPage>(13);
                  ASSERT_NE(shown, nullptr);
                  back = text(d, ID_WIZBACK);
                  next = text(d, ID_WIZNEXT);
                  EXPECT_NE(shown->getGrid(), nullptr);
                  EXPECT_TRUE(shown->showXmlCheckResult());
                  read(shown->m_checkList, emptyRows, &images, nullptr);
                  auto* log = dynamic_cast<CheckLogAppender*>(
                      dmLogging->getDmCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
                  ASSERT_NE(log, nullptr);
                  // lint-ids: specified data
                  for (const auto& finding : std::vector<std::vector<std::string>>{
                           {"エラー", "必須項目です。", "工事名称", "", "12"},
                           {"注意", "桁数を超えています。", "工事番号", "ABC", "13"}}) {
                      auto* record = new Properties;
                      const char* keys[] = {"評価", "メッセージ", "項目名", "要素内容", "ObjectID"};
                      for (size_t k = 0; k < 5; ++k) record->setProperty(keys[k], MasterItem(finding[k]));
                      log->getErrList().push_back(record);
                  }

                  EXPECT_TRUE(shown->showXmlCheckResult());
                  read(shown->m_checkList, rows, &images, &data);
              },
              cancelled()});
    EXPECT_EQ(back, "< 戻る");
    EXPECT_EQ(next, "次へ >");
    EXPECT_EQ(emptyRows, std::vector<std::string>{"|エラーはありませんでした。||"});
    // lint-ids: specified data
    EXPECT_EQ(rows,
              (std::vector<std::string>{"エラー|必須項目です。|工事名称|", "注意|桁数を超えています。|工事番号|ABC"}));

    EXPECT_EQ(images, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(data, (std::vector<DWORD_PTR>{12, 13}));
}

TEST_F(DrawingsPages, TheDestinationAndSummaryPagesSetTheSheetsButtons) {
    SKIP_IN_CLIENT_EDITION("its ordering-documents pages");
    std::string next15, header15, next16, header16;
    bool back16 = true, cancel16 = true;
    RECT nextBefore{}, cancelRect{}, nextAfter{};
    open(14, {[&](HWND d) {
                  next15 = text(d, ID_WIZNEXT);
                  header15 = sheet()->getHeaderTitle();
                  GetWindowRect(GetDlgItem(d, ID_WIZNEXT), &nextBefore);
                  GetWindowRect(GetDlgItem(d, IDCANCEL), &cancelRect);
                  sheet()->SetActivePage(15);
              },
              [&](HWND d) {
                  next16 = text(d, ID_WIZNEXT);
                  header16 = sheet()->getHeaderTitle();
                  back16 = IsWindowVisible(GetDlgItem(d, ID_WIZBACK)) != FALSE;
                  cancel16 = IsWindowVisible(GetDlgItem(d, IDCANCEL)) != FALSE;
                  GetWindowRect(GetDlgItem(d, ID_WIZNEXT), &nextAfter);
                  PostMessage(d, WM_COMMAND, IDCANCEL, 0);
              }});
    EXPECT_EQ(next15, "作成開始");
    EXPECT_EQ(header15, "発注図を作成する元となるフォルダを指定してください。");
    EXPECT_EQ(next16, "完了");
    EXPECT_EQ(header16, "発注図書作成が完了しました。");
    EXPECT_FALSE(back16);
    EXPECT_FALSE(cancel16);
    // Next sits where Cancel was, at its own size
    EXPECT_EQ(nextAfter.left, cancelRect.left);
    EXPECT_EQ(nextAfter.top, cancelRect.top);
    EXPECT_EQ(nextAfter.right - nextAfter.left, nextBefore.right - nextBefore.left);
}

}  // namespace
