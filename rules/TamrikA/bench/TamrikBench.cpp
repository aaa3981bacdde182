// TamrikBench <empty folder>: survey media of 5k and 20k original files under 50 numbered result
// folders read through the medium-reading job (SURVEY.XML with 50 information records, KITEN.XML
// with one result record per folder naming its originals), against the floor: the same files in
// 50 folders that no management file lists, read through the same job, where the engine's plain
// register operator registers them. Data checking is on and the content checks (check id 0) off in
// both. Prints the best of five runs of each and the ratios against the goals (ours <= 1.5 x the
// floor, 20k <= 4.5 x 5k).
#include "BenchManagers.h"
#include "ScriptedThread.h"
#include "SurveyMedia.h"

#include <moldo/FileConvertManager.h>
#include <moldo/ImageOperator.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const unsigned int kFolders = 50;

// A product of its own with the shipped master, the test sub-file's spec and the managers of a
// reading.
class Product {
public:
    Product(const std::string& folder, unsigned int id) {
        CoreMain::getInstance()->setActiveProductID(id);
        masterFolder = CoreMain::getMasterPath(id);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SHIPPED_MASTER_DIR)) {
            if (!entry.is_regular_file()) continue;
            const std::string target =
                rz::join(masterFolder, rz::programPath(fs::relative(entry.path(), SHIPPED_MASTER_DIR).generic_string()));
            std::string text;
            rz::readWholeFile(rz::programPath(entry.path().string()), text);
            rz::createFolderTree(rz::parentPath(target));
            rz::writeFileAtomic(target, text);
        }
        std::string error;
        if (!tamrik_test::installSubFileSpec(masterFolder, TAMRIK_TEST_SOURCES, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
        }
        auto* logging = new LoggingManager(MANAGER_TYPE{id, MANAGER_LOGGING});
        auto* masters = new CommonMasterManager(MANAGER_TYPE{id, MANAGER_COMMON_MASTER});
        for (const std::pair<unsigned int, const char*>& master :
             {std::make_pair(1u, "CONF/COMMON.XML"), std::make_pair(3u, "CONF/LOADMAP.XML"),
              std::make_pair(4u, "WORKDEF.XML"), std::make_pair(7u, "CONF/ERRMSG.XML")}) {
            masters->setMasterType(master.first, rz::join(masterFolder, master.second));
        }
        hierarchy = new HierarchyManager(MANAGER_TYPE{id, MANAGER_HIERARCHY});
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{id, MANAGER_WORKAREA});
        auto* views = new ViewHierarchyManager(MANAGER_TYPE{id, MANAGER_VIEW_HIERARCHY});
        auto* media = new MediaInfoManager(MANAGER_TYPE{id, MANAGER_MEDIA_INFO});
        auto* convert = new FileConvertManager(MANAGER_TYPE{id, MANAGER_FILE_CONVERT});
        m_managers.reset(new BenchManagers({logging, hierarchy, new ObjectManager(MANAGER_TYPE{id, MANAGER_OBJECT}),
                                            workArea, masters, new RulesFactoryImpl(MANAGER_TYPE{id, MANAGER_RULES_FACTORY}),
                                            new SchemaMasterManagerImpl(MANAGER_TYPE{id, MANAGER_SCHEMA_MASTER}),
                                            new ControlXmlManager(MANAGER_TYPE{id, MANAGER_CONTROL_XML}), views, media,
                                            convert}));
        logging->initialize();
        workArea->initialize();
        views->initialize();
        convert->initialize();
        const std::string info = rz::join(folder, "mediainfo" + std::to_string(id));
        rz::createFolderTree(info);
        media->setMediaInfoRootPath(info);
        logging->removeCategory(LoggingManager::CHECK_LOG);
        logging->setAppender(LoggingManager::CHECK_LOG, new CheckLogAppender(LoggingManager::CHECK_LOG));
    }

    // The job over the medium; its seconds, negative when it failed.
    double read(const std::string& medium, const std::string& work) {
        moldo_test::ScriptedThread thread;
        Properties* settings = tamrik_test::surveyJobSettings(medium, work);
        // registration is measured: the checks of the management files' contents are off in both
        settings->setProperty("CheckID:0", MasterItem(std::string("0")));
        ImageOperator job(settings);
        const auto start = std::chrono::steady_clock::now();
        const int code = thread.runJob([&job](IThread* worker) { return job.readImage(worker); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return code == 2 ? seconds : -1;
    }

    unsigned int objectsOf(unsigned int kind) {
        unsigned int count = 0;
        NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            if (node->getReference() != nullptr && node->getReference()->getType().rorozID == kind) ++count;
        }
        return count;
    }

    std::string masterFolder;
    HierarchyManager* hierarchy = nullptr;

private:
    std::unique_ptr<BenchManagers> m_managers;
};

// The survey medium: `files` originals, as many in each numbered folder, listed by the records;
// or, for the floor, the same files in folders that nothing lists.
bool writeMedium(const std::string& masterFolder, const std::string& medium, unsigned int files, bool listed) {
    std::string records;
    std::string results;
    std::vector<std::pair<std::string, std::string>> entries;
    char name[64];
    for (unsigned int folder = 1; folder <= kFolders; ++folder) {
        const std::string numbered = "DATA_" + std::to_string(folder);
        records += "<測量情報><測量細区分>基準点測量</測量細区分><測量記録フォルダパス名>SURVEY/KITEN/WORK</測量記録フォルダパス名>"
                   "<測量成果フォルダパス名>SURVEY/KITEN/DATA/" + numbered + "</測量成果フォルダパス名><対象区域番号>001</対象区域番号></測量情報>";
        results += "<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名><測量成果区分フォルダ名>DATA</測量成果区分フォルダ名>"
                   "<測量細区分フォルダ名>" + numbered + "</測量細区分フォルダ名><測量成果名称>成果表</測量成果名称>";
        for (unsigned int file = 0; file < files / kFolders; ++file) {
            std::snprintf(name, sizeof(name), "K%02u%05u.TXT", folder, file);
            results += std::string("<測量成果ファイル名>") + name + "</測量成果ファイル名>";
            entries.emplace_back((listed ? "SURVEY/KITEN/DATA/" + numbered : "SURVEY/XTRA/F" + std::to_string(folder)) + "/" +
                                     name,
                                 "x");
        }
        results += "</測量成果情報>";
    }
    const std::string survey = "<surveydata DTD_version=\"01\"><基礎情報><適用要領基準>測量200303-01</適用要領基準></基礎情報>"
                               "<測量件名等><測量名称>基準点測量業務</測量名称><測量年度>2003</測量年度><受注者名>測量株式会社</受注者名>"
                               "</測量件名等><測量区域情報><区域番号>001</区域番号></測量区域情報>" +
                               (listed ? records : std::string()) + "</surveydata>";
    const std::string kiten = listed ? "<kitendata DTD_version=\"01\">" + results + "</kitendata>" : std::string();
    std::string error;
    if (tamrik_test::writeSurveyMedium(masterFolder, TAMRIK_TEST_SOURCES, medium, survey, kiten, entries, error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: TamrikBench <empty folder>\n");
        return 2;
    }
    const std::string folder = rz::absolutePath(argv[1]);
    setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", rz::join(folder, "config").c_str(), 1);
    setenv("ROROZ_APP_DIR", TAMRIK_TEST_APP, 1);
    CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow");
    const unsigned int sizes[] = {5000, 20000};
    double ours[2] = {0, 0};
    unsigned int product = 4400;
    std::printf("%-40s %9s %9s %7s\n", "originals in 50 result folders", "ours s", "floor s", "ratio");
    for (int s = 0; s < 2; ++s) {
        const std::string tag = std::to_string(sizes[s]);
        const std::string listed = rz::join(folder, "survey" + tag);
        const std::string unlisted = rz::join(folder, "floor" + tag);
        double best = 1e30;
        double floor = 1e30;
        unsigned int registered = 0;
        unsigned int floorFiles = 0;
        {
            Product writer(folder, ++product);
            if (!writeMedium(writer.masterFolder, listed, sizes[s], true) ||
                !writeMedium(writer.masterFolder, unlisted, sizes[s], false)) {
                return 1;
            }
        }
        // the best of five fresh readings of each: the machine may be shared
        for (int round = 0; round < 5; ++round) {
            const std::string suffix = tag + "-" + std::to_string(round);
            {
                Product run(folder, ++product);
                const double seconds = run.read(listed, rz::join(folder, "work-survey" + suffix));
                registered = run.objectsOf(6112);
                if (seconds < 0) std::fprintf(stderr, "the survey medium was not read\n");
                best = std::min(best, seconds < 0 ? 1e30 : seconds);
            }
            {
                Product run(folder, ++product);
                const double seconds = run.read(unlisted, rz::join(folder, "work-floor" + suffix));
                floorFiles = run.objectsOf(999001);
                if (seconds < 0) std::fprintf(stderr, "the floor medium was not read\n");
                floor = std::min(floor, seconds < 0 ? 1e30 : seconds);
            }
        }
        ours[s] = best;
        std::printf("%-40s %9.3f %9.3f %7.2f  (%u originals, %u plain files; goal <= 1.5 %s)\n",
                    ("read " + tag + " originals").c_str(), best, floor, best / floor, registered, floorFiles,
                    best / floor <= 1.5 ? "met" : "MISSED");
    }
    const double scale = ours[1] / ours[0];
    std::printf("%-40s ratio %5.2f  goal <= 4.5  %s\n", "time(20k) / time(5k)", scale, scale <= 4.5 ? "met" : "MISSED");
    return 0;
}
