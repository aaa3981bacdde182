#include "FennixFixture.h"

#include <fennix/CommandState.h>
#include <fennix/DefaultCommand.h>
#include <fennix/FennixException.h>
#include <fennix/MacroCommand.h>
#include <fennix/MacroMement.h>
#include <fennix/Mement.h>
#include <fennix/PostCmdExecute.h>
#include <fennix/TParameter.h>

#include <win32/module.h>

#include <garnox/LogPriority.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace fennix_test {
namespace {

// A menu command and a worker thread's request, as the user interface numbers them; the framework
// only carries them. lint-ids: specified data
const unsigned int MENU_COMMAND = 0x6001;
const unsigned int WORKER_REQUEST = 0xA04D;

// Undo record that counts its replays.
class CountingMement : public Mement {
public:
    explicit CountingMement(int* replays, bool ok = true) : replays(replays), ok(ok) {}
    bool action() override {
        ++*replays;
        return ok;
    }
    int* replays;
    bool ok;
};

// A command whose receiver records an undo record, then either publishes the request (the
// default work), answers false or throws.
class ScriptedCommand : public ICommand {
public:
    enum Outcome { PUBLISH, ANSWER_FALSE, THROW };

    ScriptedCommand(COMMAND_TYPE type, Outcome outcome, int* replays, bool undoWorks = true, int* deleted = nullptr)
        : ICommand(type), outcome(outcome), replays(replays), undoWorks(undoWorks), deleted(deleted) {}
    ~ScriptedCommand() override {
        if (deleted != nullptr) {
            ++*deleted;
        }
    }

    class Receiver : public Reciver {
    public:
        Receiver(ScriptedCommand* command, MacroMement* mement, CommandParameter* parameter)
            : Reciver(mement, parameter), command(command) {}
        bool action() override {
            m_pMement->appendMement(new CountingMement(command->replays, command->undoWorks));
            command->stateDuringAction = CommandState::getInstance()->getState();
            if (command->inner != nullptr) {
                command->innerState = CommandState::getInstance()->getState();
            }
            switch (command->outcome) {
            case PUBLISH:
                return Reciver::action();
            case ANSWER_FALSE:
                return false;
            case THROW:
                throw std::runtime_error("receiver failed");
            }
            return false;
        }
        ScriptedCommand* command;
    };

    Outcome outcome;
    int* replays;
    bool undoWorks;
    int* deleted;
    COMMAND_STATE stateDuringAction = COMMAND_NONE;
    ICommand* inner = nullptr;
    COMMAND_STATE innerState = COMMAND_NONE;

protected:
    Reciver* createReceiver() override { return new Receiver(this, m_pMement, m_pParameter); }
};

class FennixDispatch : public FennixFixture {
protected:
    COMMAND_TYPE type(unsigned int id = MENU_COMMAND) const { return COMMAND_TYPE{product, id, 0}; }

    // A subject for the menu command with one counting observer, started and registered.
    NumberSubject* addSubject(unsigned int commandID, CountingObserver** observer = nullptr, bool acceptNull = false) {
        auto* subject = new NumberSubject(product, commandID, acceptNull);
        auto* watcher = new CountingObserver;
        subject->attachObserver(watcher);
        EXPECT_TRUE(subject->initUpdate());
        EXPECT_TRUE(changes->appendSubject(subject));
        subjects.emplace_back(subject);
        if (observer != nullptr) {
            *observer = watcher;
        }
        return subject;
    }

    ICommand* withBag(ICommand* command, const std::string& text = "hello") {
        auto* bag = new CommandParameter;
        bag->setParameter("GeneralStr", new TParameter<std::string>(text));
        command->setParameter(bag);
        return command;
    }

    std::vector<std::unique_ptr<Subject>> subjects;
    int replays = 0;
    int deleted = 0;
};

TEST_F(FennixDispatch, ANumberedCommandReachesTheObserversOfTheSubjectThatTakesIt) {
    CountingObserver* menuWatcher = nullptr;
    CountingObserver* otherWatcher = nullptr;
    NumberSubject* menu = addSubject(MENU_COMMAND, &menuWatcher);
    NumberSubject* other = addSubject(0x6002, &otherWatcher);

    auto* command = new DefaultCommand(type());
    withBag(command, "through the receiver");
    EXPECT_TRUE(factory->processCommand(command));

    EXPECT_EQ(menu->numberFilter()->asked, 1);
    EXPECT_EQ(other->numberFilter()->asked, 1) << "every subject is asked";
    EXPECT_EQ(menuWatcher->updates, 1);
    EXPECT_EQ(otherWatcher->updates, 0);
    EXPECT_TRUE(recordsWith("コマンドの実行に失敗しました。").empty());
    EXPECT_EQ(CommandState::getInstance()->getState(), COMMAND_NONE);
}

TEST_F(FennixDispatch, TheReceiverSeesTheBagWithTheCommandsIdentity) {
    struct Peek : CountingObserver {
        bool update(CommandParameter* parameter) override {
            text = getTParameter<std::string>(parameter, "GeneralStr")->getValue();
            type = parameter->getType();
            return CountingObserver::update(parameter);
        }
        std::string text;
        COMMAND_TYPE type{};
    };
    auto* subject = new NumberSubject(product, MENU_COMMAND);
    auto* peek = new Peek;
    subject->attachObserver(peek);
    ASSERT_TRUE(subject->initUpdate());
    changes->appendSubject(subject);
    subjects.emplace_back(subject);

    auto* command = new DefaultCommand(type());
    withBag(command, "値");
    EXPECT_TRUE(factory->inProcessCommand(command)) << "in-process: the caller keeps the command";
    EXPECT_EQ(peek->text, "値");
    EXPECT_EQ(peek->type.productID, product);
    EXPECT_EQ(peek->type.commandID, MENU_COMMAND);
    delete command;
}

TEST_F(FennixDispatch, ACommandNoSubjectTakesFailsLogsAndIsUndone) {
    addSubject(0x6002);
    auto* command = new ScriptedCommand(type(), ScriptedCommand::PUBLISH, &replays, true, &deleted);
    withBag(command);
    EXPECT_FALSE(factory->processCommand(command));
    EXPECT_EQ(deleted, 1) << "processCommand deletes its command";
    EXPECT_EQ(replays, 1) << "the failed command was undone";
    const std::vector<LogRecord> failures = recordsWith("コマンドの実行に失敗しました。");
    ASSERT_EQ(failures.size(), 1u);
    LogRecord failure = failures.front();
    EXPECT_EQ(failure.priority, PRIORITY_ERROR);
    EXPECT_EQ(std::string(failure.properties.getProperty("CmdID,x")), "24577");
    EXPECT_EQ(std::string(failure.properties.getProperty("Func")), "processCommand");
    EXPECT_EQ(recordsWith("コマンドが何らかの理由でFALSEを返しました。").size(), 1u);
}

TEST_F(FennixDispatch, FailuresOfEveryKindAreLoggedAndReportedAsFalse) {
    struct Case {
        const char* name;
        ScriptedCommand::Outcome outcome;
        bool undoWorks;
        bool inProcess;
        size_t undoFailures;
    };
    const Case cases[] = {
        {"false, processCommand", ScriptedCommand::ANSWER_FALSE, true, false, 0},
        {"throws, processCommand", ScriptedCommand::THROW, true, false, 0},
        {"throws, undo fails too", ScriptedCommand::THROW, false, false, 1},
        {"false, inProcessCommand", ScriptedCommand::ANSWER_FALSE, true, true, 0},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard<std::mutex> guard(recordLock);
            records.clear();
        }
        auto* command = new ScriptedCommand(type(0x7005), c.outcome, &replays, c.undoWorks);
        withBag(command);
        const bool result = c.inProcess ? factory->inProcessCommand(command) : factory->processCommand(command);
        EXPECT_FALSE(result) << c.name;
        const std::vector<LogRecord> failures = recordsWith("コマンドの実行に失敗しました。");
        ASSERT_EQ(failures.size(), 1u) << c.name;
        LogRecord failure = failures.front();
        EXPECT_EQ(std::string(failure.properties.getProperty("CmdID,x")), "28677") << c.name;
        EXPECT_EQ(std::string(failure.properties.getProperty("Func")),
                  c.inProcess ? "inProcessCommand" : "processCommand")
            << c.name;
        EXPECT_EQ(recordsWith("コマンドのunexecuteに失敗しました。").size(), c.undoFailures) << c.name;
        EXPECT_EQ(CommandState::getInstance()->getState(), COMMAND_NONE) << c.name;
        if (c.inProcess) {
            delete command;
        }
    }
}

TEST_F(FennixDispatch, NullCommandsAndCommandsWithoutABagAreCallerErrors) {
    for (bool inProcess : {false, true}) {
        try {
            inProcess ? factory->inProcessCommand(nullptr) : factory->processCommand(nullptr);
            ADD_FAILURE() << "no exception";
        } catch (const FennixException& e) {
            EXPECT_STREQ(e.what(), "コマンドの実行に失敗しました。");
        }
        ScriptedCommand bare(type(), ScriptedCommand::PUBLISH, &replays);
        EXPECT_THROW(inProcess ? factory->inProcessCommand(&bare) : factory->processCommand(&bare), FennixException);
        EXPECT_EQ(bare.stateDuringAction, COMMAND_NONE) << "nothing ran";
    }
}

TEST_F(FennixDispatch, TheOuterCommandStaysCurrentWhileAnInnerOneRuns) {
    addSubject(MENU_COMMAND);
    struct Outer : ScriptedCommand {
        Outer(COMMAND_TYPE type, int* replays, CommandUtils* factory, ICommand* innerCommand)
            : ScriptedCommand(type, PUBLISH, replays), factory(factory) {
            inner = innerCommand;
        }
        bool execute() override {
            const bool result = ScriptedCommand::execute();
            innerResult = factory->inProcessCommand(inner);
            afterInner = CommandState::getInstance()->getState();
            return result;
        }
        CommandUtils* factory;
        bool innerResult = false;
        COMMAND_STATE afterInner = COMMAND_NONE;
    };
    auto* inner = new ScriptedCommand(type(), ScriptedCommand::PUBLISH, &replays);
    withBag(inner);
    Outer outer(type(), &replays, factory, inner);
    withBag(&outer);
    EXPECT_TRUE(factory->inProcessCommand(&outer));
    EXPECT_TRUE(outer.innerResult);
    EXPECT_EQ(outer.stateDuringAction, COMMAND_BEGIN);
    EXPECT_EQ(inner->stateDuringAction, COMMAND_BEGIN);
    EXPECT_EQ(outer.afterInner, COMMAND_BEGIN) << "the inner command's end leaves the outer one running";
    EXPECT_EQ(CommandState::getInstance()->getState(), COMMAND_NONE);
    delete inner;
}

TEST_F(FennixDispatch, AMissingChangeManagerIsAFailureNotACrash) {
    drop(MANAGER_CHANGE);
    auto* command = new DefaultCommand(type());
    withBag(command);
    EXPECT_FALSE(factory->processCommand(command));
    EXPECT_EQ(recordsWith("コマンドの実行に失敗しました。").size(), 1u);
}

TEST_F(FennixDispatch, MacroCommandsComeFromTheFactoryWithItsProduct) {
    MacroCommand* macro = factory->createMacroCommand(0x6010, true);
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->getType().productID, product);
    EXPECT_EQ(macro->getType().commandID, 0x6010u);
    EXPECT_EQ(macro->getType().flag, 1);
    EXPECT_EQ(macro->getCount(), 0u);
    delete macro;
    EXPECT_EQ(factory->createCommand(0x6001), nullptr) << "no extension registered the number";
}

TEST_F(FennixDispatch, ExtensionCommandsComeFromTheNewestRegistration) {
    const std::string folder = std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/";
    HMODULE maker = LoadLibrary((folder + "FennixExtCommand.so").c_str());
    HMODULE thrower = LoadLibrary((folder + "FennixExtThrows.so").c_str());
    HMODULE none = LoadLibrary((folder + "FennixExtNone.so").c_str());
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(thrower, nullptr);
    ASSERT_NE(none, nullptr);

    EXPECT_TRUE(factory->setExtensionCommand(ExtensionCommandType{0x9001, thrower, 0}));
    EXPECT_TRUE(factory->setExtensionCommand(ExtensionCommandType{0x9001, maker, 0}));
    ICommand* command = factory->createCommand(0x9001);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getName(), "ext 36865");
    delete command;

    factory->setExtensionCommand(ExtensionCommandType{0x9001, thrower, 0});
    EXPECT_EQ(factory->createCommand(0x9001), nullptr);
    const std::vector<LogRecord> failures = recordsWith("拡張コマンドの生成に失敗しました。");
    ASSERT_EQ(failures.size(), 1u);
    LogRecord failure = failures.front();
    EXPECT_EQ(std::string(failure.properties.getProperty("CmdID,x")), "36865");

    factory->setExtensionCommand(ExtensionCommandType{0x9002, none, 0});
    EXPECT_EQ(factory->createCommand(0x9002), nullptr);
    EXPECT_EQ(recordsWith("拡張コマンドの生成に失敗しました。").size(), 1u) << "a missing export is not logged";

    FreeLibrary(none);
    FreeLibrary(thrower);
    FreeLibrary(maker);
}

// Posted commands: each holds the module lock for a while and notes whether another ran inside.
class FennixPostCmdExecute : public FennixDispatch {
protected:
    struct Slow : ScriptedCommand {
        Slow(COMMAND_TYPE type, int* replays, std::atomic<int>* inside, std::atomic<int>* overlaps,
             std::atomic<int>* runs)
            : ScriptedCommand(type, PUBLISH, replays), inside(inside), overlaps(overlaps), runs(runs) {}
        bool execute() override {
            if (inside->fetch_add(1) != 0) {
                overlaps->fetch_add(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            runs->fetch_add(1);
            inside->fetch_sub(1);
            return true;
        }
        std::atomic<int>* inside;
        std::atomic<int>* overlaps;
        std::atomic<int>* runs;
    };
};

TEST_F(FennixPostCmdExecute, TwoWorkersPostingAtOnceRunOneAfterTheOther) {
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> runs{0};
    int results[2] = {0, 0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 2; ++i) {
        workers.emplace_back([&, i] {
            auto* command = new Slow(type(WORKER_REQUEST), &replays, &inside, &overlaps, &runs);
            withBag(command);
            PostCmdExecute post(command);
            results[i] = post.action(nullptr);
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(runs.load(), 2);
    EXPECT_EQ(overlaps.load(), 0) << "posted commands never run side by side";
    EXPECT_EQ(results[0], 2);
    EXPECT_EQ(results[1], 2);
}

TEST_F(FennixPostCmdExecute, AMissingFactoryOrABadCommandEndsTheWorkerCleanly) {
    auto* bare = new ScriptedCommand(type(), ScriptedCommand::PUBLISH, &replays, true, &deleted);
    EXPECT_EQ(PostCmdExecute(bare).action(nullptr), 3) << "a command without a bag";
    EXPECT_EQ(deleted, 1);

    drop(MANAGER_COMMAND_FACTORY);
    auto* command = new ScriptedCommand(type(), ScriptedCommand::PUBLISH, &replays, true, &deleted);
    withBag(command);
    EXPECT_EQ(PostCmdExecute(command).action(nullptr), 3);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(PostCmdExecute(nullptr).action(nullptr), 3);
}

}  // namespace
}  // namespace fennix_test
