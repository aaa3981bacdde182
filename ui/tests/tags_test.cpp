// The labels (付箋) that the tag dialog's OK stores: every chosen file in order gets the text; a
// file that is gone or has no inspection information stops the run there, the files before it
// keep their new label, those after it their old one, and the log says so.
#include "support/FileListModel.h"

#include <tarrow/Command.h>
#include <tarrow/FilePreviewReceivers.h>

#include <fennix/MacroMement.h>
#include <garnox/RorozInspectionInfo.h>

#include <gtest/gtest.h>

#include <memory>

using namespace tarrow_test;

namespace {

class Tags : public FileListModel {};

std::string labelOf(IRoroz* object) {
    return dynamic_cast<RorozInspectionInfo&>(object->getRole(ROLE_INSPECTIONINFO)).getLabelInfo();
}

TEST_F(Tags, AFileThatIsGoneStopsTheLabellingThere) {
    IRoroz* first = record("FIRST.XML", "a", "b");
    IRoroz* last = record("LAST.XML", "a", "b");
    IRoroz* plain = make(kRecord, ROLE_XMLDATA, "PLAIN.XML");
    const unsigned int gone = 424242;
    struct Case {
        const char* name;
        std::vector<unsigned int> ids;
        bool done;
        const char* firstLabel;
        const char* lastLabel;
    } cases[] = {
        {"all there", {first->getID(), last->getID()}, true, "要確認", "要確認"},
        {"one gone", {first->getID(), gone, last->getID()}, false, "再確認", "要確認"},
        {"one without inspection information", {last->getID(), plain->getID(), first->getID()}, false, "再確認", "済"},
    };
    const char* labels[] = {"要確認", "再確認", "済"};
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const Case& c = cases[i];
        std::unique_ptr<CommandParameter> bag(
            new CommandParameter(COMMAND_TYPE{product, Command::FilePreviewLabelSave, 0}));
        bag->setParameter("GeneralStr", new TParameter<std::string>(labels[i]));
        for (unsigned int id : c.ids) bag->setParameter("RorozObjectID", new TParameter<unsigned int>(id));
        MacroMement mement;
        FilePreviewLabelSaveReceiver receiver(&mement, bag.get());
        EXPECT_EQ(receiver.action(), c.done) << c.name;
        EXPECT_EQ(labelOf(first), c.firstLabel) << c.name;
        EXPECT_EQ(labelOf(last), c.lastLabel) << c.name;
        // the log only grows: the run that stores every label comes first
        EXPECT_EQ(logged("付箋を設定できないファイルがあります。"), !c.done) << c.name;
    }
}

}  // namespace
