// The model of the inspection-document dialog on a real reading (support/RealRead.h): the
// management files it offers, a file's sections loaded once, an item hidden and moved, the
// changed element master written, and the master put back byte for byte as shipped.
#include "support/RealRead.h"
#include <tarrow/Edition.h>
#include <tarrow/Command.h>

#include <tarrow/InspectionMakeSubject.h>
#include <tarrow/InspectionMakeSubjectFilter.h>

#include <axiomet/AbstractIRule.h>
#include <brume/IMaster.h>
#include <brume/MasterCopy.h>
#include <fennix/CommandParameter.h>
#include <fennix/Observer.h>
#include <fennix/TParameter.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace tarrow_test;

namespace {

// One command and its parameters, built as a local that keeps the parameter alive while the filter
// reads it. The same object can be sent again, as hide, save and restore are further down.
struct Change {
    explicit Change(unsigned int code) : parameter(COMMAND_TYPE{kProduct, code, 0}) {}
    template <class T>
    Change& with(const char* key, T value) {
        // T decides the stored type, so calls name it: with<std::string> stores a string, where a
        // bare literal would be deduced as const char*.
        parameter.setParameter(key, new TParameter<T>(value));
        return *this;
    }
    CommandParameter parameter;
};

TEST(RealRead, TheInspectionDocumentModelChangesAndRestoresAMaster) {
    // The string is the full gtest name of the child test below; renaming one means renaming the
    // other.
    runRealReadChild("RealReadChild.TheInspectionDocumentModelChangesAndRestoresAMaster");
}

TEST(RealReadChild, TheInspectionDocumentModelChangesAndRestoresAMaster) {
    // Run directly, without the variable, the child skips instead of failing.
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    InspectionMakeSubject subject(kProduct);
    // Stands in for the dialog: it accepts each update and does nothing, so the test has to fill
    // the tab list itself further down.
    struct Quiet : Observer {
        bool update(CommandParameter*) override { return true; }
    };
    subject.attachObserver(new Quiet);
    ASSERT_TRUE(subject.initUpdate());
    auto* filter = subject.getFilter();
    ASSERT_NE(filter, nullptr);

    // the guideline's main file and "default" are not offered
    std::vector<std::string> names;
    // The comparison covers the order too, and front() below relies on it to pick REPORT.XML.
    for (auto& entry : subject.getFileDataList().entries()) names.push_back(entry.second);
    EXPECT_EQ(names, std::vector<std::string>({"REPORT.XML", "PHOTO.XML"}));
    IRule* report = subject.getFileDataList().entries().front().first;

    Change choose(Command::InspectionSelectFile);
    choose.with<IRule*>("IRule", report);
    EXPECT_TRUE(filter->get(&choose.parameter));
    EXPECT_FALSE(filter->get(&choose.parameter)) << "chosen already: nothing to redraw";
    ASSERT_FALSE(subject.getIDList().pairs().empty());
    // the observer's tabs: one per section of the file
    int index = 0;
    // The pairs cover more than one file. The index advances only on a match, so pairs (report,
    // 10), (other, 20), (report, 11) would give tabs (0, 10) and (1, 11).
    for (auto& pair : subject.getIDList().pairs()) {
        if (pair.first == report) subject.getTabList().emplace_back(index++, pair.second);
    }
    const unsigned int section = subject.getTabList().front().second;
    InspectItemDataList* items = subject.getItemDataListMap().get(section);
    ASSERT_NE(items, nullptr);
    ASSERT_GE(items->getCount(), 2u);
    std::string first;
    // Keeps the first shown item that has a text; one with an empty text leaves the search open
    // for the next.
    for (auto& item : items->items()) {
        if (item->getShow() == 1 && first.empty()) first = item->getText();
    }
    ASSERT_FALSE(first.empty()) << "a shown item";

    const std::string path = FileDataList::elementMasterPath(report);
    // Read before any command changes the file, because both the changed and the restored master
    // are compared with these bytes.
    const std::string shipped = rz::test::readFile(rz::osPath(path));
    Change hide(Command::InspectionShow);
    // The item is named by its text, not by its position in the list.
    hide.with<bool>("Generalbool", false).with<std::string>("GeneralStr", first);
    EXPECT_TRUE(filter->get(&hide.parameter));
    EXPECT_TRUE(subject.hasChanges()) << "the tab master is loaded";
    EXPECT_TRUE(subject.isChanged(section));
    Change save(Command::InspectionSaveMaster);
    EXPECT_TRUE(filter->get(&save.parameter));
    EXPECT_FALSE(subject.hasChanges());
    const std::string written = rz::test::readFile(rz::osPath(path));
    EXPECT_NE(written, shipped);
    // The three elements are searched as one unbroken string, which ties the flag 0 to this item
    // in this section; the same name under another section would not match.
    EXPECT_NE(written.find("<項目名>" + first + "</項目名><セクション>" + std::to_string(section) +
                           "</セクション><表示フラグ>0</表示フラグ>"),
              std::string::npos);
    std::string out, err;
    // Exit code 0 means that xmllint could parse the written master.
    EXPECT_EQ(rz::test::runProcess({"/usr/bin/xmllint", "--noout", rz::osPath(path)}, out, err), 0) << err;

    // 初期設定に戻す: the shipped bytes, the sections read again, the sort choice off
    Change restore(Command::InspectionDefault);
    restore.with<IRule*>("IRule", report);
    EXPECT_TRUE(filter->get(&restore.parameter));
    EXPECT_EQ(rz::test::readFile(rz::osPath(path)), shipped);
    EXPECT_FALSE(subject.getFileDataList().getSortFlag(report));
    ASSERT_NE(subject.getItemDataListMap().get(section), nullptr);
    // The list is looked up again after the restore; the pointer taken before it is not reused.
    EXPECT_EQ(subject.getItemDataListMap().get(section)->find(first)->getShow(), 1);

    // a path outside the master folder is never written
    auto* make = dynamic_cast<InspectionMakeSubjectFilter*>(filter);
    // The two path functions are called on the concrete filter class, hence the cast.
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->getShippedPath("/elsewhere/INSPECTELEM.XML"), "");
    EXPECT_FALSE(make->restoreDefaultFile("/elsewhere/INSPECTELEM.XML"));
    EXPECT_EQ(make->getShippedPath(path).substr(0, MasterCopy(kProduct).getMasterFolder().size()),
              MasterCopy(kProduct).getMasterFolder());

    // the shipped copy missing (an application folder without masters): one box names it, and
    // the user's master stays as it is
    EXPECT_TRUE(filter->get(&hide.parameter));
    // The master has to differ from the shipped bytes again, or a file left alone would look the
    // same as a restored one.
    EXPECT_TRUE(filter->get(&save.parameter));
    const std::string before = rz::test::readFile(rz::osPath(path));
    // Copied into a string, since the pointer from getenv may not survive the setenv that follows.
    const std::string application = std::getenv("ROROZ_APP_DIR");
    ::setenv("ROROZ_APP_DIR", rz::test::makeTempDir("NoMasters").c_str(), 1);
    // Asked while the variable points at the empty folder, so this is the path the box has to
    // name.
    const std::string missing = make->getShippedPath(path);
    std::vector<std::string> boxes;
    // Answers each box with IDOK and records its text; it is taken off right after the one
    // command, as it holds a reference to the local vector.
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    EXPECT_FALSE(filter->get(&restore.parameter));
    rz::setMessageBoxScript({});
    ::setenv("ROROZ_APP_DIR", application.c_str(), 1);
    // the client's restore ends without a word
    if (tarrow::kClientEdition) {
        EXPECT_TRUE(boxes.empty());
    } else {
        // Comparing the whole vector also fails on a second box.
        EXPECT_EQ(boxes, std::vector<std::string>{"マスタファイルのロードに失敗しました。以下のファイルが存在しません。\n" +
                                                  missing + "\n"});
    }
    // Together with the next check: the failed restore left the user's change in place, neither
    // undone nor cut short.
    EXPECT_EQ(rz::test::readFile(rz::osPath(path)), before);
    EXPECT_NE(before, shipped);
}

}  // namespace
