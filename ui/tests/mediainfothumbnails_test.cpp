// A medium read without the data check gets, when it is opened from the media list, the
// thumbnails that its files lack: of the work area's real files only those without a thumbnail
// are handed to the conversion, folders and entries of no object never.
#include "support/FileListModel.h"

#include <tarrow/Command.h>
#include <tarrow/MediaInfoReceivers.h>

#include <fennix/CommandParameter.h>
#include <fennix/MacroMement.h>
#include <garnox/Properties.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarrow_test;

namespace {

class OpenedReceiver : public MediaInfoOpenReceiver {
public:
    using MediaInfoOpenReceiver::MediaInfoOpenReceiver;
    using MediaInfoOpenReceiver::missingThumbnails;
};

class MediaInfoThumbnails : public FileListModel {
protected:
    void SetUp() override {
        FileListModel::SetUp();
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
    }
    // A work-area entry of the object (0: a folder, which names none).
    WorkAreaManager::WorkAreaObject* entry(const std::string& path, unsigned int object, unsigned int kind = 3) {
        auto* made = new WorkAreaManager::WorkAreaObject;
        made->path = path;
        made->objectID = object;
        made->kind = kind;
        made->mediaNo = 1;
        workArea->appendObject(made);
        return made;
    }
    IRoroz* file(const std::string& name, const std::string& thumbnail) {
        IRoroz* made = make(kFile, ROLE_REALFILE, name);
        dynamic_cast<RorozRealFile&>(made->getRole(ROLE_REALFILE)).setThumbnailPath(thumbnail);
        return made;
    }

    WorkAreaManager* workArea = nullptr;
};

TEST_F(MediaInfoThumbnails, OnlyTheRealFilesWithoutAThumbnailAreHandedOn) {
    IRoroz* first = file("P1.JPG", rz::join(folder, "1.PNG"));
    IRoroz* lacking = file("P2.JPG", "");
    IRoroz* third = file("P3.JPG", rz::join(folder, "3.PNG"));
    IRoroz* record = make(kRecord, ROLE_INSPECTIONINFO, "PHOTO.XML");  // no real file
    entry("/M/PHOTO", 0, 0);
    entry("/M/PHOTO/P1.JPG", first->getID());
    WorkAreaManager::WorkAreaObject* wanted = entry("/M/PHOTO/P2.JPG", lacking->getID());
    entry("/M/PHOTO/P3.JPG", third->getID());
    entry("/M/PHOTO/PHOTO.XML", record->getID(), 1);

    CommandParameter parameter(COMMAND_TYPE{product, Command::MediaInfoOpen, 0});
    MacroMement mement;
    OpenedReceiver receiver(&mement, &parameter);
    EXPECT_EQ(receiver.missingThumbnails(), std::vector<WorkAreaManager::WorkAreaObject*>{wanted});

    // once every file has one, nothing is
    dynamic_cast<RorozRealFile&>(lacking->getRole(ROLE_REALFILE)).setThumbnailPath(rz::join(folder, "2.PNG"));
    EXPECT_TRUE(receiver.missingThumbnails().empty());
}

}  // namespace
