// The command factory: every number of the command table either gives its command class with
// its receiver, named by the short text of Tarrow's string, or, while its receiver is not built
// yet, answers as an unknown number; numbers beside the table go to the extensions' commands.
#include "TarrowFixture.h"

#include <tarrow/AppEndReceiver.h>
#include <tarrow/AppStartReceiver.h>
#include <tarrow/CheckItemReceiver.h>
#include <tarrow/HacchuzuReceiver.h>
#include <tarrow/HacchuzuKoshuReceiver.h>
#include <tarrow/HacchuzuReplaceReceiver.h>
#include <tarrow/HacchuzuXmlReceiver.h>
#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/DllInfoReceiver.h>
#if TARROW_CLIENT_EDITION
#include <tarrow/DrawFileTypeChoiceReceiver.h>
#endif
#include <tarrow/DmImageReceivers.h>
#include <tarrow/DmCloseReceiver.h>
#include <tarrow/DmTNXCreateReceiver.h>
#include <tarrow/DmTNXReadReceiver.h>
#include <tarrow/OpenFAQReceiver.h>
#include <tarrow/OpenHelpReceiver.h>
#include <tarrow/FileListReceivers.h>
#include <tarrow/FileMoveReceiver.h>
#include <tarrow/FileRegisterReciver.h>
#include <tarrow/FileRemoveReciver.h>
#include <tarrow/FilePreviewReceivers.h>
#include <tarrow/InspectionMakeReceiver.h>
#include <tarrow/InspectionOutputReceiver.h>
#include <tarrow/InspectionShowReceiver.h>
#include <tarrow/InputModeReceiver.h>
#include <tarrow/InputRuleReceiver.h>
#include <tarrow/ReferenceReceiver.h>
#include <tarrow/SearchViewReceiver.h>
#include <tarrow/TagSettingReceiver.h>
#include <tarrow/ThumNailSettingReceiver.h>
#include <tarrow/MediaInfoReceivers.h>
#include <tarrow/RedInfoUpdateReceiver.h>
#include <tarrow/TableOutputReceiver.h>
#include <tarrow/DataCheckResultReceiver.h>
#include <tarrow/DataCheckResultSaveReceiver.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ConvertStopReciver.h>
#include <tarrow/ExecuteHokantourokuReceiver.h>
#include <tarrow/MediaReadCommand.h>
#include <tarrow/SysSetReceiver.h>
#include <tarrow/ExtSettingReceiver.h>
#include <tarrow/SchemaMstReceiver.h>
#include <tarrow/VirtualCommand.h>
#include <tarrow/ViewCloseReceiver.h>
#include <tarrow/WindowAllCloseReceiver.h>
#include <tarrow/XMLDataRepeatEditReceiver.h>
#include <tarrow/XMLUpdateParentNodeAppendReceiver.h>
#include <tarrow/XMLUpdateParentNodeDeleteReceiver.h>
#include <tarrow/XMLUpdateReceiver.h>
#include <tarrow/XmlDataRepeatElementEditReceiver.h>

#include <fennix/DefaultCommand.h>

#include <functional>

using namespace tarrow_test;

namespace {

// Every number of the table, in order, with its command class and receiver as the table names them;
// the client edition has no storage registration and adds the drawing-file-type choice.
// lint-ids: specified data
struct TableRow {
    // The rows stand in the command table's own order, because the end of the table test compares
    // the two sequences of numbers element by element. A row put in the wrong place fails there
    // even when its command is right.
    unsigned int id;
    // This name is also the key looked up in builtReceivers(), so both spellings must agree to the
    // letter, including the ones that end in "Reciver".
    const char* receiver;
    // A row with two initialisers, such as {0x6001, "MediaReadReceiver"}, belongs to both
    // editions. 0x61B1 names General and 0x62BD names Client instead.
    tarrow::Editions editions = tarrow::BothEditions;
};
// There are 58 rows, of which one is for the general edition alone and one for the client alone,
// so either edition is left with 57. A receiver may serve two numbers: TagSettingReceiver stands
// under 0xA026 and 0xA048, and both find the same recogniser.
const TableRow kTable[] = {
    {0x6001, "MediaReadReceiver"}, {0x6002, "FileCloseReceiver"}, {0x6065, "InspectionMakeReceiver"},
    {0x6066, "InspectionShowReceiver"}, {0x6067, "DataCheckResultReceiver"}, {0x6068, "ReferenceReceiver"},
    {0x60C9, "TableOutputReceiver"}, {0x60CA, "InspectionOutputReceiver"}, {0x612D, "SysSetReceiver"},
    {0x612E, "ExtSettingReceiver"}, {0x612F, "SchemaMstReceiver"},
    {0x61B1, "ExecuteHokantourokuReceiver", tarrow::General}, {0x61F5, "WindowAllCloseReceiver"},
    {0x6259, "OpenHelpReceiver"}, {0x625A, "OpenFAQReceiver"}, {0x625B, "DllInfoReceiver"},
    {0x62BD, "DrawFileTypeChoiceReceiver", tarrow::Client}, {0x7000, "FileInfoContextMenuReceiver"},
    {0x7005, "ConvertContextMenuReceiver"},
    {0x8000, "DefaultReceiver"}, {0x8001, "ViewCloseReceiver"}, {0x8101, "AppStartReceiver"},
    {0x8102, "AppEndReceiver"}, {0xA022, "FileCopyReceiver"}, {0xA023, "FilePreviewReceiver"},
    {0xA024, "FileAppOpenReceiver"}, {0xA025, "ThumNailSettingReceiver"}, {0xA026, "TagSettingReceiver"},
    {0xA041, "FilePreviewLabelSaveReceiver"}, {0xA048, "TagSettingReceiver"}, {0xA04E, "DataCheckResultSaveReceiver"},
    {0xA05C, "SearchViewReceiver"}, {0xA071, "FileListShowReceiver"}, {0xA105, "RedInfoUpdateReceiver"},
    {0xA106, "CheckItemReceiver"}, {0xA119, "HacchuzuXmlReceiver"}, {0xA122, "HacchuzuReplaceReceiver"},
    {0xA123, "HacchuzuKoshuReceiver"}, {0xA124, "DmImageCreateReceiver"}, {0xA125, "DmTNXCreateReceiver"},
    {0xA130, "DmImageReadReceiver"}, {0xA131, "DmTNXReadReceiver"}, {0xA144, "MediaInfoDeleteReceiver"},
    {0xA145, "MediaInfoOpenReceiver"}, {0xA146, "MediaInfoSaveReceiver"}, {0xA14E, "ConvertStopReciver"},
    {0xA200, "FileMoveReceiver"}, {0xA201, "FileRegisterReciver"}, {0xA202, "FileRemoveReciver"},
    {0xA204, "InputRuleReceiver"}, {0xA205, "InputModeReceiver"}, {0xA206, "XMLUpdateReceiver"},
    {0xA207, "XMLDataRepeatEditReceiver"}, {0xA208, "XMLUpdateParentNodeAppendReceiver"},
    {0xA209, "XMLUpdateParentNodeDeleteReceiver"}, {0xA210, "XmlDataRepeatElementEditReceiver"},
    {0xA220, "HacchuzuReceiver"}, {0xA221, "DmCloseReceiver"},
};

// How to recognise the commands of the receivers built so far.
const std::map<std::string, std::function<bool(ICommand*)>>& builtReceivers() {
    // The map is filled on the first call and then shared. Each entry tells a command by its
    // concrete type through dynamic_cast, mostly VirtualCommand of the receiver's class.
    // DefaultReceiver, MediaReadReceiver and SysSetReceiver are recognised by command classes of
    // their own. The drawing-file-type entry sits under the same edition switch as its header,
    // since its class is not declared in the other edition.
    static const std::map<std::string, std::function<bool(ICommand*)>> built = {
        {"WindowAllCloseReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<WindowAllCloseReceiver>*>(c) != nullptr; }},
        {"ConvertStopReciver", [](ICommand* c) { return dynamic_cast<VirtualCommand<ConvertStopReciver>*>(c) != nullptr; }},
        {"ExecuteHokantourokuReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<ExecuteHokantourokuReceiver>*>(c) != nullptr; }},
        {"DefaultReceiver", [](ICommand* c) { return dynamic_cast<DefaultCommand*>(c) != nullptr; }},
        {"ViewCloseReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<ViewCloseReceiver>*>(c) != nullptr; }},
        {"CheckItemReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<CheckItemReceiver>*>(c) != nullptr; }},
        {"AppStartReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<AppStartReceiver>*>(c) != nullptr; }},
        {"AppEndReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<AppEndReceiver>*>(c) != nullptr; }},
        {"OpenHelpReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<OpenHelpReceiver>*>(c) != nullptr; }},
        {"OpenFAQReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<OpenFAQReceiver>*>(c) != nullptr; }},
        {"DllInfoReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<DllInfoReceiver>*>(c) != nullptr; }},
#if TARROW_CLIENT_EDITION
        {"DrawFileTypeChoiceReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<DrawFileTypeChoiceReceiver>*>(c) != nullptr; }},
#endif
        {"FilePreviewReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<FilePreviewReceiver>*>(c) != nullptr; }},
        {"RedInfoUpdateReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<RedInfoUpdateReceiver>*>(c) != nullptr; }},
        {"FilePreviewLabelSaveReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<FilePreviewLabelSaveReceiver>*>(c) != nullptr; }},
        {"DataCheckResultReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<DataCheckResultReceiver>*>(c) != nullptr; }},
        {"DataCheckResultSaveReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<DataCheckResultSaveReceiver>*>(c) != nullptr; }},
        {"InspectionMakeReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<InspectionMakeReceiver>*>(c) != nullptr; }},
        {"ThumNailSettingReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<ThumNailSettingReceiver>*>(c) != nullptr; }},
        {"TagSettingReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<TagSettingReceiver>*>(c) != nullptr; }},
        {"ReferenceReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<ReferenceReceiver>*>(c) != nullptr; }},
        {"SearchViewReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<SearchViewReceiver>*>(c) != nullptr; }},
        {"InspectionShowReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<InspectionShowReceiver>*>(c) != nullptr; }},
        {"InspectionOutputReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<InspectionOutputReceiver>*>(c) != nullptr; }},
        {"TableOutputReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<TableOutputReceiver>*>(c) != nullptr; }},
        {"MediaReadReceiver", [](ICommand* c) { return dynamic_cast<MediaReadCommand*>(c) != nullptr; }},
        {"SysSetReceiver", [](ICommand* c) { return dynamic_cast<SysSetCommand*>(c) != nullptr; }},
        {"ExtSettingReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<ExtSettingReceiver>*>(c) != nullptr; }},
        {"SchemaMstReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<SchemaMstReceiver>*>(c) != nullptr; }},
        {"FileCloseReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<FileCloseReceiver>*>(c) != nullptr; }},
        {"FileInfoContextMenuReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<FileInfoContextMenuReceiver>*>(c) != nullptr; }},
        {"ConvertContextMenuReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<ConvertContextMenuReceiver>*>(c) != nullptr; }},
        {"FileCopyReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<FileCopyReceiver>*>(c) != nullptr; }},
        {"FileAppOpenReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<FileAppOpenReceiver>*>(c) != nullptr; }},
        {"MediaInfoDeleteReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<MediaInfoDeleteReceiver>*>(c) != nullptr; }},
        {"MediaInfoOpenReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<MediaInfoOpenReceiver>*>(c) != nullptr; }},
        {"MediaInfoSaveReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<MediaInfoSaveReceiver>*>(c) != nullptr; }},
        {"FileListShowReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<FileListShowReceiver>*>(c) != nullptr; }},
        {"DmImageCreateReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<DmImageCreateReceiver>*>(c) != nullptr; }},
        {"DmImageReadReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<DmImageReadReceiver>*>(c) != nullptr; }},
        {"FileMoveReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<FileMoveReceiver>*>(c) != nullptr; }},
        {"FileRegisterReciver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<FileRegisterReciver>*>(c) != nullptr; }},
        {"FileRemoveReciver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<FileRemoveReciver>*>(c) != nullptr; }},
        {"InputRuleReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<InputRuleReceiver>*>(c) != nullptr; }},
        {"InputModeReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<InputModeReceiver>*>(c) != nullptr; }},
        {"XMLUpdateReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<XMLUpdateReceiver>*>(c) != nullptr; }},
        {"XMLDataRepeatEditReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<XMLDataRepeatEditReceiver>*>(c) != nullptr; }},
        {"XMLUpdateParentNodeAppendReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<XMLUpdateParentNodeAppendReceiver>*>(c) != nullptr; }},
        {"XMLUpdateParentNodeDeleteReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<XMLUpdateParentNodeDeleteReceiver>*>(c) != nullptr; }},
        {"XmlDataRepeatElementEditReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<XmlDataRepeatElementEditReceiver>*>(c) != nullptr; }},
        {"DmTNXReadReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<DmTNXReadReceiver>*>(c) != nullptr; }},
        {"HacchuzuXmlReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<HacchuzuXmlReceiver>*>(c) != nullptr; }},
        {"HacchuzuReplaceReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<HacchuzuReplaceReceiver>*>(c) != nullptr; }},
        {"HacchuzuKoshuReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<HacchuzuKoshuReceiver>*>(c) != nullptr; }},
        {"HacchuzuReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<HacchuzuReceiver>*>(c) != nullptr; }},
        {"DmTNXCreateReceiver",
         [](ICommand* c) { return dynamic_cast<VirtualCommand<DmTNXCreateReceiver>*>(c) != nullptr; }},
        {"DmCloseReceiver", [](ICommand* c) { return dynamic_cast<VirtualCommand<DmCloseReceiver>*>(c) != nullptr; }},
    };
    // The reference is to the one static map, so an iterator from find() in one call may be
    // compared with end() from another call.
    return built;
}

}  // namespace

// Each row takes one of three ways: a row of the other edition and a row without a recogniser must
// both give null, and the remaining rows must give a command of the right class and type. The
// numbers of that third group are collected and compared with the real table at the end.
TEST_F(TarrowFixture, EveryTableNumberGivesItsCommandOrNone) {
    unsigned int numbers = 0;
    // The rows of this edition are counted before the loop, so that a row lost from or added to
    // kTable by mistake is noticed on its own: 58 rows less the one of the other edition make 57.
    for (const TableRow& row : kTable) numbers += tarrow::inThisEdition(row.editions) ? 1 : 0;
    ASSERT_EQ(numbers, 57u);
    std::vector<unsigned int> rowsSeen;
    for (const TableRow& row : kTable) {
        // The factory hands over a new command that the caller must delete. The unique_ptr does
        // this on every way out of the loop body, including the two continue statements.
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(row.id));
        if (!tarrow::inThisEdition(row.editions)) {
            // no extension of the fixture supplies it
            EXPECT_EQ(command, nullptr) << std::hex << row.id << " is the other edition's";
            // A row of the other edition is not added to rowsSeen, so the comparison after the
            // loop expects commandTable() to leave its number out as well.
            continue;
        }
        // The lookup goes by receiver name and not by number, which lets 0xA026 and 0xA048 share
        // one entry.
        const auto built = builtReceivers().find(row.receiver);
        // This case comes before the ASSERT below, because null is the right answer for a receiver
        // without an entry and would otherwise end the test.
        if (built == builtReceivers().end()) {
            EXPECT_EQ(command, nullptr) << std::hex << row.id << " " << row.receiver << " is not built yet";
            continue;
        }
        // The number is noted before the command is checked, so rowsSeen keeps the order of kTable
        // whatever the expectations below find.
        rowsSeen.push_back(row.id);
        // ASSERT is needed here, since the lines that follow go through the pointer.
        ASSERT_NE(command, nullptr) << std::hex << row.id;
        // The recogniser gets the plain ICommand pointer and only looks at its type. The command
        // stays with the unique_ptr.
        EXPECT_TRUE(built->second(command.get())) << std::hex << row.id << " " << row.receiver;
        // A fresh command carries the fixture's product, the very number that was asked for and
        // flag 0. For a class that serves two numbers, the number in the type is what tells the
        // two commands apart.
        EXPECT_EQ(command->getType().productID, product);
        EXPECT_EQ(command->getType().commandID, row.id);
        EXPECT_EQ(command->getType().flag, 0);
        EXPECT_FALSE(command->isRegistStack());
    }
    // the table's rows keep the table's order, and every row is a number of the table
    std::vector<unsigned int> tableOrder;
    // The numbers are taken in the order in which the factory's table lists them, without sorting,
    // so that the comparison covers the order too.
    for (const TarrowCommandUtils::CommandRow& row : TarrowCommandUtils::commandTable()) tableOrder.push_back(row.id);
    // Vector equality checks length, members and order at once. A number in the table without a
    // row here, a row without a number in the table, or two rows swapped all fail.
    EXPECT_EQ(tableOrder, rowsSeen);
}

// Two of the commands have a short text and two have none. The missing text shows as an empty name
// and is no reason to refuse the command.
TEST_F(TarrowFixture, CommandNamesAreTheShortTextsOfTarrowStrings) {
    struct Case {
        unsigned int id;
        const char* name;
    } cases[] = {{MenuCommand::MediaRead, "媒体読込"},
                 {MenuCommand::WindowAllClose, "すべて閉じる"},
                 {AppCommand::Default, ""},
                 {Command::ConvertStop, ""}};
    for (const Case& c : cases) {
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(c.id));
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->getName(), c.name) << std::hex << c.id;
    }
    // Both commands are held at the same time on purpose. If the first were deleted before the
    // second was made, the second could get the same address and the comparison would prove
    // nothing.
    std::unique_ptr<ICommand> first(tarrowFactory->createCommand(MenuCommand::WindowAllClose));
    std::unique_ptr<ICommand> second(tarrowFactory->createCommand(MenuCommand::WindowAllClose));
    EXPECT_NE(first.get(), second.get()) << "every request makes a new command";
}

TEST_F(TarrowFixture, NumbersBesideTheTableGoToTheExtensionLookup) {
    // Each number is chosen to miss the table narrowly or widely: 0x6003 follows 0x6002, 0x7001
    // lies between 0x7000 and 0x7005, 0x8002 follows 0x8001, 0xA203 is the gap between 0xA202 and
    // 0xA204, and the last two are the ends of the unsigned range. With no extension to supply
    // them, the answer is null.
    for (unsigned int id : {0x6003u, 0x7001u, 0x8002u, 0xA203u, 0u, 0xFFFFFFFFu}) {
        EXPECT_EQ(tarrowFactory->createCommand(id), nullptr) << std::hex << id;
    }
}

// This is a plain TEST without the fixture, so the text functions have to work before any manager
// exists.
TEST(TarrowCommandText, LinesOfACommandString) {
    struct Case {
        const char* text;
        unsigned int index;
        const char* line;
    } cases[] = {
        {"検索を行います\n検索", 1, "検索"},
        {"検索を行います\n検索", 0, "検索を行います"},
        {"一行目\n二行目\n三行目", 1, "二行目"},
        {"一行目\n二行目\n三行目", 3, ""},
        {"改行のない文字列", 1, ""},
        {"", 0, ""},
        {"末尾\n", 1, ""},
    };
    // The index counts from 0, so index 1 of "検索を行います\n検索" is "検索". An index behind the last line
    // gives an empty string and no error: three lines and index 3, a text without a line break and
    // index 1, or the empty piece after a closing line break.
    for (const Case& c : cases) {
        EXPECT_EQ(TarrowCommandUtils::getTextLine(c.text, c.index), c.line) << c.text << " " << c.index;
    }
    // a library the core does not know: the program's own strings
    EXPECT_EQ(TarrowCommandUtils::loadResourceLine(501, "IFennix"), "二行目");
    // A string for which there is no such line gives an empty text, just as getTextLine does for
    // an index behind the end.
    EXPECT_EQ(TarrowCommandUtils::loadResourceLine(500, "IFennix"), "");
    EXPECT_EQ(TarrowCommandUtils::loadResourceLine(MenuCommand::Reference, "IFennix"), "別の検索");
}

TEST_F(TarrowFixture, CommandShortcutsAttachTheBag) {
    // The bag is kept as a raw pointer because its owner depends on the outcome: it passes to the
    // command when one is made and stays with the caller when none is.
    auto* bag = new CommandParameter(COMMAND_TYPE{1, 2, 3});
    // AppExit is a number without a command in this fixture, so the answer is null and the bag
    // must not have been deleted. The delete that follows would otherwise free it twice.
    EXPECT_EQ(createCommandWithParameter(MenuCommand::AppExit, bag), nullptr);
    delete bag;  // still the caller's

    // Here the bag passes to the command, which is why the test keeps no pointer to it and does
    // not delete it.
    std::unique_ptr<ICommand> command(
        createCommandWithParameter(MenuCommand::WindowAllClose, new CommandParameter(COMMAND_TYPE{1, 2, 3})));
    ASSERT_NE(command, nullptr);
    // The bag was made with the type {1, 2, 3}. After it is attached its command number 2 has been
    // replaced by that of WindowAllClose, so a receiver can rely on the bag's type to name the
    // command that carries it.
    EXPECT_EQ(command->getParameter()->getType().commandID, MenuCommand::WindowAllClose);
    EXPECT_EQ(command->getParameter()->getType().productID, product);

    // The number 0xA04D has no row in kTable, so createCommand would not give a class for it.
    // createDefaultCommand makes a command from the type it is handed instead.
    std::unique_ptr<ICommand> notice(createDefaultCommand(COMMAND_TYPE{product, Command::ImageReadLogLine, 0}, new CommandParameter()));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getType().commandID, 0xA04Du);
    EXPECT_EQ(notice->getParameter()->getType().commandID, 0xA04Du) << "the bag carries the type set before";

    // Without a command factory the call throws and does not answer null. The bag is still the
    // caller's then, so it is kept in a variable and deleted after the expectation.
    drop(MANAGER_COMMAND_FACTORY);
    auto* orphan = new CommandParameter();
    EXPECT_THROW(createDefaultCommand(COMMAND_TYPE{product, Command::ImageReadLogLine, 0}, orphan), BrumeException);
    delete orphan;
}
