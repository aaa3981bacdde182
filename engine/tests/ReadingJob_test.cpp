// The medium-reading job run whole on a worker thread of the tests: the phases and their records,
// the work-area files it saves, what the user is asked and what each answer leaves behind, the
// photograph-hash summary and the packs it unloads.
#include "MediaWriter.h"
#include "ReaderFixture.h"
#include "ScriptedThread.h"

#include <moldo/FileConvertManager.h>
#include <moldo/ImageOperator.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/CRegistryKey.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// Every file below a folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(folder, entries);
    for (const rz::FolderEntry& entry : entries) {
        const std::string path = rz::join(folder, entry.name);
        if (entry.folder) {
            for (auto& inner : snapshot(path)) files.insert(inner);
        } else {
            files[path] = rz::test::readFile(path);
        }
    }
    return files;
}

class MoldoReadingJob : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        views = add(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}));
        views->initialize();
        media = add(new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO}));
        media->setMediaInfoRootPath(rz::test::makeTempDir("mediainfo"));
        conversion = add(new FileConvertManager(MANAGER_TYPE{product, MANAGER_FILE_CONVERT}));
        conversion->initialize();
        // the save records the work as the product's recent one, below the machine's product list,
        // which a fresh sandbox lacks
        CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow");
    }
    void TearDown() override {
        job.reset();
        ReaderFixture::TearDown();
    }

    // A delivery outside every guideline: a few files and folders no management file lists.
    std::string outsideMedium() {
        MediaWriter writer(rz::test::makeTempDir("outside"));
        EXPECT_TRUE(writer.text("README.TXT", "納品物の説明"));
        EXPECT_TRUE(writer.text("SUB/NOTE.TXT", "メモ"));
        EXPECT_TRUE(writer.folder("EMPTY"));
        return writer.root();
    }

    // The job over a new properties record.
    void newJob(const std::string& medium, const char* specClass, const char* specKey, bool copy, bool dataCheck) {
        auto* settings = new Properties();
        settings->setProperty("ImagePath", MasterItem(medium));
        settings->setProperty("SpecClass", MasterItem(std::string(specClass)));
        settings->setProperty("SpecKey", MasterItem(std::string(specKey)));
        workPath = rz::join(rz::test::makeTempDir("job"), "AREA");
        settings->setProperty("WorkPath", MasterItem(workPath));
        settings->setProperty("MediaCopy", MasterItem(std::string(copy ? "1" : "0")));
        settings->setProperty("DataCheck", MasterItem(std::string(dataCheck ? "1" : "0")));
        settings->setProperty("NoConvert", MasterItem(std::string("1")));
        job.reset(new ImageOperator(settings));
    }

    int run() {
        return thread.runJob([this](IThread* worker) { return job->readImage(worker); });
    }

    std::vector<int> stagePriorities() const {
        std::vector<int> out;
        for (const CapturedEvent& event : imageRead) {
            if (event.priority >= 603 && event.priority <= 605) out.push_back(event.priority);
        }
        return out;
    }

    ViewHierarchyManager* views = nullptr;
    MediaInfoManager* media = nullptr;
    FileConvertManager* conversion = nullptr;
    std::unique_ptr<ImageOperator> job;
    ScriptedThread thread;
    std::string workPath;
};

}  // namespace

TEST_F(MoldoReadingJob, ADeliveryOutsideEveryGuidelineIsReadCheckedAndSaved) {
    for (bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "copy" : "direct");
        imageRead.clear();
        const std::string medium = outsideMedium();
        const auto before = snapshot(medium);
        newJob(medium, kOutsideClass, kDefault, copy, true);
        EXPECT_EQ(run(), 2);
        EXPECT_EQ(stagePriorities(), (std::vector<int>{603, 604, 605}));
        ASSERT_FALSE(thread.codes().empty());
        EXPECT_EQ(thread.codes().back(), 2);
        EXPECT_EQ(workArea->getProperties().getProperty("MediaReadCompleted").toString(), "1");
        EXPECT_EQ(workArea->getProperties().getProperty("MediaMaxNum").toString(), "1");
        for (const char* file : {"DFILELIST.CSV", "DTREELIST.DXML", "DOBJECTLIST.DXML", "WORKAREA.DXML",
                                 "CHECKRESULT.DXML", "RULES.DXML"}) {
            EXPECT_TRUE(rz::fileExists(rz::join(rz::join(workPath, "WORK"), file))) << file;
        }
        EXPECT_EQ(rz::pathExists(rz::join(workPath, "DISK1")), copy);
        EXPECT_EQ(snapshot(medium), before) << "the medium is only read";
        job.reset();
    }
}
