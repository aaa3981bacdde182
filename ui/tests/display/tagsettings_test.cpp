// The tag and thumbnail settings dialogs on screen after a real reading of the sample
// (../support/RealRead.h), each opened for the delivery's first real file as the file list asks
// for it, compared with its reference picture and closed with キャンセル.
#include "../support/RealRead.h"

#include <tarrow/CommandFunctions.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <testkit/uidriver.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// The first object with both roles, by id.
unsigned int firstFile() {
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    for (unsigned int id = 1; id < 10000; ++id) {
        IRoroz* object = objects.getIRoroz(id);
        if (object != nullptr && object->hasRole(ROLE_REALFILE) && object->hasRole(ROLE_XMLDATA) &&
            object->hasRole(ROLE_INSPECTIONINFO))
            return id;
    }
    return 0;
}

void openOnScreen(unsigned int command, const char* picture) {
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    ui::pumpUntilIdle();
    const unsigned int file = firstFile();
    ASSERT_NE(file, 0u);
    bool shown = false;
    ui::driveModal({[&](HWND dialog) {
        shown = true;
        ui::pumpUntilIdle();
        EXPECT_TRUE(
            ui::matchesReference(ui::capture(dialog), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" + picture));
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    }});
    auto* request = new CommandParameter(COMMAND_TYPE{kProduct, command, 0});
    request->setParameter("RorozObjectID", new TParameter<unsigned int>(file));
    EXPECT_TRUE(executeCommand(command, request));
    rz::setModalHook(nullptr);
    EXPECT_TRUE(shown);
}

TEST(TagSettingsOnScreenAfterARealRead, TheDialogLooksAsItShould) {
    runRealReadChild("TagSettingsOnScreenAfterARealReadChild.*");
}

TEST(TagSettingsOnScreenAfterARealReadChild, TheDialogLooksAsItShould) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by TagSettingsOnScreenAfterARealRead";
    openOnScreen(Command::TagSetting, "tagsetting.png");
}

TEST(ThumbnailSettingsOnScreenAfterARealRead, TheDialogLooksAsItShould) {
    runRealReadChild("ThumbnailSettingsOnScreenAfterARealReadChild.*");
}

TEST(ThumbnailSettingsOnScreenAfterARealReadChild, TheDialogLooksAsItShould) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by ThumbnailSettingsOnScreenAfterARealRead";
    openOnScreen(Command::ThumbnailSetting, "thumbnailsetting.png");
}

}  // namespace
