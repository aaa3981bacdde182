// MenuCommand::Hokantouroku starts this build's Wendle, which records its arguments and the password it got
// on descriptor 3 (as a length and checksum) and exits with the code the test picks.
#include "TarrowFixture.h"

#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/ExecuteHokantourokuReceiver.h>

#include <fennix/ICommand.h>

#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/folders.h>

#include <cstdio>
#include <cstdlib>

using namespace tarrow_test;

namespace {

// Runs the Hokantouroku command through the factory and compares, byte for byte, what the started
// program wrote to a record file. SetUp prepares the accounts, a work area and the record path,
// which reaches the program through the environment. Each case then builds a parameter, calls run
// or runAs and checks the text that this one run added. The active product, the AutoRegist
// property and the parameter together decide between an automatic and a manual start.
const char kPassword[] = "Reg-41a7-secret";

// Hashes with 32-bit FNV-1a, so a record can be compared without holding the password. For an
// empty password the loop never runs and the start value stays: "password: 0 bytes, checksum
// 811c9dc5".
std::string passwordLine(const std::string& password) {
    uint32_t hash = 2166136261u;
    for (const unsigned char c : password) hash = (hash ^ c) * 16777619u;
    char line[64];
    std::snprintf(line, sizeof line, "password: %zu bytes, checksum %08x\n", password.size(), hash);
    return line;
}

class Hokantouroku : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        // The skip returns from SetUp here, so workArea stays null and record empty, but TearDown
        // still runs.
        if (tarrow::kClientEdition) GTEST_SKIP() << "the client edition has no storage registration";
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        record = rz::makePrivateFolder("wendle") + "/record.txt";
        ::setenv("WENDLE_RECORD", record.c_str(), 1);
        ::setenv("WENDLE_EXIT", "3", 1);
        // The core keeps the first account given for a product: other cases use other products.
        CoreMain::setHokan(product, 1, "store-user", kPassword);
        // Same user and password as the fixture's product, so a different result under kOtherType
        // can't come from the account.
        CoreMain::setHokan(kOtherType, 2, "store-user", kPassword);
    }
    // Runs with another product active (its work area absent, so any switch reads off).
    std::string runAs(unsigned int active, CommandParameter* parameter) {
        const unsigned int before = CoreMain::getInstance()->getActiveProductID();
        CoreMain::getInstance()->setActiveProductID(active);
        std::string recorded = run(parameter);
        // Reached even when a check inside run fails, because those are EXPECTs and don't leave
        // the function.
        CoreMain::getInstance()->setActiveProductID(before);
        return recorded;
    }
    static constexpr unsigned int kOtherType = 7701;
    // Gets no setHokan call, which is what makes its user and password come out empty.
    static constexpr unsigned int kNoAccount = 7702;
    void TearDown() override {
        ::unsetenv("WENDLE_RECORD");
        ::unsetenv("WENDLE_EXIT");
        TarrowFixture::TearDown();
    }
    // Runs MenuCommand::Hokantouroku and answers what Wendle recorded of this run.
    std::string run(CommandParameter* parameter, bool expected = true) {
        // The record grows across the runs of a case, so the text present beforehand is cut off
        // the front. If the file ever got shorter, substr would throw.
        std::string before;
        rz::readWholeFile(record, before);
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(MenuCommand::Hokantouroku));
        EXPECT_NE(command, nullptr);
        if (command == nullptr) return std::string();
        command->setParameter(parameter);
        // The program exits with 3 here and true is still expected: the result tells whether it
        // was started, not how it ended.
        EXPECT_EQ(command->execute(), expected);
        std::string after;
        rz::readWholeFile(record, after);
        return after.substr(before.size());
    }
    // A null number leaves GeneralStr out, which is a valid start without --registId; an empty
    // string sets it and is refused.
    static CommandParameter* upload(bool byTask, const char* number) {
        auto* parameter = new CommandParameter();
        parameter->setParameter("Generalbool", new TParameter<bool>(byTask));
        if (number != nullptr) parameter->setParameter("GeneralStr", new TParameter<std::string>(number));
        return parameter;
    }

    WorkAreaManager* workArea = nullptr;
    std::string record;
};

TEST_F(Hokantouroku, MenuStartsTakeTheAutomaticSwitchOnce) {
    workArea->getProperties().setProperty("AutoRegist", MasterItem("1"));
    const std::string head = "--user=store-user\n--pass-fd=3\n";
    const std::string tail = "--finish=manual\n--bytask=false\n" + passwordLine(kPassword) + "--\n";
    EXPECT_EQ(run(new CommandParameter()), head + "--regist=auto\n" + tail);
    // The first run resets the switch from 1 to 0, so the next identical run is manual.
    EXPECT_EQ(workArea->getProperties().getProperty("AutoRegist").text(), "0");
    EXPECT_EQ(run(new CommandParameter()), head + "--regist=manual\n" + tail);

    // Without a work area's properties the run goes on as a manual one.
    drop(MANAGER_WORKAREA);
    EXPECT_EQ(run(new CommandParameter()), head + "--regist=manual\n" + tail);
}

TEST_F(Hokantouroku, UploadStartsByApplicationType) {
    const std::string head = "--user=store-user\n--pass-fd=3\n";
    const std::string password = passwordLine(kPassword) + "--\n";
    EXPECT_EQ(run(upload(true, "12")),
              head + "--regist=auto\n--finish=auto\n--bytask=false\n--registId=12\n" + password);
    EXPECT_EQ(run(upload(true, nullptr)), head + "--regist=auto\n--finish=auto\n--bytask=false\n" + password);
    const std::string menu = head + "--regist=manual\n--finish=manual\n--bytask=false\n" + password;
    // Both runs drop the number 12: here the flag is false, below it is true but another product
    // is active.
    EXPECT_EQ(run(upload(false, "12")), menu);
    EXPECT_EQ(runAs(kOtherType, upload(true, "12")), menu);

    // A number carrying a space and a further option must not reach the command line; the empty
    // record shows that nothing was started.
    EXPECT_EQ(run(upload(true, "12 --user=x"), false), "");
    EXPECT_EQ(run(upload(true, ""), false), "");
    // Reads the record of all runs in this case, since the plain password must appear in none of
    // them.
    std::string all;
    rz::readWholeFile(record, all);
    EXPECT_EQ(all.find(kPassword), std::string::npos);
}

TEST_F(Hokantouroku, EmptyAccountAndMissingProgram) {
    EXPECT_EQ(runAs(kNoAccount, new CommandParameter()),
              "--user=\n--pass-fd=3\n--regist=manual\n--finish=manual\n--bytask=false\n" + passwordLine("") + "--\n");

    // Taken before the variable is changed, so that the old folder can be put back for later cases
    // in this process.
    const std::string app = rz::applicationFolder();
    const std::string empty = rz::makePrivateFolder("app");
    ::setenv("ROROZ_APP_DIR", empty.c_str(), 1);
    // With an empty application folder there is no program to start, so execute answers false and
    // nothing is recorded.
    EXPECT_EQ(run(new CommandParameter(), false), "");
    ::setenv("ROROZ_APP_DIR", app.c_str(), 1);
}

}  // namespace
