// What the ordering-documents wizard's tests share: a delivery read into the work area (a folder
// and its drawing management file, whose RorozID has an ordering rule), the guideline catalogue
// of the drawings (国土交通省/土木/設計, H20_05 and H16_06) and of the ordering documents
// (国土交通省/土木/工事, H20_05 and H20_06, INDEX_C.XML first), the drawing-file names (master 9),
// the conversion (master 10), the guidance (master 8), the Dm work area and logging, and a command
// table whose reading of the drawings (Command::DmImageRead) records its guideline keys instead of reading.
#pragma once

#include "../TarrowFixture.h"
#include "../../../engine/tests/support/DeliveryTree.h"
#include "OneRule.h"
#include "WizardFactory.h"

#include <tarrow/Command.h>
#include <tarrow/DmDSelectPageController.h>
#include <tarrow/DmDSelectPageObserver.h>
#include <tarrow/DmDSelectPageSubject.h>
#include <tarrow/DmGuidelinePageController.h>
#include <tarrow/DmGuidelinePageObserver.h>
#include <tarrow/DmGuidelineSubject.h>
#include <tarrow/VirtualCommand.h>

#include "CDmWizardPages.h"
#include "CMediaReadSheet.h"

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <fennix/Reciver.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/ThreadManager.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <testkit/uidriver.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarrow_test {

// The RorozID of the drawing management file in the delivery.
const unsigned int kDrawingKind = 1301;

// The guideline that the delivery's drawing management file claims to follow. Both strings are
// plain public fields, so a test can point the rule at another guideline before the wizard reads
// it; the defaults match the first DRAWING.XML row that catalogue() puts in the load map.
class DrawingRule : public OneRule {
public:
    const std::string& getSpecClass() const override { return specClass; }
    const std::string& getSpecKey() const override { return specKey; }
    std::string specClass = "国土交通省/土木/設計";
    std::string specKey = "H20_05";
};

// A rules factory that knows one ordering rule. The lookup compares the RorozID with `ruled`;
// another ID gets null, which is how a test plays a delivery whose file has no ordering rule.
class DrawingRules : public OneRuleFactory {
public:
    using OneRuleFactory::OneRuleFactory;
    // The answer points into this factory, so the caller must not delete it, and it lasts as long
    // as the factory does.
    IRule* getDmIRuleByRorozID(unsigned int rorozID) override { return rorozID == ruled ? &drawingRule : nullptr; }
    // the ordering documents' packs let go of (the close of their work)
    void reInitializeDm() override {
        // Counted before the base does its work, so a test can check that the release was asked
        // for and how often.
        ++dmReleases;
        OneRuleFactory::reInitializeDm();
    }
    DrawingRule drawingRule;
    unsigned int ruled = kDrawingKind;
    int dmReleases = 0;
};

// The reading of the drawings as the tests see it: the three guideline keys of each run.
struct ReadRuns {
    // One entry per run, in the order of the runs. A key is written "?" when its parameter is not
    // a SPEC_INFO pointer or holds null.
    std::vector<std::string> runs;  // "<active key> <create key> <index key>"
    // What the recorded reading reports back; false lets a test play a reading that failed.
    bool answer = true;
};
inline ReadRuns& readRuns() {
    // A function-local static of an inline function is one object for the whole test program, so
    // runs outlive a test; SetUp() assigns a fresh ReadRuns to start from nothing.
    static ReadRuns runs;
    return runs;
}

// Stands in for the receiver of Command::DmImageRead. It touches no files: it joins the keys of
// the SpecInfo parameters with spaces, so guidelines H20_05, H20_05 and H20_06 are recorded as
// "H20_05 H20_05 H20_06".
class RecordedRead : public Reciver {
public:
    RecordedRead(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}
    bool action() override {
        std::string keys;
        for (Parameter* entry : *m_pParameter->getParameter("SpecInfo")) {
            // The list holds base Parameter pointers, so the cast finds out whether an entry
            // really carries a SPEC_INFO pointer.
            auto* spec = dynamic_cast<TParameter<SPEC_INFO*>*>(entry);
            keys += (keys.empty() ? "" : " ") +
                    (spec != nullptr && spec->getValue() != nullptr ? spec->getValue()->specKey : "?");
        }
        readRuns().runs.push_back(keys);
        return readRuns().answer;
    }
};

class DrawingsCommands : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    ICommand* createCommand(unsigned int id) override {
        // Written down before anything is made, so an ID that ends in a null command is counted
        // too.
        made.push_back(id);
        if (standIn)
            if (ICommand* command = standIn(id)) return command;
        // Setting recordReads to false sends the reading to the product's table instead.
        if (id == Command::DmImageRead && recordReads)
            return new VirtualCommand<RecordedRead>(COMMAND_TYPE{getType().productID, id, 0});
        return TarrowCommandUtils::createCommand(id);
    }
    // How often the command was asked for, which need not be how often it was executed.
    size_t count(unsigned int id) const { return static_cast<size_t>(std::count(made.begin(), made.end(), id)); }
    std::vector<unsigned int> made;
    bool recordReads = true;
    // Commands whose receivers are not built yet, made by the test; null: the table's.
    std::function<ICommand*(unsigned int)> standIn;
};

class DrawingsApp : public CWinApp, public CHostApp {
public:
    DrawingsApp() : CWinApp("DrawingsWizard") {}
};

// Leads from a work class to its guideline file. class_a, class_b and class_c are the parts of the
// SPEC_CLASS written with slashes elsewhere, as in 国土交通省/土木/設計. The two file names must stay equal
// to those SetUp() writes into the SPEC folder.
inline const char* const kDrawingWorkdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <work><class_a>国土交通省</class_a><class_b>土木</class_b><class_c>設計</class_c><spec id="2">SPECDEF_DRAWING.XML</spec></work>
  <work><class_a>国土交通省</class_a><class_b>土木</class_b><class_c>工事</class_c><spec id="2">SPECDEF_ORDER.XML</spec></work>
</workdef>)";

// Both drawing guidelines stand here whatever catalogue() is told. With twoRead false, H16_06 is
// defined here but has no load map row and no conversion row.
inline const char* const kDrawingSpecdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs>
    <spec><key>H20_05</key><control_name>DRAWING.XML</control_name></spec>
    <spec><key>H16_06</key><control_name>DRAWING.XML</control_name></spec>
  </specs>
  <spec_info key="H20_05"><name>CAD製図基準(案)</name><date>2008/05</date><main_control_name>DRAWING.XML</main_control_name></spec_info>
  <spec_info key="H16_06"><name>CAD製図基準(案)</name><date>2004/06</date><main_control_name>DRAWING.XML</main_control_name></spec_info>
</specdef>)";

// The two ordering guidelines bear the same name and differ in key and date (2008/05 and 2008/06).
// Under each key INDEX_C.XML precedes DRAWINGS.XML, although DRAWINGS.XML is the main control
// name; keep that order when adding a key.
inline const char* const kOrderSpecdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs>
    <spec><key>H20_05</key><control_name>INDEX_C.XML</control_name></spec>
    <spec><key>H20_05</key><control_name>DRAWINGS.XML</control_name></spec>
    <spec><key>H20_06</key><control_name>INDEX_C.XML</control_name></spec>
    <spec><key>H20_06</key><control_name>DRAWINGS.XML</control_name></spec>
  </specs>
  <spec_info key="H20_05"><name>CAD製図基準(案)</name><date>2008/05</date><main_control_name>DRAWINGS.XML</main_control_name></spec_info>
  <spec_info key="H20_06"><name>CAD製図基準(案)</name><date>2008/06</date><main_control_name>DRAWINGS.XML</main_control_name></spec_info>
</specdef>)";

// One load map row. The file name serves as control name too, and the folder is DRAWING for all
// rows. An empty `dtd` leaves the DTD version empty as well; otherwise the version is 05.
inline std::string drawingLoadMapRow(const std::string& file, const std::string& dtd, const std::string& specClass,
                                     const std::string& key) {
    return "<loadmapitem><管理ファイル名>" + file + "</管理ファイル名><DTDファイル名>" + dtd +
           "</DTDファイル名><DTDバージョン>" + (dtd.empty() ? "" : "05") +
           "</DTDバージョン><フォルダ名>DRAWING</フォルダ名><SPEC_CLASS>" + specClass + "</SPEC_CLASS><SPEC_KEY>" +
           key + "</SPEC_KEY><CONTROL_NAME>" + file + "</CONTROL_NAME><RULE_ID>1</RULE_ID></loadmapitem>\n";
}

// One conversion row, from the guideline a drawing was read with to the one its ordering documents
// are made with. `indexKeys` goes in as it is, so it must be finished INDEX_SPEC_KEY elements, one
// after another. The arguments are not escaped.
inline std::string drawingConvertRow(const std::string& readKey, const std::string& createKey,
                                     const std::string& indexKeys) {
    return "<drawconvertitem><管理ファイル名>DRAWING.XML</管理ファイル名><DTDファイル名>DRAW05.DTD</DTDファイル名>"
           "<DTDバージョン>05</DTDバージョン><SPEC_CLASS>国土交通省/土木/設計</SPEC_CLASS><SPEC_KEY>" +
           readKey +
           "</SPEC_KEY><CONTROL_NAME>DRAWING.XML</CONTROL_NAME><適用要領基準/>"
           "<発注図書管理ファイル名>DRAWINGS.XML</発注図書管理ファイル名><発注図書DTDファイル名>DRAWINGS05.DTD</"
           "発注図書DTDファイル名>"
           "<発注図書DTDバージョン>05</発注図書DTDバージョン><発注図書SPEC_CLASS>国土交通省/土木/工事</"
           "発注図書SPEC_CLASS>"
           "<発注図書SPEC_KEY>" +
           createKey +
           "</発注図書SPEC_KEY><発注図書CONTROL_NAME>DRAWINGS.XML</発注図書CONTROL_NAME>"
           "<発注図書適用要領基準/>" +
           indexKeys + "</drawconvertitem>";
}

// The smallest document that fits kDrawingDtd. It names DRAW05.DTD without a path, so the DTD has
// to lie beside it, where readDelivery() writes it.
inline std::string drawingFile() {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE drawingdata SYSTEM \"DRAW05.DTD\">\n"
           "<drawingdata DTD_version=\"05\"><図面情報/></drawingdata>\n";
}

// DTD_version is fixed to 05, so the attribute in drawingFile() must be changed together with this
// text.
inline const char* const kDrawingDtd =
    "<!ELEMENT drawingdata (図面情報)>\n<!ATTLIST drawingdata DTD_version CDATA #FIXED \"05\">\n<!ELEMENT 図面情報 "
    "EMPTY>\n";

// A test usually calls readDelivery(), then makeWizard(), then open() with the steps to play;
// catalogue() comes before them when the default masters do not suit. The managers are kept here
// as bare pointers after add() and are not deleted by this class.
class DrawingsWizard : public TarrowFixture {
public:
    void SetUp() override {
        TarrowFixture::SetUp();
        readRuns() = ReadRuns();
        // The base fixture has already registered a command factory under this number, so it goes
        // before the recording one takes its place. tarrowFactory is then pointed at the new one,
        // since the old pointer no longer names the registered factory.
        drop(MANAGER_COMMAND_FACTORY);
        commands = new DrawingsCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        add(MANAGER_COMMAND_FACTORY, commands);
        tarrowFactory = commands;
        app = std::make_unique<DrawingsApp>();
        ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "主画面", WS_OVERLAPPEDWINDOW, 10, 10, 400, 300, nullptr,
                                  nullptr));
        app->m_pMainWnd = &main;
        objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        hierarchy = new HierarchyManager(MANAGER_TYPE{product, MANAGER_HIERARCHY});
        add(MANAGER_HIERARCHY, hierarchy);
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        // The work area needs its properties before readDelivery() can set MediaReadCompleted in
        // them.
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        rules = new DrawingRules(MANAGER_TYPE{product, MANAGER_RULES_FACTORY});
        add(MANAGER_RULES_FACTORY, rules);
        media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        // A folder of the test's own, so work folders made below the media root stay out of real
        // data.
        media->setMediaInfoRootPath(rz::test::makeTempDir("mediaroot"));
        threads = new ThreadManager(MANAGER_TYPE{product, MANAGER_THREAD});
        add(MANAGER_THREAD, threads);
        dmWorkArea = new DmWorkAreaManager(MANAGER_TYPE{product, MANAGER_DM_WORKAREA});
        dmWorkArea->setProperties(new Properties());
        add(MANAGER_DM_WORKAREA, dmWorkArea);
        dmLogging = new DmLoggingManager(MANAGER_TYPE{product, MANAGER_DM_LOGGING});
        add(MANAGER_DM_LOGGING, dmLogging);
        dmLogging->initialize();
        // These files must be in place before catalogue() runs, because it registers WORKDEF.XML
        // from this folder.
        masterFolder = CoreMain::getMasterPath(product);
        ASSERT_TRUE(rz::createFolderTree(masterFolder + "/SPEC"));
        rz::test::writeFile(masterFolder + "/WORKDEF.XML", kDrawingWorkdef);
        rz::test::writeFile(masterFolder + "/SPEC/SPECDEF_DRAWING.XML", kDrawingSpecdef);
        rz::test::writeFile(masterFolder + "/SPEC/SPECDEF_ORDER.XML", kOrderSpecdef);
        catalogue(false, false);
        // Message boxes are answered here instead of being shown. Text and type are noted first,
        // then onBox runs, and only then is an answer picked, so onBox may still supply the answer
        // for the very box it sees. Answers are used from the front: {IDNO, IDYES} answers No to
        // the first box and Yes to the second, and later boxes get the default for their type.
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            boxTypes.push_back(call.type);
            if (onBox) onBox(call);
            if (answers.empty()) return rz::defaultMessageBoxAnswer(call.type);
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
        // The wizard's choices are static and outlive a test, so they are reset here and again in
        // TearDown(), whatever ran before.
        MediaReadPageBaseSubject::resetWizardChoices();
        MediaReadPageBaseSubject::setActiveSpecIndex(-1);
    }
    void TearDown() override {
        // The hook and the script go first: the script's lambda holds this fixture and must not be
        // called once the fixture is gone.
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        // A test that never called makeWizard() has no wizard to release. The release comes before
        // the main window and the application are taken down.
        if (wizard) wizard->release();
        main.DestroyWindow();
        app.reset();
        MediaReadPageBaseSubject::resetWizardChoices();
        MediaReadPageBaseSubject::setActiveSpecIndex(-1);
        MediaReadPageBaseSubject::setIndexChooser(nullptr);
        // The base comes last, after the wizard, the windows and the static choices of this class
        // are done with.
        TarrowFixture::TearDown();
    }

    // The masters: the load map and conversion of one or two guidelines of the drawings and of the
    // ordering documents; master 9 with its drawing-file name unless `noDrawingNames`.
    void catalogue(bool twoRead, bool twoCreate, bool noDrawingNames = false, bool conversion = true) {
        // Null on the call from SetUp(); a later call replaces the whole manager, so pointers to
        // its masters taken earlier must be fetched again. A failed ASSERT_TRUE below leaves this
        // method but not the test that called it.
        if (masters != nullptr) drop(MANAGER_COMMON_MASTER);
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        // A fresh folder for each call, so a second catalogue does not overwrite the files of the
        // first.
        const std::string dir = rz::test::makeTempDir("drawingmasters");
        std::string map =
            "<?xml version=\"1.0\" "
            "encoding=\"Shift_JIS\"?>\n<loadmap>\n<example><loadmapitem><管理ファイル名/><DTDファイル名/>"
            "<DTDバージョン/><フォルダ名/><SPEC_CLASS/><SPEC_KEY/><CONTROL_NAME/><RULE_ID/><適用要領基準/></"
            "loadmapitem></example>\n";
        map += drawingLoadMapRow("DRAWING.XML", "DRAW05.DTD", "国土交通省/土木/設計", "H20_05");
        // The same file and DTD under a second key: nothing but the key tells the two guidelines
        // apart, which leaves the wizard a choice to make.
        if (twoRead) map += drawingLoadMapRow("DRAWING.XML", "DRAW05.DTD", "国土交通省/土木/設計", "H16_06");
        map += drawingLoadMapRow("INDEX_C.XML", "INDEX_C05.DTD", "国土交通省/土木/工事", "H20_05");
        map += drawingLoadMapRow("DRAWINGS.XML", "DRAWINGS05.DTD", "国土交通省/土木/工事", "H20_05");
        if (twoCreate) {
            map += drawingLoadMapRow("INDEX_C.XML", "INDEX_C05.DTD", "国土交通省/土木/工事", "H20_06");
            map += drawingLoadMapRow("DRAWINGS.XML", "DRAWINGS05.DTD", "国土交通省/土木/工事", "H20_06");
        }
        rz::test::writeFile(dir + "/LOADMAP.XML", map + "</loadmap>\n");
        ASSERT_TRUE(masters->setMasterType(MASTER_LOADMAP, dir + "/LOADMAP.XML"));
        ASSERT_TRUE(masters->setMasterType(MASTER_WORKDEF, masterFolder + "/WORKDEF.XML"));
        // The example row comes from the same function with empty keys, so its columns stay in
        // step with the real rows.
        std::string convert = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<drawconvert><example>" +
                              drawingConvertRow("", "", "<INDEX_SPEC_KEY/>") + "</example>";
        // Reading H20_05 leads to H20_05 documents. With twoCreate the row carries two index keys,
        // H20_05 and H20_06, while the drawings' own key stays H20_05. Without `conversion` this
        // row is left out and H20_05 has nothing to convert to.
        if (conversion)
            convert += drawingConvertRow("H20_05", "H20_05",
                                         "<INDEX_SPEC_KEY>H20_05</INDEX_SPEC_KEY>" +
                                             std::string(twoCreate ? "<INDEX_SPEC_KEY>H20_06</INDEX_SPEC_KEY>" : ""));
        // H16_06 converts to H20_05 with a single index key, whatever twoCreate and `conversion`
        // say.
        if (twoRead) convert += drawingConvertRow("H16_06", "H20_05", "<INDEX_SPEC_KEY>H20_05</INDEX_SPEC_KEY>");
        rz::test::writeFile(dir + "/DRAWCONVERT.XML", convert + "</drawconvert>\n");
        ASSERT_TRUE(masters->setMasterType(MASTER_DRAWING_CONVERT, dir + "/DRAWCONVERT.XML"));
        std::string common =
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonMaster>\n"
            "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n";
        // Leaving this entry out still gives a master that loads, so a test meets a missing
        // drawing-file name and not a missing master.
        if (!noDrawingNames)
            common +=
                "<masteritem><対象>DRAWING管理ファイル</対象><条件/><データ>DRAWING.XML</データ><表示/></masteritem>\n";
        common += "<masteritem><対象>helperfilepath</対象><条件/><データ/><表示/></masteritem>\n";
        rz::test::writeFile(dir + "/DMCOMMON.XML", common + "</CommonMaster>\n");
        ASSERT_TRUE(masters->setMasterType(MASTER_CAD_COMMON, dir + "/DMCOMMON.XML"));
        rz::test::writeFile(dir + "/COMMONMST.XML",
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonMaster>\n"
                            "<example><masteritem><対象/><条件/><データ/></masteritem></example>\n"
                            "<masteritem><対象>詳細設定</対象><条件>1</条件><データ>0</データ></masteritem>\n"
                            "<masteritem><対象>詳細設定</対象><条件>8</条件><データ>0</データ></masteritem>\n"
                            "</CommonMaster>\n");
        ASSERT_TRUE(masters->setMasterType(MASTER_COMMON, dir + "/COMMONMST.XML"));
        // Both texts share 対象 1091 and differ in 条件, so a lookup that ignored the second key could
        // come back with the text of another page.
        rz::test::writeFile(
            dir + "/GUIDANCE.XML",
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonMaster>\n"
            "<example><masteritem><対象/><条件/><表示/></masteritem></example>\n"
            "<masteritem><対象>1091</対象><条件>218</条件><表示>図面の入ったフォルダを選びます。</表示></masteritem>\n"
            "<masteritem><対象>1091</対象><条件>221</条件><表示>別の頁です。</表示></masteritem>\n"
            "</CommonMaster>\n");
        ASSERT_TRUE(masters->setMasterType(MASTER_GUIDANCE, dir + "/GUIDANCE.XML"));
    }

    // A delivery read completely: DISK1 with the drawing management file `name` of `kind` in
    // its DRAWING folder; answers the file's path.
    std::string readDelivery(const std::string& name = "DRAWING.XML", unsigned int kind = kDrawingKind) {
        // The delivery exists twice: as files on disk for whatever opens them, and as tree nodes
        // and a work area entry for the managers. Both must describe the same file.
        const std::string disk = rz::join(rz::test::makeTempDir("work"), "DISK1");
        const std::string folder = rz::join(disk, "DRAWING");
        // EXPECT_TRUE and not ASSERT_TRUE, because a fatal assertion needs a function that returns
        // void.
        EXPECT_TRUE(rz::createFolderTree(folder));
        const std::string path = rz::join(folder, name);
        rz::test::writeFile(path, drawingFile());
        rz::test::writeFile(rz::join(folder, "DRAW05.DTD"), kDrawingDtd);
        moldo_test::DeliveryTree tree(product, *objects, *hierarchy);
        TreeNode* root = tree.add(nullptr, 1, ROLE_FOLDER, "DISK1");
        TreeNode* drawings = tree.add(root, 2, ROLE_FOLDER, "DRAWING");
        // `kind` becomes the RorozID of the file. With a value other than rules->ruled, 1301 by
        // default, the rules factory finds no ordering rule for it.
        TreeNode* file = tree.add(drawings, kind, ROLE_CONTROLFILE, name);
        auto* entry = new WorkAreaManager::WorkAreaObject();
        // The entry holds the path in upper case, while the method answers it as it was written; a
        // comparison between the two has to allow for that.
        entry->path = rz::upperPath(path);
        // Ties the work area's entry to the object the tree made for the file.
        entry->objectID = file->getReference()->getID();
        entry->kind = 1;
        entry->mediaNo = 1;
        workArea->appendObject(entry);
        // Marks the reading as complete; set last, when files, tree and entry are all there.
        workArea->getProperties().setProperty("MediaReadCompleted", MasterItem(std::string("1")));
        return path;
    }

    // The wizard with the real pages 10, 11 and 12; test pages elsewhere.
    void makeWizard() {
        wizard = std::make_unique<WizardFactory>(product, &pageLog);
        // Answering false leaves the number to a test page. A derived fixture can keep this
        // function and call it for the numbers it does not handle itself, as CreateFinish does for
        // all but 15 and 16.
        wizard->realPage = [this](unsigned int number, RealPage& page) {
            if (number == 10) return real<DmDSelectPageObserver, DmDSelectPageSubject, DmDSelectPageController>(page);
            if (number == 11) return real<DmRSelectPageObserver, DmRSelectPageSubject, DmRSelectPageController>(page);
            if (number == 12) return real<DmYSelectPageObserver, DmYSelectPageSubject, DmYSelectPageController>(page);
            return false;
        };
        // Only the bare pointer is handed over; the wizard stays owned by this fixture, and this
        // must happen before open() runs the command.
        windows->setExtendWndFactory(20, wizard.get());
    }
    template <class O, class S, class C>
    bool real(RealPage& page) {
        // Builds the three parts of a page. The subject gets its observer before the controller is
        // made around that same observer, and the window noted in the page is the controller's,
        // which is what controllerOf() compares later.
        auto* observer = new O;
        auto* subject = new S(product);
        subject->attachObserver(observer);
        auto* controller = new C(product, observer);
        page = RealPage{subject, observer, controller, controller->getVisitorWnd()};
        return true;
    }
    // Runs MenuCommand::MediaRead at `index` through the steps of its modal loop; the command's answer.
    bool open(int index, std::vector<std::function<void(HWND)>> steps) {
        for (auto& step : steps) {
            // The old step is captured by value before the variable is overwritten; by reference
            // the new function would call itself without end. The WM_NULL gives the modal loop
            // another message to wake up for, even when a step posts nothing itself.
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        // The steps must be set before execute(), which does not return until the modal loop has
        // ended.
        rz::test::ui::driveModal(std::move(steps));
        // Made through the recording table, so the request for MediaRead shows up in
        // commands->made as well.
        std::unique_ptr<ICommand> command(commands->createCommand(MenuCommand::MediaRead));
        if (!command) return false;
        auto* bag = new CommandParameter(COMMAND_TYPE{product, MenuCommand::MediaRead, 0});
        // `index` travels to the command as its GeneralInt parameter.
        bag->setParameter("GeneralInt", new TParameter<int>(index));
        command->setParameter(bag);
        const bool answer = command->execute();
        // Handles the messages still waiting after the loop, so their effects are visible to the
        // test's checks.
        pump();
        return answer;
    }
    CMediaReadSheet* sheet() { return wizard->sheet; }
    // Counts from 0, unlike the page numbers: page 10 of a full sheet is index 9.
    int active() { return sheet()->GetActiveIndex(); }
    static void click(HWND parent, int id) {
        // Posted and not sent, so the step returns before the click is handled. A click may open
        // another modal window or close the sheet, and that would otherwise happen inside the
        // step.
        PostMessage(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(parent, id)));
    }
    std::function<void(HWND)> cancelled() {
        return [this](HWND d) {
            // Queues Yes for the question that cancelling raises. It goes to the back, so answers
            // a test left unused would be taken before it.
            answers.push_back(IDYES);
            click(d, IDCANCEL);
        };
    }
    template <class T>
    T* page(int number) {
        // Page numbers start at 1 and sheet indices at 0, so page 15 is looked for at index 14.
        // Null means the window is of another type or sits elsewhere in the sheet; test pages are
        // not found under a real page's type.
        for (CPropertyPage* shown : wizard->pageWindows)
            if (auto* found = dynamic_cast<T*>(shown))
                if (sheet()->GetPageIndex(found) == number - 1) return found;
        return nullptr;
    }
    template <class T>
    T* controllerOf(CWnd* window) {
        // The type alone is not enough; the controller must also belong to the given window. Null
        // when none does.
        for (auto& controller : wizard->controllers)
            if (auto* found = dynamic_cast<T*>(controller.get()))
                if (found->getVisitorWnd() == window) return found;
        return nullptr;
    }
    static std::string text(HWND window, int id) {
        // Starts out zeroed, so a missing control gives an empty string; longer texts are cut at
        // 511 bytes.
        char buffer[512] = {};
        GetDlgItemText(window, id, buffer, sizeof buffer);
        return buffer;
    }
    // Counts entries equal to the whole text, not those that contain it.
    size_t told(const std::string& entry) const { return std::count(pageLog.begin(), pageLog.end(), entry); }

    DrawingsCommands* commands = nullptr;
    std::unique_ptr<DrawingsApp> app;
    CWnd main;
    ObjectManager* objects = nullptr;
    HierarchyManager* hierarchy = nullptr;
    WorkAreaManager* workArea = nullptr;
    DrawingRules* rules = nullptr;
    ThreadManager* threads = nullptr;
    MediaInfoManager* media = nullptr;
    DmWorkAreaManager* dmWorkArea = nullptr;
    DmLoggingManager* dmLogging = nullptr;
    CommonMasterManager* masters = nullptr;
    std::unique_ptr<WizardFactory> wizard;
    PageLog pageLog;
    std::string masterFolder;
    // boxes and boxTypes grow together: the same index means the same message box.
    std::vector<std::string> boxes;
    std::vector<UINT> boxTypes;
    // Used up from the front as boxes appear; what is left at the end was never asked for.
    std::vector<int> answers;
    std::function<void(const rz::MessageBoxCall&)> onBox;
};

}  // namespace tarrow_test
