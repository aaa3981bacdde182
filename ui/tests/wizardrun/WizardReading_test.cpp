// Readings as a person does them, headless: the shell's own application object starts the shipped
// product in a child process of this program, its start command opens the reading wizard, and a
// modal script names a copy of a sample on the design page, takes the national guideline, passes
// the document and start pages and waits for the reading to end. The check-result window then
// lists what the work area's CHECKRESULT.DXML holds; closing the main window saves the work area
// and ends the shell. The parent compares the reading with the batch reading of another copy
// (RorozReadCheck, converting in the general edition): the same reading properties and the same findings, and the media read
// only. Variants: a delivery of two media whose second is found by the "%n" pattern or named in
// the next-medium dialog, and Cancel while the reading runs.
#include "ReadingRunSupport.h"

#include <tarrow/DataCheckResultViewController.h>
#if TARROW_CLIENT_EDITION
#include <tarrow/DataCheckResultPrintViewController.h>
#endif
#include <tarrow/FileListCtrlController.h>
#include <tarrow/FilePreviewReceivers.h>
#include <tarrow/ReferenceCondition.h>
#include <tarrow/XmlPreviewSubject.h>

#include <brume/CoreMain.h>
#include <brume/CRegistryKey.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/MacroMement.h>
#include <fennix/MidWndController.h>
#include <fennix/TParameter.h>
#include <fennix/ICommand.h>
#include <garnox/Appender.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/IRoroz.h>
#include <garnox/OperatorRole.h>
#include <garnox/ViewNodeKindFilter.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/RorozRealFile.h>
#include <garnox/ObjectManager.h>
#include <moldo/FileConvertManager.h>
#include <moldo/Reference_String.h>
#include <moldo/SearchOperator.h>
#include <mfc/checklistbox.h>
#include <win32/fileapi.h>
#include <win32/input.h>
#include <win32/listview.h>
#include <win32/mbstring.h>
#include <win32/printer.h>
#include <win32/text.h>
#include <win32/treeview.h>

#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <regex>
#include <set>

namespace {

using namespace wizardrun;

const char kSecondMedium[] = "ROROZ_WIZARD_SECOND";
// the client product offers the national and the client guideline for the sample, the general one
// the national alone, which the wizard takes without its guideline page
const bool kGuidelinePage = tarrow::kClientEdition;
const char kSampleClass[] = "国土交通省/土木/設計";
// the ordering documents' guideline, which the general edition reads the media of 発注図書作成 by
const char kOrderClass[] = "国土交通省/土木/工事";

// The reading properties that the reading logged ("媒体読込プロパティ"): "[key]value" fields.
std::map<std::string, std::string> readingRecord(const std::string& log) {
    std::map<std::string, std::string> fields;
    const std::string text = rz::test::readFile(log);
    const size_t at = text.find(",媒体読込プロパティ,");
    if (at == std::string::npos) return fields;
    const size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t field = 0;
    while ((field = line.find(",[", field)) != std::string::npos) {
        const size_t key = line.find(']', field);
        size_t next = line.find(",[", key);
        fields[line.substr(field + 2, key - field - 2)] =
            line.substr(key + 1, next == std::string::npos ? std::string::npos : next - key - 1);
        field = key;
    }
    return fields;
}

struct Variant {
    const char* name;
    const char* sample;
    bool twoMedia;  // DISK1 and DISK2 below the sample's folder
    bool elsewhere;  // the second medium away from the first: named in the dialog
    bool cancelled;  // Cancel while reading: no reading is kept
    const char* specClass = kSampleClass;  // the class of the guideline ticked (and of the batch reading)
    // what is done to each copy of the sample before it is read; the files it takes away are
    // findings of both readings
    void (*spoil)(const std::string& medium) = nullptr;
    std::vector<std::pair<std::string, std::string>> gone = {};  // the file and its finding's message
    const char* typed = "";  // what follows the medium's folder on the design page
};

// The sample with named files taken away and a photograph that cannot be converted, as deliveries
// come: both readings end with a finding for each absent file.
void takeFilesAway(const std::string& medium) {
    fs::remove(rz::osPath(medium + "/REPORT/REPORT01.PDF"));
    fs::remove(rz::osPath(medium + "/PHOTO/PIC/P0000001.JPG"));
    rz::test::writeFile(medium + "/PHOTO/PIC/IMG_0002.JPG", "not a photograph");
}

// The management files at the top and the folders they name gone: nothing is left to convert.
void takeFoldersAway(const std::string& medium) {
    fs::rename(rz::osPath(medium + "/REPORT/REPORT.XML"), rz::osPath(medium + "/REPORT.XML"));
    fs::rename(rz::osPath(medium + "/PHOTO/PHOTO.XML"), rz::osPath(medium + "/PHOTO.XML"));
    fs::remove_all(rz::osPath(medium + "/REPORT"));
    fs::remove_all(rz::osPath(medium + "/PHOTO"));
}
const char kFileGone[] = "のファイルがどの媒体にもありません。";
const Variant kVariants[] = {
    {"OneMedium", "design_h20_05_findings", false, false, false},
    {"SecondMediumByItsPattern", "design_h20_05_two_media", true, false, false},
    {"SecondMediumNamedInTheDialog", "design_h20_05_two_media", true, true, false},
    {"CancelWhileReading", "design_h20_05_findings", false, false, true},
    {"FilesAbsent", "design_h20_05_findings", false, false, false, kSampleClass, takeFilesAway,
     {{"REPORT01.PDF", kFileGone}, {"REPORT02.PDF", kFileGone}, {"P0000001.JPG", kFileGone}}},
    {"FoldersAbsent", "design_h20_05_findings", false, false, false, kSampleClass, takeFoldersAway,
     {{"INDEX_D.XML", "フォルダREPORTがどの媒体にもありません。"}, {"INDEX_D.XML", "フォルダPHOTOがどの媒体にもありません。"}}},
    {"CancelWhilePreparing", "design_h20_05_findings", false, false, true},
    {"CancelWhileMatching", "design_h20_05_findings", false, false, true},
    {"CancelWhileConverting", "design_h20_05_findings", false, false, true},
    {"CancelWhileCheckingTheMedium", "design_h20_05_findings", false, false, true},
    {"CancelWhileFinishing", "design_h20_05_findings", false, false, true},
    {"CancelWhileTheLastCheck", "design_h20_05_findings", false, false, true},
    {"CancelWhileTheConversionIsAwaited", "design_h20_05_findings", false, false, true},
    // the medium 発注図書作成 writes, named by its folder or by its index file
    {"OrderingMediumByItsFolder", "order_h20_05", false, false, false, kOrderClass},
    {"OrderingMediumByItsIndexFile", "order_h20_05", false, false, false, kOrderClass, nullptr, {}, "/INDEX_C.XML"},
};

// The phases of a reading in which 中止 is pressed: each by the first line the reading logs in it.
// The reading is held at that line until the button has been pressed, so the press falls into
// that phase and no other.
struct CancelPhase {
    const char* variant;
    const char* line;
    bool converting;  // a phase of the conversion, which the client's reading does not make
    // the converter stopped at the line (as one that neither ends nor answers) and the reading let
    // go on into its wait for the converter's end, where 中止 is pressed a second later
    bool converterStopped = false;
};
const CancelPhase kCancelPhases[] = {
    {"CancelWhilePreparing", "媒体読込環境を整備しています。", false},
    {"CancelWhileMatching", "1枚目の整合処理を行っています。", false},
    {"CancelWhileConverting", "イメージ変換を行っています。", true},
    {"CancelWhileCheckingTheMedium", "データチェックを行っています。", false},
    {"CancelWhileFinishing", "納品媒体読込の終了処理を行っています。", false},
    {"CancelWhileTheLastCheck", "最終データチェックを行っています。", false},
    {"CancelWhileTheConversionIsAwaited", "納品媒体読込の終了処理を行っています。", true, true},
};

const CancelPhase* cancelPhase(const std::string& variant) {
    for (const CancelPhase& phase : kCancelPhases)
        if (variant == phase.variant) return &phase;
    return nullptr;
}

// Where the reading waits for the press of 中止: the reading's thread, at the phase's first line,
// until the press has been handled (or ten seconds have gone, which fails the run).
struct PhaseHold {
    std::mutex lock;
    std::condition_variable changed;
    bool reached = false;
    bool pressed = false;
    bool timedOut = false;
    bool converterStopped = false;
    ULONGLONG reachedAt = 0;
};

class PhaseHoldAppender : public Appender {
public:
    PhaseHoldAppender(std::shared_ptr<PhaseHold> hold, std::string line, bool stopConverter)
        : Appender("phasehold"), m_hold(std::move(hold)), m_line(std::move(line)), m_stopConverter(stopConverter) {}
    void open() override {}
    void reopen() override {}
    void close() override {}

protected:
    void append(LoggingEvent* event) override {
        if (event == nullptr || event->message != m_line) return;
        std::unique_lock<std::mutex> guard(m_hold->lock);
        if (m_hold->reached) return;
        m_hold->reached = true;
        m_hold->reachedAt = GetTickCount64();
        if (m_stopConverter) {
            for (int converter : rz::test::childProcesses("Morphex"))
                if (rz::test::stopProcess(converter)) m_hold->converterStopped = true;
            m_hold->changed.notify_all();
            return;
        }
        m_hold->changed.notify_all();
        if (!m_hold->changed.wait_for(guard, std::chrono::seconds(10), [this] { return m_hold->pressed; }))
            m_hold->timedOut = true;
    }

private:
    std::shared_ptr<PhaseHold> m_hold;
    std::string m_line;
    bool m_stopConverter;
};
// the client's drawing delivery, which the client product alone reads, under its own guideline
const Variant kClientVariant = {"ClientMedium", "drawing_vesk_h19_04_findings", false, false, false, kClientClass};

std::vector<Variant> variants() {
    std::vector<Variant> all;
    for (const Variant& variant : kVariants) {
        const CancelPhase* phase = cancelPhase(variant.name);
        // the client's product reads no ordering documents
        if (tarrow::kClientEdition && std::string(variant.specClass) == kOrderClass) continue;
        if (phase == nullptr || !phase->converting || !tarrow::kClientEdition) all.push_back(variant);
    }
    if (tarrow::kClientEdition) all.push_back(kClientVariant);
    return all;
}

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }


class WizardReading : public ::testing::TestWithParam<Variant> {};

TEST_P(WizardReading, ShowsTheFindingsOfTheBatchReading) {
    const Variant& variant = GetParam();
    if (tarrow::kClientEdition && variant.twoMedia && !variant.elsewhere)
        GTEST_SKIP() << "the client's wizard reads the management file as named: no medium number goes into it";
    // the batch reading of one copy as the wizard's defaults ask for it: with conversion, in the
    // client edition straight from the medium without it
    const std::string batchMedium = copySample(variant.sample, "batchmedium");
    if (variant.spoil != nullptr) variant.spoil(batchMedium);
    const Roots batch;
    if (!variant.cancelled) {
        std::vector<std::string> arguments = {"--product", std::to_string(tarrow_test::kProduct), "--class",
                                              variant.specClass};
        if (!tarrow::kClientEdition) arguments.insert(arguments.end() - 2, "--convert");
        if (variant.twoMedia) {
            arguments.push_back(batchMedium + "/DISK1");
            arguments.push_back(batchMedium + "/DISK2");
        } else {
            arguments.push_back(batchMedium);
        }
        std::string out, err;
        ASSERT_EQ(runBatchReading(batch, arguments, out, err), 0) << out << err;
    }

    // the wizard's reading of another copy, in a child process that is the shell
    const std::string medium = copySample(variant.sample, "medium");
    if (variant.spoil != nullptr) variant.spoil(medium);
    std::string second;
    if (variant.elsewhere) {
        // the second medium alone in a folder of its own
        second = rz::test::makeTempDir("second");
        fs::rename(rz::osPath(medium + "/DISK2"), rz::osPath(second + "/DISK2"));
    }
    const std::map<std::string, std::string> before = contents(medium);
    const std::map<std::string, std::string> secondBefore = second.empty() ? before : contents(second);
    const Roots shell;
    const std::string mediaRoot = rz::test::makeTempDir("mediaroot");
    {
        rz::test::ScopedEnvironment asked({{kMedium, medium.c_str()},
                                           {kSecondMedium, second.c_str()},
                                           {kVariant, variant.name},
                                           {kMediaRoot, mediaRoot.c_str()}});
        runShellChild(shell, "WizardReadingChild.TheShellReadsThroughItsWizard");
    }
    // read, never written; in the home only the settings, the per-user master and the shell's
    // profile (named after the program, which is this one here)
    EXPECT_EQ(contents(medium), before);
    for (const auto& written : contents(shell.home)) {
        const std::string path = rz::programPath(written.first);
        EXPECT_TRUE(rz::liesInside(path, shell.config) ||
                    rz::liesInside(path, tarrow_test::productFolder(shell.data + "/ROROZ")) ||
                    path == shell.data + "/" + TARROW_LIBRARY_NAME + "WizardRunTests.INI")
            << path;
    }
    if (!second.empty()) {
        EXPECT_EQ(contents(second), secondBefore);
    }
    if (variant.cancelled) {
        EXPECT_TRUE(workFolderBelow(mediaRoot).empty()) << "a cancelled reading is rolled back";
        for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(mediaRoot)))
            ADD_FAILURE() << "left in the media root: " << entry.path().string();
        // the program's private temporary folder stays with the converter's log, never a folder
        // of the reading or of its conversion
        for (const auto& entry : fs::recursive_directory_iterator(rz::osPath(shell.temp))) {
            if (entry.is_directory() && entry.path().parent_path() != fs::path(rz::osPath(shell.temp)))
                ADD_FAILURE() << "left in the temporary folder: " << entry.path().string();
        }
        return;
    }

    // the same request and the same findings as the batch reading
    const std::string batchWork = workFolderBelow(batch.temp);
    ASSERT_FALSE(batchWork.empty());
    const std::string work = workFolderBelow(mediaRoot);
    ASSERT_FALSE(work.empty());
    std::map<std::string, std::string> wizardRequest = readingRecord(shell.log());
    std::map<std::string, std::string> batchRequest = readingRecord(batch.log());
    ASSERT_FALSE(wizardRequest.empty());
    ASSERT_FALSE(batchRequest.empty());
    EXPECT_EQ(wizardRequest["ImagePath"], variant.twoMedia ? medium + "/DISK1" : medium);
    EXPECT_EQ(batchRequest["ImagePath"], variant.twoMedia ? batchMedium + "/DISK1" : batchMedium);
    if (tarrow::kClientEdition) {
        // the client's wizard reads straight from the medium without converting, as the batch
        // reading of a client product does: every key but the medium's path is the same, the
        // guideline's PDF, check-list and CAD settings among them.
        EXPECT_EQ(wizardRequest["MediaCopy"], "0");
        EXPECT_EQ(wizardRequest["NoConvert"], "1");
        EXPECT_EQ(wizardRequest.count("ConvertWait"), 0u);
        EXPECT_EQ(wizardRequest["PDF_SIZE_CHECK"], "1");
        EXPECT_EQ(wizardRequest["PDF_SIZE"], "10");
        wizardRequest.erase("ImagePath");
        batchRequest.erase("ImagePath");
        EXPECT_EQ(wizardRequest, batchRequest);
    } else {
        for (const char* key : {"SpecClass", "SpecKey", "WorkName", "DataCheck", "InspectCreate", "MediaCopy",
                                "NoConvert", "ConvertWait"})
            EXPECT_EQ(wizardRequest[key], batchRequest[key]) << key;
    }
    for (const auto& field : batchRequest) {
        if (field.first.compare(0, 8, "CheckID:") == 0) {
            EXPECT_EQ(wizardRequest[field.first], field.second) << field.first;
        }
    }
    for (const auto& field : wizardRequest) {
        if (field.first.compare(0, 8, "CheckID:") == 0) {
            EXPECT_EQ(batchRequest.count(field.first), 1u) << field.first;
        }
    }
    if (std::string(variant.specClass) == kOrderClass) {
        // the medium's drawings' register is of its guideline, and both views were built
        const std::string log = rz::toUtf8(rz::test::readFile(shell.log()));
        EXPECT_EQ(log.find(u8"規定外"), std::string::npos) << log;
        EXPECT_EQ(log.find(u8"ViewHierarchyの生成に失敗しました。"), std::string::npos) << log;
    }
    const std::vector<std::string> found = findingKeys(work + "/WORK/CHECKRESULT.DXML");
    EXPECT_FALSE(found.empty());
    EXPECT_EQ(found, findingKeys(batchWork + "/WORK/CHECKRESULT.DXML"));
    for (const auto& gone : variant.gone) {
        const auto absent = std::find_if(found.begin(), found.end(), [&gone](const std::string& key) {
            return key.find("ファイル名=" + gone.first + ";") != std::string::npos &&
                   key.find(gone.second) != std::string::npos;
        });
        EXPECT_NE(absent, found.end()) << gone.first << ": " << gone.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, WizardReading, ::testing::ValuesIn(variants()),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });


// The client's drawings browsed after its reading: the 検査 tree's folder of D0PL001Z.P21 opens as
// window 30; Enter on the drawing's row starts the CAD program (the stand-in writes its working
// folder and arguments); the drawing management file opens in the XML preview, rendered with the
// guideline's stylesheet in the window's own folder.
void browseTheClientsDrawings(const std::string& stubOutput) {
    ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY)
                              .getView(ViewHierarchy::INSPECTION_VIEW);
    ASSERT_NE(view, nullptr);
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    ViewNodeKindFilter files(std::set<ViewNode::NodeKind>{ViewNode::KIND_FILE, ViewNode::KIND_XML}, false);
    std::unique_ptr<ViewNodeIterator> nodes(view->createNodeIterator(view->getRoot(), &files));
    ASSERT_NE(nodes, nullptr);
    ViewNode* drawingNode = nullptr;
    IRoroz* drawing = nullptr;
    IRoroz* management = nullptr;
    for (ViewNode* node = nodes->getNext(); node != nullptr; node = nodes->getNext()) {
        IRoroz* object = objects.getIRoroz(node->getReferenceID());
        if (object == nullptr) continue;
        if (drawing == nullptr && _mbsicmp(object->getName().c_str(), "D0PL001Z.P21") == 0) {
            drawing = object;
            drawingNode = node;
        }
        if (management == nullptr && object->hasRole(ROLE_CONTROLFILE) &&
            _mbsicmp(object->getName().c_str(), "DRAWING.XML") == 0) {
            management = object;
        }
    }
    ASSERT_NE(drawing, nullptr) << "the drawing in the 検査 tree";
    const unsigned int folder = drawingNode->getParentNode()->getNodeID();
    auto* show = new CommandParameter(COMMAND_TYPE{tarrow_test::kProduct, Command::ShowFileList, 0});
    show->setParameter("ViewNodeID", new TParameter<unsigned int>(folder));
    ASSERT_TRUE(executeCommand(Command::ShowFileList, show));
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(windows.getWndType(WndType::FileList, folder).mvc.controller);
    ASSERT_NE(frame, nullptr) << "window 30 of the drawing's folder";
    auto* list = dynamic_cast<CListCtrl*>(frame->getWindowTypes()[2].wnd);
    auto* listController = dynamic_cast<FileListCtrlController*>(
        static_cast<MidWndController*>(frame->getWindowTypes()[2].mvc.controller));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(listController, nullptr);
    int row = -1;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        list->SetItemState(i, 0, LVIS_SELECTED);
        if (static_cast<unsigned int>(list->GetItemData(i)) == drawing->getID()) row = i;
    }
    ASSERT_GE(row, 0) << "the drawing's row";
    list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    MSG enter{list->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(listController->PreTranslateMessage(&enter));
    ASSERT_TRUE(ui::pumpUntil(
        [&] {
            const std::string text = rz::fileExists(stubOutput) ? rz::test::readFile(stubOutput) : std::string();
            return std::count(text.begin(), text.end(), '\n') >= 3;
        },
        20000))
        << "the CAD program did not start";
    const std::string path = dynamic_cast<RorozRealFile&>(drawing->getRole(ROLE_REALFILE)).getPath();
    const std::string written = rz::test::readFile(stubOutput);
    EXPECT_NE(written.find("\narg=" + rz::osPath(rz::diskSpelling(path)) + "\n"), std::string::npos) << written;
    EXPECT_EQ(written.compare(0, 4, "cwd="), 0) << written;

    ASSERT_NE(management, nullptr) << "the drawing management file";
    // the preview command's XML form: window 32 on the management file
    CommandParameter preview(COMMAND_TYPE{tarrow_test::kProduct, Command::FilePreview, 0});
    preview.setParameter("RorozObjectID", new TParameter<unsigned int>(management->getID()));
    MacroMement mement;
    FilePreviewReceiver receiver(&mement, &preview);
    EXPECT_TRUE(receiver.showXmlPreview(management));
    auto* xmlFrame = dynamic_cast<ChildFrameWndFactory::FrameController*>(
        windows.getWndType(WndType::XmlPreview, management->getID()).mvc.controller);
    ASSERT_NE(xmlFrame, nullptr) << "window 32";
    auto* subject = dynamic_cast<XmlPreviewSubject*>(xmlFrame->getWindowTypes()[0].mvc.subject);
    ASSERT_NE(subject, nullptr);
    const std::string own = subject->getFolderIfMade();
    EXPECT_EQ(subject->getDisplayPath(), own + "/DRAWING.XML.html");
    EXPECT_NE(rz::test::readFile(subject->getDisplayPath()).find("<"), std::string::npos);
    EXPECT_EQ(rz::fileName(subject->getStyleSheetCopy()), "DRAW03.XSL");
}

// The client's file search after its reading, which no menu of the client reaches: command
// MenuCommand::Reference made and run by the command factory, the dialog given "ファイル名(&N)" and "P21" on every
// folder it lists; window 34 then lists what the search operator finds for the same conditions.
void searchTheClientsDrawings() {
    CommandUtils& factory = brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY);
    ICommand* command = factory.createCommand(MenuCommand::Reference);
    ASSERT_NE(command, nullptr) << "the factory makes no file search";
    // kept for the life of the shell, as the application controller keeps its own
    static ReferenceCondition condition;
    auto* parameter = new CommandParameter(command->getType());
    parameter->setParameter("GeneralUint", new TParameter<ReferenceCondition*>(&condition));
    command->setParameter(parameter);
    std::vector<unsigned int> folderIds;
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    const auto texts = [](HWND list) {
        std::vector<std::string> out;
        const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.push_back(text);
        }
        return out;
    };
    const auto checks = [](HWND list) {
        std::vector<int> out;
        auto* boxes = dynamic_cast<CCheckListBox*>(CWnd::FromHandle(list));
        for (int i = 0; boxes != nullptr && i < boxes->GetCount(); ++i) out.push_back(boxes->GetCheck(i));
        return out;
    };
    std::vector<std::string> folders, elements, treeRoot;
    std::vector<int> firstTicks;
    ui::driveModal({[&](HWND d) {
        HWND list = GetDlgItem(d, 1037);
        folders = texts(list);
        elements = texts(GetDlgItem(d, 1107));
        firstTicks = checks(list);
        for (int i = 0; i < static_cast<int>(folders.size()); ++i)
            folderIds.push_back(static_cast<unsigned int>(SendMessage(list, LB_GETITEMDATA, i, 0)));
        HWND tree = GetDlgItem(d, 1113);
        char text[64] = {};
        TVITEM item{};
        item.mask = TVIF_TEXT;
        item.hItem = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        treeRoot.push_back(text);
        SendMessage(GetDlgItem(d, 1029), BM_CLICK, 0, 0);
        SetDlgItemText(d, 1030, "P21");
        click(d, 1020);
    }});
    EXPECT_TRUE(factory.processCommand(command));
    rz::setMessageBoxScript({});
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_FALSE(folderIds.empty()) << "the dialog listed no folder";
    // the first opening: the packs' management files, none of them "default", each once; every
    // element once; the folder tree under its root
    EXPECT_EQ(std::set<std::string>(folders.begin(), folders.end()).size(), folders.size());
    for (const std::string& name : folders) EXPECT_NE(_mbsicmp(name.c_str(), "default"), 0) << name;
    EXPECT_EQ(std::set<std::string>(elements.begin(), elements.end()).size(), elements.size());
    EXPECT_EQ(treeRoot, std::vector<std::string>{"ルートフォルダ"});
    EXPECT_EQ(firstTicks, std::vector<int>(folders.size(), 1));

    SearchOperator op;
    op.SetObjectIDs(std::list<unsigned int>(folderIds.begin(), folderIds.end()));
    op.setCharSw(true);
    op.setCharTarg(Reference_String::CHR_FILENAME);
    op.setChar("P21");
    ASSERT_EQ(op.action(nullptr), 2);
    const std::list<unsigned int> expected = op.getResultObjIDs();
    EXPECT_FALSE(expected.empty()) << "the delivery's drawings";
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(
        windows.getWndType(WndType::SearchView, 0).mvc.controller);
    ASSERT_NE(frame, nullptr) << "window 34";
    auto* listed = dynamic_cast<FileListViewSubject*>(frame->getWindowTypes()[1].mvc.subject);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(std::list<unsigned int>(listed->getFileList().begin(), listed->getFileList().end()), expected);

    // opened again with the conditions the search left: the same folders ticked, by their names
    std::vector<int> reopenedTicks;
    std::vector<std::string> reopenedFolders;
    ui::driveModal({[&](HWND d) {
        reopenedFolders = texts(GetDlgItem(d, 1037));
        reopenedTicks = checks(GetDlgItem(d, 1037));
        click(d, IDCANCEL);
    }});
    ICommand* again = factory.createCommand(MenuCommand::Reference);
    ASSERT_NE(again, nullptr);
    auto* againParameter = new CommandParameter(again->getType());
    againParameter->setParameter("GeneralUint", new TParameter<ReferenceCondition*>(&condition));
    again->setParameter(againParameter);
    factory.processCommand(again);
    EXPECT_EQ(condition.isSaved(), 1);
    EXPECT_EQ(reopenedFolders, folders);
    EXPECT_EQ(reopenedTicks, firstTicks);

    // a remembered target kind past the four the dialog knows: its set-up stops there, so neither
    // the text nor the folder tree is filled in, and the dialog still closes
    static ReferenceCondition unknownKind;
    unknownKind.setSaved(1);
    unknownKind.setTargetKind(4);
    unknownKind.setSearchText("P21");
    std::string shownText = "?";
    HTREEITEM shownRoot = reinterpret_cast<HTREEITEM>(1);
    ui::driveModal({[&](HWND d) {
        char text[64] = {};
        GetDlgItemText(d, 1030, text, sizeof text);
        shownText = text;
        shownRoot = reinterpret_cast<HTREEITEM>(SendMessage(GetDlgItem(d, 1113), TVM_GETNEXTITEM, TVGN_ROOT, 0));
        click(d, IDCANCEL);
    }});
    ICommand* unknown = factory.createCommand(MenuCommand::Reference);
    ASSERT_NE(unknown, nullptr);
    auto* unknownParameter = new CommandParameter(unknown->getType());
    unknownParameter->setParameter("GeneralUint", new TParameter<ReferenceCondition*>(&unknownKind));
    unknown->setParameter(unknownParameter);
    factory.processCommand(unknown);
    EXPECT_EQ(shownText, "");
    EXPECT_EQ(shownRoot, nullptr);
    EXPECT_EQ(windows.getWndType(WndType::Reference, 0).wnd, nullptr) << "handed back";
    // the found drawings' previews are converted for the result's thumbnails: let that end before
    // the main window closes (it would ask whether to stop)
    FileConvertManager& conversions = brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT);
    EXPECT_TRUE(ui::pumpUntil([&] { return !conversions.isActive(); }, 120000)) << "the conversion did not end";
}

// The child's side: the shell started as its program starts it, driven through the wizard.
#if TARROW_CLIENT_EDITION
// The text of a page as poppler reads it (-raw: in the order drawn; -layout: as laid out), or its words with their boxes
// in millimetres from the sheet's top left (-bbox).
std::string pdfPageText(const std::string& pdf, int page, const char* mode = "-raw") {
    std::string out, err;
    rz::test::runProcess({"/usr/bin/pdftotext", mode, "-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"},
                         out, err);
    return out;
}
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
std::vector<PdfWord> pdfPageWords(const std::string& pdf, int page) {
    std::string out, err;
    rz::test::runProcess({"/usr/bin/pdftotext", "-bbox", "-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"},
                         out, err);
    std::vector<PdfWord> words;
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    const double mm = 25.4 / 72.0;
    for (std::sregex_iterator at(out.begin(), out.end(), word), end; at != end; ++at)
        words.push_back(PdfWord{std::stod((*at)[1]) * mm, std::stod((*at)[2]) * mm, std::stod((*at)[3]) * mm,
                                std::stod((*at)[4]) * mm, (*at)[5]});
    return words;
}
std::string withoutSpaces(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f') kept += c;
    return kept;
}
// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t n = 0; n < count && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}
std::string unescaped(std::string text) {
    for (const auto& entity : std::vector<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        for (size_t at = text.find(entity.first); at != std::string::npos; at = text.find(entity.first, at + 1))
            text.replace(at, entity.first.size(), entity.second);
    }
    return text;
}

// The client's check results printed from window 31 as a person prints them: the window brought
// forward, 印刷 and the report dialog answered as it opens (the PDF printer, A4 portrait, both parts). Page 1 carries
// the title, the message counts and KENSA.XML's error and attention counts; the table pages each
// finding's file name and message in the list's order, "n/m", the "No" cells 15 to 25 mm from the
// left edge and the rows 14 mm apart.
void printTheClientsCheckResults() {
    const std::string pdfFolder = rz::test::makeTempDir("report");
    ASSERT_TRUE(rz::print::setPdfFolder(pdfFolder));
    theApp.SelectPrinter(rz::print::makeDevNames(rz::print::kPdfPrinter),
                         rz::print::makeDevMode(rz::print::kPdfPrinter, DMPAPER_A4, DMORIENT_PORTRAIT));
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(windows.getWndType(WndType::CheckResult, 0).mvc.controller);
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<DataCheckResultPrintViewController*>(frame->getWindowTypes()[0].mvc.controller);
    ASSERT_NE(view, nullptr);
    // the window brought forward, as a click on it does, then its tool bar's 印刷
    auto* main = dynamic_cast<CMDIFrameWnd*>(theApp.m_pMainWnd);
    ASSERT_NE(main, nullptr);
    main->MDIActivate(windows.getWndType(WndType::CheckResult, 0).wnd);
    ui::pumpUntilIdle();
    int dialogs = 0;
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return rz::defaultMessageBoxAnswer(call.type);
    });
    rz::setModalHook([&](const rz::ModalEvent& e) {
        if (e.kind != rz::ModalKind::Dialog || e.phase != rz::ModalPhase::Started) return;
        ++dialogs;
        // both parts of the report: its チェック結果 and メッセージリスト boxes
        for (const int choice : {1040, 1041}) CheckDlgButton(e.window, choice, BST_CHECKED);
        SendMessage(e.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(e.window, IDOK)));
    });
    main->SendMessage(WM_COMMAND, DataCheckResultPrintViewController::ID_CHECKRESULT_PRINT);
    std::string pdf;
    ui::pumpUntil(
        [&] {
            for (const auto& entry : fs::directory_iterator(pdfFolder))
                if (entry.path().extension() == ".pdf" || entry.path().extension() == ".PDF") pdf = entry.path().string();
            return !pdf.empty();
        },
        60000);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_TRUE(boxes.empty()) << testing::PrintToString(boxes);
    ASSERT_FALSE(pdf.empty()) << "no report written; dialogs: " << dialogs << " list running: " << view->isListRunning()
                              << " printed: " << rz::print::printedDocuments().size();
    EXPECT_EQ(dialogs, 1) << "the report dialog alone";

    const std::string list = rz::toUtf8(
        rz::test::readFile(rz::osPath(rz::join(rz::join(CoreMain::getMasterPath(tarrow_test::kProduct), "TEMP"), "KENSA.XML"))));
    ASSERT_FALSE(list.empty());
    std::string out, err;
    ASSERT_EQ(rz::test::runProcess({"/usr/bin/pdfinfo", pdf}, out, err), 0) << err;
    std::smatch pagesLine;
    ASSERT_TRUE(std::regex_search(out, pagesLine, std::regex("Pages:\\s+([0-9]+)"))) << out;
    const int pages = std::stoi(pagesLine[1]);
    ASSERT_GE(pages, 2) << pdfPageText(pdf, 1);
    EXPECT_NE(out.find("A4"), std::string::npos) << out;

    const std::string header = pdfPageText(pdf, 1);
    for (const char* text : {u8"電子成果品チェック結果", u8"メッセージ件数"})
        EXPECT_NE(header.find(text), std::string::npos) << text << "\n" << header;
    const std::string headerLaidOut = pdfPageText(pdf, 1, "-layout");
    const char* const kinds[] = {u8"ファイル構成", u8"XML構成", u8"XML要素内容", u8"ファイル内容"};
    struct Row {
        std::string file, message;
    };
    std::vector<Row> rows;
    for (const char* kind : kinds) {
        std::smatch group;
        const std::string tag = std::string(kind) + u8"チェック";
        if (!std::regex_search(list, group, std::regex("<" + tag + "([^>]*)>([\\s\\S]*?)</" + tag + ">"))) continue;
        const std::string attributes = group[1], body = group[2];
        std::smatch count;
        std::string errors, attentions;
        if (std::regex_search(attributes, count, std::regex(u8"エラー数=\"([0-9]*)\""))) errors = count[1];
        if (std::regex_search(attributes, count, std::regex(u8"注意数=\"([0-9]*)\""))) attentions = count[1];
        // the kind's row of the count block: its name, then its two counts
        const size_t name = headerLaidOut.find(std::string(" ") + kind + " ");
        ASSERT_NE(name, std::string::npos) << kind << "\n" << headerLaidOut;
        const std::string line = withoutSpaces(headerLaidOut.substr(name, headerLaidOut.find('\n', name) - name));
        EXPECT_EQ(line, std::string(kind) + errors + u8"件" + attentions + u8"件") << headerLaidOut;
        const std::regex row("<" + std::string(kind) + "\\s[^>]*>([\\s\\S]*?)</" + std::string(kind) + ">");
        for (std::sregex_iterator at(body.begin(), body.end(), row), end; at != end; ++at) {
            const std::string cells = (*at)[1];
            std::smatch file, message;
            std::regex_search(cells, file, std::regex(u8"<ファイル名>([^<]*)</ファイル名>"));
            std::regex_search(cells, message, std::regex(u8"<メッセージ>([^<]*)</メッセージ>"));
            rows.push_back(Row{file.empty() ? "" : unescaped(file[1]), message.empty() ? "" : unescaped(message[1])});
        }
    }
    ASSERT_FALSE(rows.empty()) << list;

    std::string tables;
    for (int page = 2; page <= pages; ++page) {
        const std::string text = pdfPageText(pdf, page);
        EXPECT_NE(text.find(std::to_string(page) + "/" + std::to_string(pages)), std::string::npos) << page << "\n" << text;
        tables += withoutSpaces(text);
        std::vector<PdfWord> numbers;
        for (const PdfWord& w : pdfPageWords(pdf, page))
            if (std::regex_match(w.text, std::regex("[0-9]+")) && w.xMax < 26.0 && w.yMin > 40.0) numbers.push_back(w);
        EXPECT_FALSE(numbers.empty()) << page;
        for (size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_GE(numbers[i].xMin, 14.5) << page << "/" << i;
            EXPECT_LE(numbers[i].xMax, 25.5) << page << "/" << i;
            if (i > 0) {
                EXPECT_NEAR(numbers[i].yMin - numbers[i - 1].yMin, 14.0, 0.5) << page << "/" << i;
            }
        }
    }
    // in the list's order: the file name (its start, the cell may cut it) and then the message's start
    size_t at = 0;
    for (const Row& row : rows) {
        for (const std::string& cell : {row.file, row.message}) {
            const std::string start = firstCharacters(withoutSpaces(cell), 10);
            if (start.empty()) continue;
            const size_t found = tables.find(start, at);
            EXPECT_NE(found, std::string::npos) << start << " after " << at;
            if (found != std::string::npos) at = found + start.size();
        }
    }
}

#endif

TEST(WizardReadingChild, TheShellReadsThroughItsWizard) {
    const char* medium = std::getenv(kMedium);
    if (medium == nullptr) GTEST_SKIP() << "started by WizardReading";
    // a medium-information root chosen earlier: the storage dialog does not ask
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string root = std::getenv(kMediaRoot);
    ASSERT_EQ(RegSetValueEx(key, "MediaInfoRootPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(root.c_str()),
                            static_cast<DWORD>(root.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);

    const std::string variant = std::getenv(kVariant) != nullptr ? std::getenv(kVariant) : "";
    const std::string second = std::getenv(kSecondMedium) != nullptr ? std::getenv(kSecondMedium) : "";
    const bool cancelling = variant.compare(0, 11, "CancelWhile") == 0;
    // 中止 pressed in one phase of the reading (held there until the press), else as the
    // reading page shows
    const CancelPhase* heldPhase = cancelPhase(variant);
    auto hold = std::make_shared<PhaseHold>();
    bool holdSet = false;
    ULONGLONG pressedAt = 0, stoppedAfter = 0;
    // the guideline ticked: the client's for its own medium, else the national one
    const std::string wanted = variant == "ClientMedium" ? std::string("発注者") : std::string(kNational);
    // Cancel while reading: the reader's question is answered No (the reading is rolled back),
    // then the wizard's own Cancel question Yes
    enum { kReading, kReadingCancelled, kWizardCancelled } phase = kReading;
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        if (phase == kReadingCancelled) return IDNO;
        if (phase == kWizardCancelled) return IDYES;
        return rz::defaultMessageBoxAnswer(call.type);
    });
    bool secondNamed = false;
    // a delivery of two media: its index file as a "%n" pattern, which finds the second medium by
    // itself, or its first medium's folder, after which the next-medium dialog asks for the second
    std::string first = variant == "SecondMediumByItsPattern"       ? std::string(medium) + "/DISK%n/INDEX_D.XML"
                        : variant == "SecondMediumNamedInTheDialog" ? std::string(medium) + "/DISK1"
                                                                    : std::string(medium);
    // the client's wizard is named the management file itself, and its next-medium dialog takes
    // the path as typed
    if (tarrow::kClientEdition) first += "/INDEX_D.XML";
    for (const Variant& known : kVariants)
        if (variant == known.name) first += known.typed;
    const std::string secondTyped =
        tarrow::kClientEdition ? second + "/DISK2/INDEX_D.XML" : second + "/DISK%n/INDEX_D.XML";
    // page n of the wizard sits at index n - 1: 2, then 6 (two guidelines fit), 18, 3 and 4
    PageWatch watch;
    const std::vector<int>& visited = watch.pages;
    std::vector<std::string> guidelines;
    const DWORD deadline = GetTickCount() + 120000;
    // the client's pages: the design page (the index file named, "開始 >"), the guideline choice
    // and the reading page
    const auto clientStep = [&](HWND page, HWND sheet, int index) {
        switch (index) {
        case 0:
            if (phase == kReadingCancelled) {
                phase = kWizardCancelled;
                click(sheet, IDCANCEL);
                break;
            }
            SendMessage(page, WM_COMMAND, MAKEWPARAM(1015, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, 1015)));
            SetDlgItemText(page, 1016, first.c_str());
            click(sheet, ID_WIZNEXT);
            break;
        case 1: chooseGuideline(page, sheet, wanted, guidelines); break;
        case 2:
            if (cancelling && heldPhase == nullptr) {
                phase = kReadingCancelled;
                click(sheet, IDCANCEL);
            }
            break;
        default: break;
        }
    };
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        HWND sheet = event.window;
        auto page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page == nullptr) {
            // the next-medium dialog: the second medium's place as a "%n" path
            if (!second.empty() && !secondNamed && GetDlgItem(sheet, 1059) != nullptr) {
                secondNamed = true;
                SetDlgItemText(sheet, 1059, secondTyped.c_str());
                click(sheet, IDOK);
                return;
            }
            if (GetDlgItem(sheet, 1059) == nullptr) {
                ADD_FAILURE() << "a dialog the reading does not ask for";
                PostMessage(sheet, WM_COMMAND, IDCANCEL, 0);
            }
            return;
        }
        const int index = static_cast<int>(SendMessage(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0));
        if (GetTickCount() > deadline) {
            // a step that no longer answers: end the run with what was seen
            ADD_FAILURE() << "the wizard did not end; on page index " << index;
            EndDialog(sheet, IDCANCEL);
            return;
        }
        if (heldPhase != nullptr && !holdSet) {
            // the extension's own appenders are in place once a wizard shows
            holdSet = true;
            brume::activeManager<LoggingManager>(MANAGER_LOGGING)
                .setAppender(LoggingManager::IMAGEREAD_LOG,
                             new PhaseHoldAppender(hold, heldPhase->line, heldPhase->converterStopped));
        }
        if (heldPhase != nullptr && phase == kReading && index == kReadingIndex) {
            bool reached = false;
            {
                std::lock_guard<std::mutex> guard(hold->lock);
                reached = hold->reached;
                // the reading goes on into its wait for the stopped converter first
                if (reached && heldPhase->converterStopped && GetTickCount64() - hold->reachedAt < 1000) reached = false;
            }
            if (reached) {
                // 中止 clicked (an input to the button, which a greyed button ignores) and handled
                // while the reading is held in its phase, then the reading goes on
                phase = kReadingCancelled;
                HWND cancelButton = GetDlgItem(sheet, IDCANCEL);
                EXPECT_TRUE(IsWindowEnabled(cancelButton)) << "中止 is greyed out";
                RECT r{};
                GetClientRect(cancelButton, &r);
                ui::click(cancelButton, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                EXPECT_TRUE(ui::pumpUntil([&] { return !IsWindowEnabled(cancelButton); }, 3000))
                    << "the click on 中止 was not taken";
                pressedAt = GetTickCount64();
                {
                    std::lock_guard<std::mutex> guard(hold->lock);
                    hold->pressed = true;
                }
                hold->changed.notify_all();
                return;
            }
        }
        if (phase == kReadingCancelled && index != kReadingIndex && pressedAt != 0 && stoppedAfter == 0)
            stoppedAfter = GetTickCount64() - pressedAt;
        // the client's wizard waits for Finish once the reading is done
        if (watch.finishTheClientsReading(sheet, page, index)) return;
        if (!watch.isNew(page, index)) return;
        if (tarrow::kClientEdition) {
            clientStep(page, sheet, index);
            return;
        }
        switch (index) {
        case 0:  // the start page (the client's start carries no start mode): 媒体チェック
            SendMessage(page, WM_COMMAND, MAKEWPARAM(1047, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(page, 1047)));
            break;
        case 1:  // the design page: the medium's folder typed
            if (phase == kReadingCancelled) {
                // back after the cancelled reading: the wizard is cancelled as well
                phase = kWizardCancelled;
                click(sheet, IDCANCEL);
                break;
            }
            SendMessage(page, WM_COMMAND, MAKEWPARAM(1015, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(page, 1015)));
            SetDlgItemText(page, 1016, first.c_str());
            click(sheet, ID_WIZNEXT);
            break;
        case 5:  // the guideline choice: the national one
            chooseGuideline(page, sheet, wanted, guidelines);
            break;
        case 17:  // the documents to check, as offered
        case 2:  // the start page: "開始 >"
            click(sheet, ID_WIZNEXT);
            break;
        case 3:  // the reading page
            if (cancelling && heldPhase == nullptr) {
                phase = kReadingCancelled;
                click(sheet, IDCANCEL);
            }
            break;
        default: break;
        }
    });

    theApp.m_hInstance = GetModuleHandle(nullptr);
    char noFile[] = "";
    theApp.m_lpCmdLine = noFile;
    ASSERT_TRUE(theApp.InitInstance());
    rz::setModalHook(nullptr);

    EXPECT_EQ(guidelines.size(), kGuidelinePage ? 2u : 0u);
    // the client's guideline page is left only once a guideline is ticked
    EXPECT_EQ(std::find(boxes.begin(), boxes.end(), "使用する要領・基準を選択してください。") != boxes.end(),
              kGuidelinePage && !tarrow::kClientEdition);
    std::vector<int> pages = kGuidelinePage ? std::vector<int>{1, 5, 17, 2, 3} : std::vector<int>{1, 17, 2, 3};
    // the client's wizard: its design page, the guideline choice and the reading page
    if (tarrow::kClientEdition) pages = {0, 1, 2};
    EXPECT_EQ(secondNamed, !second.empty()) << "the next-medium dialog";
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    CWnd* main = theApp.m_pMainWnd;
    ASSERT_NE(main, nullptr);
    HWND mainWindow = main->GetSafeHwnd();
    if (cancelling) {
        // the reading rolled back to the design page, the wizard cancelled there: nothing to show
        std::vector<int> back = pages;
        back.push_back(tarrow::kClientEdition ? 0 : 1);
        EXPECT_EQ(visited, back);
        EXPECT_EQ(phase, kWizardCancelled);
        EXPECT_EQ(windows.getWndType(WndType::CheckResult, 0).wnd, nullptr);
        if (heldPhase != nullptr) {
            EXPECT_TRUE(hold->reached) << heldPhase->line;
            EXPECT_FALSE(hold->timedOut) << "中止 was not pressed while the reading was held";
            if (heldPhase->converterStopped) {
                EXPECT_TRUE(hold->converterStopped) << "no converter was running";
            }
            EXPECT_NE(stoppedAfter, 0u) << "the reading did not stop";
            EXPECT_LE(stoppedAfter, 2000u) << "the reading stopped only after " << stoppedAfter << " ms";
        }
        main->SendMessage(WM_CLOSE);
        ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
        EXPECT_FALSE(IsWindow(mainWindow));
        rz::setMessageBoxScript({});
        EXPECT_EQ(theApp.ExitInstance(), 0);
        return;
    }
    EXPECT_EQ(visited, pages);
    EXPECT_EQ(watch.lastLine, kReadDone);

    expectCheckResultShowsTheWorkArea();
    if (variant == "ClientMedium") {
        // the CAD program registered as the machine's: the stand-in that writes its arguments
        const std::string stubOutput = rz::join(rz::test::makeTempDir("cadstub"), "argv.txt");
        CRegistryKey(HKEY_LOCAL_MACHINE)
            .CreateOrOpenKey("SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版")
            .SetValue("InstallPath", ROROZ_CAD_STUB_DIR);
        CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版").SetValue("Exe", "CadStub");
        rz::test::ScopedEnvironment stub({{"ROROZ_CAD_STUB_OUT", rz::osPath(stubOutput).c_str()}});
        browseTheClientsDrawings(stubOutput);
        searchTheClientsDrawings();
#if TARROW_CLIENT_EDITION
        printTheClientsCheckResults();
#endif
    }

    // closing the main window saves the work area and ends the shell
    main->SendMessage(WM_CLOSE);
    ui::pumpUntil([&] { return !IsWindow(mainWindow); }, 30000);
    EXPECT_FALSE(IsWindow(mainWindow));
    rz::setMessageBoxScript({});
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

}  // namespace
