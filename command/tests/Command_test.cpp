#include <fennix/CommandManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandStack.h>
#include <fennix/FennixException.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/MacroMement.h>
#include <fennix/Mement.h>
#include <fennix/Reciver.h>

#include <testkit/testkit.h>

#include <list>
#include <string>
#include <vector>

namespace {

// Undo record that writes its tag into a journal.
class JournalMement : public Mement {
public:
    JournalMement(std::vector<std::string>* journal, std::string tag, bool ok = true)
        : journal(journal), tag(std::move(tag)), ok(ok) {}
    bool action() override {
        journal->push_back(tag);
        return ok;
    }
    std::vector<std::string>* journal;
    std::string tag;
    bool ok;
};

// A command that does not go through a receiver: it journals its runs, records one undo record
// per run and counts destructions.
class StepCommand : public ICommand {
public:
    StepCommand(std::vector<std::string>* journal, std::string name, int* deleted = nullptr, bool result = true)
        : ICommand(COMMAND_TYPE{1, 0x6001, 0}), journal(journal), deleted(deleted), result(result) {
        setName(name);
    }
    ~StepCommand() override {
        if (deleted != nullptr) {
            ++*deleted;
        }
    }
    bool execute() override {
        journal->push_back("do " + getName());
        getMement()->appendMement(new JournalMement(journal, "undo " + getName()));
        return result;
    }
    std::vector<std::string>* journal;
    int* deleted;
    bool result;
};

// A command without a receiver.
class NoReceiverCommand : public ICommand {
public:
    NoReceiverCommand() : ICommand(COMMAND_TYPE{1, 2, 0}) {}
};

TEST(FennixMacroMement, ReplaysNewestFirstAndEmptiesItself) {
    std::vector<std::string> journal;
    MacroMement mement;
    mement.appendMement(new JournalMement(&journal, "old"));
    mement.appendMement(new JournalMement(&journal, "new"));
    EXPECT_TRUE(mement.action());
    EXPECT_EQ(journal, (std::vector<std::string>{"new", "old"}));
    EXPECT_EQ(mement.getCount(), 0u);
    EXPECT_TRUE(mement.action()) << "nothing left to undo";
}

TEST(FennixMacroMement, StopsAtTheFirstFailingRecordAndDropsAll) {
    std::vector<std::string> journal;
    MacroMement mement;
    mement.appendMement(new JournalMement(&journal, "third"));
    mement.appendMement(new JournalMement(&journal, "second", false));
    mement.appendMement(new JournalMement(&journal, "first"));
    EXPECT_FALSE(mement.action());
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(mement.getCount(), 0u);
}

TEST(FennixMacroMement, TransmitMovesRecordsInFrontKeepingTheirOrder) {
    std::vector<std::string> journal;
    MacroMement target;
    MacroMement source;
    target.appendMement(new JournalMement(&journal, "target"));
    source.appendMement(new JournalMement(&journal, "source old"));
    source.appendMement(new JournalMement(&journal, "source new"));
    EXPECT_TRUE(target.transmit(source));
    EXPECT_EQ(source.getCount(), 0u);
    target.action();
    EXPECT_EQ(journal, (std::vector<std::string>{"source new", "source old", "target"}));
}

TEST(FennixICommand, ExecuteWithoutReceiverThrowsAndUnexecuteWithoutRecordsSucceeds) {
    NoReceiverCommand command;
    EXPECT_THROW(command.execute(), FennixException);
    EXPECT_TRUE(command.unexecute());
    EXPECT_EQ(command.getMement()->getCount(), 0u);
}

TEST(FennixICommand, SetParameterWritesTheCommandIntoTheBag) {
    NoReceiverCommand command;
    auto* bag = new CommandParameter;
    command.setParameter(bag);
    EXPECT_EQ(bag->getCommand(), &command);
    EXPECT_EQ(bag->getType().commandID, 2u);
    command.setParameter(bag);  // the same bag again: kept, not deleted
    EXPECT_EQ(command.getParameter(), bag);
    EXPECT_EQ(command.setMement(nullptr), nullptr);
    EXPECT_NE(command.getMement(), nullptr) << "a null record list is refused";
}

TEST(FennixReciver, RefusesANullMementAndANullBag) {
    struct Plain : Reciver {
        using Reciver::getProductID;
        using Reciver::Reciver;
    };
    EXPECT_THROW(Plain(nullptr, nullptr), FennixException);
    MacroMement mement;
    Plain receiver(&mement, nullptr);
    EXPECT_THROW(receiver.getProductID(), FennixException);
}

TEST(FennixMacroCommand, StopsAtTheFirstFalseAndUndoesBackwards) {
    std::vector<std::string> journal;
    MacroCommand macro(COMMAND_TYPE{1, 0x6002, 1});
    macro.appendCommand(new StepCommand(&journal, "one"));
    macro.appendCommand(new StepCommand(&journal, "two", nullptr, false));
    macro.appendCommand(new StepCommand(&journal, "three"));
    EXPECT_EQ(macro.appendCommand(nullptr), nullptr);
    EXPECT_EQ(macro.getCount(), 3u);
    EXPECT_FALSE(macro.execute());
    EXPECT_EQ(journal, (std::vector<std::string>{"do one", "do two"}));

    journal.clear();
    EXPECT_TRUE(macro.unexecute());
    EXPECT_EQ(journal, (std::vector<std::string>{"undo two", "undo one"}));
}

TEST(FennixMacroCommand, NameListAndReleasedRecords) {
    std::vector<std::string> journal;
    MacroCommand macro(COMMAND_TYPE{1, 0x6002, 0});
    EXPECT_EQ(macro.getName(), "");
    ICommand* first = macro.appendCommand(new StepCommand(&journal, "first"));
    ICommand* second = macro.appendCommand(new StepCommand(&journal, "second"));
    EXPECT_EQ(macro.getName(), "first");
    macro.setName("macro");
    EXPECT_EQ(macro.getName(), "macro");

    std::list<ICommand*> list{nullptr};
    macro.getCommandList(list);
    EXPECT_EQ(list, (std::list<ICommand*>{nullptr, second, first})) << "appended, last first";

    macro.registStack(true);
    EXPECT_TRUE(first->isRegistStack());
    EXPECT_TRUE(macro.isRegistStack());

    ASSERT_TRUE(macro.execute());
    NoReceiverCommand other;
    EXPECT_TRUE(macro.releaseMement(other));
    journal.clear();
    other.unexecute();
    EXPECT_EQ(journal, (std::vector<std::string>{"undo second", "undo first"}));
}

class FennixCommandManager : public ::testing::Test {
protected:
    StepCommand* done(const std::string& name) {
        auto* command = new StepCommand(&journal, name, &deleted);
        command->execute();
        return command;
    }
    std::vector<std::string> journal;
    int deleted = 0;
    CommandManager manager{MANAGER_TYPE{1, 102}};
};

TEST_F(FennixCommandManager, HoldsThirtyCommandsAndDropsTheOldest) {
    for (int i = 1; i <= 31; ++i) {
        ASSERT_TRUE(manager.registerCommand(done("c" + std::to_string(i))));
    }
    EXPECT_EQ(manager.getUndoListCount(), 30u);
    EXPECT_EQ(deleted, 1) << "the first command was pushed off and deleted";
    std::list<std::string> names;
    EXPECT_EQ(manager.getUndoList(names), 30u);
    EXPECT_EQ(names.front(), "c2");
    EXPECT_EQ(names.back(), "c31");

    CommandStack* stack = manager.setActiveStack(nullptr);
    EXPECT_EQ(stack->getStackSize(), 30u);
    manager.setActiveStack(stack);

    // Undo all thirty, then redo all thirty.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(manager.undo()) << i;
    }
    EXPECT_FALSE(manager.undo()) << "nothing left to undo";
    EXPECT_EQ(manager.getRedoListCount(), 30u);
    EXPECT_EQ(manager.getRedoList(names), 30u);
    EXPECT_EQ(names.back(), "c2") << "the command redo takes next comes last";
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(manager.redo()) << i;
    }
    EXPECT_FALSE(manager.redo());
    EXPECT_EQ(manager.getUndoListCount(), 30u);
    EXPECT_EQ(deleted, 1);
}

TEST_F(FennixCommandManager, UndoReplaysTheRecordsAndMarksTheCommand) {
    StepCommand* command = done("edit");
    command->registStack(true);
    manager.registerCommand(command);
    journal.clear();
    EXPECT_TRUE(manager.undo());
    EXPECT_EQ(journal, (std::vector<std::string>{"undo edit"}));
    EXPECT_FALSE(command->isRegistStack());
    EXPECT_TRUE(manager.redo());
    EXPECT_TRUE(command->isRegistStack());
}

TEST_F(FennixCommandManager, RegisteringAfterUndoDeletesTheRedoHistory) {
    manager.registerCommand(done("a"));
    manager.registerCommand(done("b"));
    manager.registerCommand(done("c"));
    manager.undo();
    manager.undo();
    EXPECT_EQ(manager.getRedoListCount(), 2u);
    manager.registerCommand(done("d"));
    EXPECT_EQ(manager.getRedoListCount(), 0u);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(manager.getUndoListCount(), 2u);
}

TEST_F(FennixCommandManager, RegisteringAnUndoneCommandAgainKeepsItAlive) {
    StepCommand* command = done("again");
    manager.registerCommand(command);
    manager.undo();
    EXPECT_TRUE(manager.registerCommand(command));
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(manager.getUndoListCount(), 1u);
    EXPECT_EQ(manager.getRedoListCount(), 0u);
}

TEST_F(FennixCommandManager, EmptyListsAndBadInputReportFalse) {
    EXPECT_FALSE(manager.undo());
    EXPECT_FALSE(manager.redo());
    EXPECT_FALSE(manager.registerCommand(nullptr));

    // A stack with the bound 0 has no room: the caller keeps the command.
    CommandStack none(0);
    EXPECT_THROW(none.push(nullptr), CommandStack::ReadEmptyStack);
    CommandStack* previous = manager.setActiveStack(&none);
    StepCommand* command = done("kept");
    EXPECT_FALSE(manager.registerCommand(command));
    EXPECT_EQ(deleted, 0);
    delete command;
    manager.setActiveStack(previous);

    try {
        throw CommandStack::ReadEmptyStack();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "read empty stack");
    }
}

TEST_F(FennixCommandManager, ClearDeletesEverythingAndStartsAgain) {
    manager.registerCommand(done("a"));
    manager.registerCommand(done("b"));
    manager.undo();
    EXPECT_TRUE(manager.clear());
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(manager.getUndoListCount(), 0u);
    EXPECT_EQ(manager.getRedoListCount(), 0u);
    EXPECT_TRUE(manager.registerCommand(done("c")));
}

}  // namespace
