#include "ReaderFixture.h"

#include "MediaWriter.h"

#include <moldo/DefaultImageReaderItem.h>
#include <moldo/ImageReaderItem.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <garnox/CheckLogAppender.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <list>

namespace moldo_test {

void ReaderFixture::SetUp() {
    EngineFixture::SetUp();
    controls = add(new ControlXmlManager(MANAGER_TYPE{product, MANAGER_CONTROL_XML}));
    logging->setAppender(LoggingManager::IMAGEREAD_LOG, new CaptureAppender(imageRead, false));
    logging->removeCategory(LoggingManager::CHECK_LOG);
    checkList = new CheckLogAppender(LoggingManager::CHECK_LOG);
    logging->setAppender(LoggingManager::CHECK_LOG, checkList);
}

void ReaderFixture::TearDown() { EngineFixture::TearDown(); }

void ReaderFixture::prepareMedium(const std::vector<std::pair<std::string, std::string>>& extra, unsigned int medium,
                                  std::list<std::string> controls) {
    if (work.empty()) {
        // a folder the work area makes itself: one that is there already it would clear first
        work = rz::join(rz::test::makeTempDir("work"), "AREA");
        workArea->initWorkArea(new Properties());
        workArea->getProperties().setProperty("WorkPath", MasterItem(work));
    }
    image = rz::test::makeTempDir("medium");
    writeMedium(image);
    MediaWriter writer(image);
    for (const auto& file : extra) ASSERT_TRUE(writer.bytes(file.first, file.second)) << writer.error();
    Properties& settings = workArea->getProperties();
    settings.setProperty("ImagePath", MasterItem(image));
    settings.setProperty("ImagePathDisk" + std::to_string(medium), MasterItem(image));
    settings.setProperty("MediaNum", MasterItem(medium));
    settings.setProperty("MediaMaxNum", MasterItem(medium));
    settings.setProperty("SpecClass", MasterItem(std::string(kSpecClass)));
    settings.setProperty("DataCheck", MasterItem(std::string("0")));
    ASSERT_TRUE(workArea->constructWorkArea(controls));
}

std::string ReaderFixture::workCopy(const std::string& name, unsigned int medium) const {
    return rz::upperPath(rz::join(rz::join(rz::join(work, "WORK"), "DISK" + std::to_string(medium)), name));
}

std::string ReaderFixture::workFile(const std::string& name, unsigned int medium) const {
    return rz::join(rz::join(rz::join(work, "WORK"), "DISK" + std::to_string(medium)), name);
}

TreeNode* ReaderFixture::makeRoot() {
    IRoroz* root = objects->create(ROROZ_TYPE{product, 0, 0}, 0);
    return hierarchy->appendChild(root, nullptr);
}

std::string readerShape(const std::list<IImageReadItem*>& items) {
    std::string text;
    for (IImageReadItem* item : items) {
        if (dynamic_cast<DefaultImageReaderItem*>(item) != nullptr) {
            text += "D";
        } else if (dynamic_cast<ImageReaderItem*>(item) != nullptr) {
            text += "R";
        } else {
            text += "?";
        }
    }
    return text;
}

std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(folder, entries);
    for (const rz::FolderEntry& entry : entries) {
        const std::string path = rz::join(folder, entry.name);
        if (entry.special) {
            files[path] = "<special>";  // a named pipe would hold the read up
        } else if (entry.folder) {
            for (auto& inner : snapshot(path)) files.insert(inner);
        } else {
            files[path] = rz::test::readFile(path);
        }
    }
    return files;
}

RuleImpl* ReaderFixture::defaultRule(const char* specClass) {
    SPEC_INFO info;
    info.specClass = specClass;
    info.specKey = kDefault;
    info.controlName = kDefault;
    info.ruleID = "0";
    return dynamic_cast<RuleImpl*>(rules->loadRule(specClass, &info));
}

void ReaderFixture::setUpReader(ImageReaderImpl& reader, const std::string& path, unsigned int medium) {
    reader.setXmlPath(path);
    reader.setMediaNum(medium);
    XmlFileInfoReader header(path);
    XMLFILE_INFO info;
    if (header.getXmlFileInfo(info)) reader.setXmlInfo(info);
}

TreeNode* ReaderFixture::clearReading() {
    checkList->replaceErrList({});
    imageRead.clear();
    controls->reInitialize();
    objects->reInitialize();
    hierarchy->removeAll();
    work.clear();
    return makeRoot();
}

RuleImpl* ReaderFixture::indexRule() {
    SPEC_INFO info = specInfo(kIndexControl);
    return dynamic_cast<RuleImpl*>(rules->loadRule(kSpecClass, &info));
}

std::vector<Properties> ReaderFixture::checkRecords() { return checkList->copyErrList(); }

std::vector<Properties> ReaderFixture::checkRecordsWith(const std::string& text) {
    std::vector<Properties> found;
    for (Properties& record : checkRecords()) {
        if (record.getProperty("メッセージ").toString().find(text) != std::string::npos) found.push_back(record);
    }
    return found;
}

std::vector<CapturedEvent> ReaderFixture::imageReadWith(const std::string& text) const {
    std::vector<CapturedEvent> found;
    for (const CapturedEvent& event : imageRead) {
        if (event.message.find(text) != std::string::npos) found.push_back(event);
    }
    return found;
}

}  // namespace moldo_test
