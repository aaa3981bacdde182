// The medium-reading job run whole on a worker thread of the tests: the fixture with the view
// hierarchy, the medium-information root and a conversion client that counts its waits, the jobs
// it starts over a properties record, and the media of the mini guideline it reads.
#pragma once

#include "MediaWriter.h"
#include "ReaderFixture.h"
#include "ScriptedThread.h"

#include <moldo/FileConvertManager.h>
#include <moldo/ImageOperator.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/timeapi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace moldo_test {

// Medium n of a delivery of `total` media of the mini guideline, each in a folder of its own.
inline std::vector<std::string> miniMedia(unsigned int total) {
    std::vector<std::string> media;
    for (unsigned int n = 1; n <= total; ++n) {
        media.push_back(rz::test::makeTempDir("medium" + std::to_string(n)));
        writeMediumOf(media.back(), n, total);
    }
    return media;
}

// The conversion client, counting the waits for its worker's end.
class CountingConversion : public FileConvertManager {
public:
    using FileConvertManager::FileConvertManager;
    ~CountingConversion() override { endEveryRun(); }
    bool wait_for_end() override {
        ++waits;
        return FileConvertManager::wait_for_end();
    }
    std::atomic<int> waits{0};
};

// A job that runs `afterMedium` once a medium's disk last checkers are done.
class HookedJob : public ImageOperator {
public:
    using ImageOperator::ImageOperator;
    std::function<void()> afterMedium;

protected:
    bool diskLastCheckerProcess() override {
        const bool done = ImageOperator::diskLastCheckerProcess();
        if (afterMedium) afterMedium();
        return done;
    }
};

class MoldoReadingJob : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        views = add(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}));
        views->initialize();
        media = add(new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO}));
        mediaRoot = rz::test::makeTempDir("mediainfo");
        media->setMediaInfoRootPath(mediaRoot);
        conversion = add(new CountingConversion(MANAGER_TYPE{product, MANAGER_FILE_CONVERT}));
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
    void newJob(const std::string& medium, const char* specClass, const char* specKey, bool copy, bool dataCheck,
                bool convert = false) {
        job.reset(new ImageOperator(newSettings(medium, specClass, specKey, copy, dataCheck, convert)));
    }
    HookedJob* newHookedJob(const std::string& medium, const char* specClass, const char* specKey, bool copy,
                            bool dataCheck, bool convert = false) {
        auto* hooked = new HookedJob(newSettings(medium, specClass, specKey, copy, dataCheck, convert));
        job.reset(hooked);
        return hooked;
    }
    Properties* newSettings(const std::string& medium, const char* specClass, const char* specKey, bool copy,
                            bool dataCheck, bool convert) {
        auto* settings = new Properties();
        settings->setProperty("ImagePath", MasterItem(medium));
        settings->setProperty("SpecClass", MasterItem(std::string(specClass)));
        settings->setProperty("SpecKey", MasterItem(std::string(specKey)));
        // a work folder where the application keeps them, which a rollback removes
        workPath = insideMediaRoot ? rz::join(mediaRoot, "AREA" + std::to_string(++areas))
                                   : rz::join(rz::test::makeTempDir("job"), "AREA");
        settings->setProperty("WorkPath", MasterItem(workPath));
        settings->setProperty("MediaCopy", MasterItem(std::string(copy ? "1" : "0")));
        settings->setProperty("DataCheck", MasterItem(std::string(dataCheck ? "1" : "0")));
        settings->setProperty("NoConvert", MasterItem(std::string(convert ? "0" : "1")));
        return settings;
    }

    // The master text of `file` with every `from` replaced by `to`.
    void rewriteMaster(const char* file, const std::string& from, const std::string& to) {
        const std::string path = rz::join(masterFolder, file);
        std::string text = rz::test::readFile(path);
        for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
        rz::test::writeFile(path, text);
    }
    // Gives the schema-master element `name` of the index file the special number `special`.
    void markSpecial(const std::string& name, unsigned int special) {
        const std::string path = rz::join(masterFolder, "MINI/SCHEMA_T.XML");
        std::string text = rz::test::readFile(path);
        const size_t element = text.find("<項目名>" + name + "</項目名>");
        ASSERT_NE(element, std::string::npos) << name;
        const size_t mark = text.find("<スペシャル/>", element);
        ASSERT_NE(mark, std::string::npos) << name;
        text.replace(mark, std::string("<スペシャル/>").size(), "<スペシャル>" + std::to_string(special) + "</スペシャル>");
        rz::test::writeFile(path, text);
    }

    int run() {
        return thread.runJob([this](IThread* worker) { return job->readImage(worker); });
    }

    // A fresh job with data check over one medium of the guideline; the medium's folder.
    std::string oneMediumJob(bool copy) {
        imageRead.clear();
        const std::string medium = miniMedia(1).front();
        newJob(medium, kSpecClass, kSpecKey, copy, true);
        return medium;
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
    CountingConversion* conversion = nullptr;
    std::string mediaRoot;
    bool insideMediaRoot = false;
    int areas = 0;
    std::unique_ptr<ImageOperator> job;
    ScriptedThread thread;
    std::string workPath;
};

}  // namespace moldo_test
