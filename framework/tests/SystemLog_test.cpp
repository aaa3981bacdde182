/*
 * Checks the system log from a single formatted line up to a file written by several threads. The
 * layout tests format events directly and compare what follows the time stamp. The file tests work
 * through the fixture: old files are placed before logging starts, messages go through
 * CommonFunction or the manager, and the lines are read back afterwards. Starting the log is what
 * moves older files, so files prepared later would not be moved. The last test replaces the debug
 * sink and reads process-wide counters, so it compares against their earlier values and puts the
 * sink back.
 */
#include "LogFixture.h"

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CommonFunction.h>
#include <garnox/DebugLogAppender.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingEvent.h>
#include <garnox/SystemLogAppender.h>
#include <garnox/SystemLogLayout.h>

#include <win32/debug.h>

#include <set>
#include <thread>

using garnox_test::LogFixture;

class GarnoxSystemLog : public LogFixture {};

namespace {
// The time stamp takes 19 bytes and the comma is at index 19, so the text proper starts at 20. The
// checks are EXPECT because an ASSERT cannot be used in a function that returns a value.
std::string formatAfterTime(LoggingEvent& event) {
    SystemLogLayout layout;
    const std::string line = layout.format(&event);
    EXPECT_EQ(line.substr(0, 19), event.timeStamp.toString());
    EXPECT_EQ(line[19], ',');
    return line.substr(20);
}
}  // namespace

TEST(GarnoxSystemLogLayout, LineHoldsPriorityMessageAndPropertiesInKeyOrder) {
    // The keys are set in the opposite order to the one expected, so the output shows sorting by
    // key. The suffix ",x" asks for hexadecimal: 255 becomes 0xff, and the suffix stays in the
    // printed key.
    Properties properties;
    properties.setProperty("Size", MasterItem("12"));
    properties.setProperty("Flag,x", MasterItem("255"));
    LoggingEvent event("system", "M", 300, &properties);
    EXPECT_EQ(formatAfterTime(event), "エラー,M,[Flag,x]0xff,[Size]12");

    // With nothing before it, ",x" is an ordinary key and its value stays decimal. A negative
    // value is written as its 32-bit pattern, so -1 gives 0xffffffff.
    Properties special;
    special.setProperty(",x", MasterItem("255"));
    special.setProperty("Neg,x", MasterItem("-1"));
    LoggingEvent second("system", "メッセージ", 600, &special);
    EXPECT_EQ(formatAfterTime(second), "情報,メッセージ,[,x]255,[Neg,x]0xffffffff");

    // The comma after the priority is written even for an empty message, and null properties add
    // nothing after it.
    LoggingEvent bare("system", "", 400, nullptr);
    EXPECT_EQ(formatAfterTime(bare), "警告,");
}

TEST(GarnoxSystemLogLayout, ControlCharactersCannotStartALineOfTheirOwn) {
    Properties properties;
    // Keys are escaped just like values. Other control bytes become a backslash, x and two hex
    // digits, while a backslash already in the text is not doubled.
    properties.setProperty("Name\r\nX", MasterItem("a\nb\rc\x01"));
    properties.setProperty("Path", MasterItem("ソ\\表\tx"));  // trail bytes 0x5C and tab stay
    // The message contains a line break followed by text shaped like a record. Written as visible
    // escapes, the break leaves it one line, so a reader that splits the file by lines sees one
    // record.
    LoggingEvent event("system", "file\r\n2020/01/01 00:00:00,エラー,forged", 600, &properties);
    EXPECT_EQ(formatAfterTime(event),
              "情報,file\\r\\n2020/01/01 00:00:00,エラー,forged,[Name\\r\\nX]a\\nb\\rc\\x01,[Path]ソ\\表\tx");
}

// A line holds at most 8,192 bytes up to the end of its message and as much for its properties;
// the rest of each is counted, not written, and a cut splits no character or escape.
TEST(GarnoxSystemLogLayout, LongLinesAreCutAndTheRestCounted) {
    // The 25 bytes are 19 for the time, 1 for a comma, 4 for the two double-byte characters of the
    // priority and 1 for the second comma, which leaves 8167 for the message.
    const size_t room = 8192 - 25;  // after the time, "," Evaluation::Info ","
    std::string table;
    // The table is 10000 bytes of two-byte characters. As room is odd, the cut falls back to 8166
    // bytes, or 4083 characters, and 1834 bytes are reported as left out.
    for (int i = 0; i < 5000; ++i) table += "表";
    // The notice comes after the cut and is not part of the limit. The count is in bytes of the
    // source text: a final line break would need two bytes as an escape where one is free, yet it
    // counts as 1. For the property, ",[K]" uses 4 bytes, so 8188 of the 20000 are written and
    // 11812 counted.
    const struct {
        const char* name;
        std::string message;
        std::string value;
        std::string expected;
    } cases[] = {
        {"a message that fits", std::string(room, 'x'), "", std::string(room, 'x')},
        {"one byte more", std::string(room + 1, 'x'), "", std::string(room, 'x') + "…(以下1バイト省略)"},
        {"a long message", std::string(1000000, 'x'), "", std::string(room, 'x') + "…(以下" + std::to_string(1000000 - room) + "バイト省略)"},
        {"double-byte characters", table, "", table.substr(0, room - 1) + "…(以下" + std::to_string(10000 - room + 1) + "バイト省略)"},
        {"an escape at the end", std::string(room - 1, 'x') + "\n", "", std::string(room - 1, 'x') + "…(以下1バイト省略)"},
        {"a long property", "M", std::string(20000, 'v'),
         "M,[K]" + std::string(8192 - 4, 'v') + "…(以下" + std::to_string(20000 - 8192 + 4) + "バイト省略)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Properties properties;
        if (!c.value.empty()) properties.setProperty("K", MasterItem(c.value));
        // Cases without a value pass null, so the expected text needs no property part.
        LoggingEvent event("system", c.message, 600, c.value.empty() ? nullptr : &properties);
        EXPECT_EQ(formatAfterTime(event), "情報," + c.expected);
    }
}

TEST_F(GarnoxSystemLog, LogStartsAndEndsWithItsMarkersAndEscapesMessages) {
    startLogging();
    Properties properties;
    properties.setProperty("File", MasterItem("a\r\nb"));
    // The break is escaped on the way to the file too. Otherwise the line count below would be
    // higher than the two markers plus three messages.
    CommonFunction::normalLogging("first\nsecond", &properties);
    CommonFunction::errorLogging("error");
    CommonFunction::generalLogging("warning", PRIORITY_WARNING, nullptr);
    stopLogging();
    CommonFunction::normalLogging("after the end");  // no manager: dropped silently

    // The file is read after logging has stopped, so the end marker is in it.
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(afterTime(lines[0]), "情報,Logging Started");
    EXPECT_EQ(afterTime(lines[1]), "情報,first\\nsecond,[File]a\\r\\nb");
    EXPECT_EQ(afterTime(lines[2]), "エラー,error");
    EXPECT_EQ(afterTime(lines[3]), "警告,warning");
    EXPECT_EQ(afterTime(lines[4]), "情報,Logging End");
}

TEST_F(GarnoxSystemLog, StartMovesThreeOlderGenerations) {
    // Each file holds a text of its own, so a move in the wrong order would show. Going from the
    // newest up would overwrite run1 before it was moved.
    rz::test::writeFile(logPath("Roroz.log"), "run0\r\n");
    rz::test::writeFile(logPath("Roroz1.log"), "run1\r\n");
    rz::test::writeFile(logPath("Roroz2.log"), "run2\r\n");
    rz::test::writeFile(logPath("Roroz3.log"), "run3\r\n");
    startLogging();
    EXPECT_EQ(rz::test::readFile(logPath("Roroz1.log")), "run0\r\n");
    EXPECT_EQ(rz::test::readFile(logPath("Roroz2.log")), "run1\r\n");
    EXPECT_EQ(rz::test::readFile(logPath("Roroz3.log")), "run2\r\n");
    // Three generations are kept: run3 had the last place and its text is gone, not moved on to a
    // fourth file.
    EXPECT_FALSE(rz::test::fileExists(logPath("Roroz4.log")));
    const std::vector<std::string> lines = logLines();
    // The current file starts anew, with the start marker as its one line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(afterTime(lines[0]), "情報,Logging Started");
}

TEST_F(GarnoxSystemLog, StartWithOnlyTheCurrentLogMakesOneGeneration) {
    // Missing generations do not stop the move: the current log becomes number 1 and no file is
    // made up for number 2.
    rz::test::writeFile(logPath("Roroz.log"), "run0\r\n");
    startLogging();
    EXPECT_EQ(rz::test::readFile(logPath("Roroz1.log")), "run0\r\n");
    EXPECT_FALSE(rz::test::fileExists(logPath("Roroz2.log")));
}

TEST_F(GarnoxSystemLog, MasterPathFileSwitchesTheLogOff) {
    // The file has to exist before logging starts. With it in the log folder neither the move nor
    // any write takes place, so the old log keeps its text and no Roroz1.log appears.
    rz::test::writeFile(logPath("MASTERPATH.TXT"), "elsewhere\r\n");
    rz::test::writeFile(logPath("Roroz.log"), "run0\r\n");
    startLogging();
    CommonFunction::normalLogging("nothing");
    stopLogging();
    EXPECT_EQ(rz::test::readFile(logPath("Roroz.log")), "run0\r\n");
    EXPECT_FALSE(rz::test::fileExists(logPath("Roroz1.log")));
}

TEST_F(GarnoxSystemLog, SecondSystemLogAppenderSharesTheFileWithoutMovingItAgain) {
    rz::test::writeFile(logPath("Roroz.log"), "run0\r\n");
    LoggingManager* manager = startLogging();
    // The category name "dm" matches the event's name below, which is how that event reaches the
    // second appender. The move happened at the first start; run0 would be in Roroz2.log had it
    // happened twice.
    manager->setAppender("dm", new SystemLogAppender("dm"));
    LoggingEvent event("dm", "from the second appender", 400, nullptr);
    manager->logging(&event);
    CommonFunction::normalLogging("from the first");
    EXPECT_EQ(rz::test::readFile(logPath("Roroz1.log")), "run0\r\n");
    EXPECT_FALSE(rz::test::fileExists(logPath("Roroz2.log")));
    EXPECT_TRUE(manager->removeCategory("dm"));  // closing one leaves the other writing
    CommonFunction::normalLogging("still written");
    stopLogging();

    const std::vector<std::string> lines = logLines();
    // Five lines: the two markers, one line from the second appender and two from the first, in
    // the order of the calls.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(afterTime(lines[1]), "警告,from the second appender");
    EXPECT_EQ(afterTime(lines[2]), "情報,from the first");
    EXPECT_EQ(afterTime(lines[3]), "情報,still written");
}

TEST_F(GarnoxSystemLog, ConcurrentLoggingLosesNothingAndMixesNoLines) {
    startLogging();
    const int kThreads = 8;
    const int kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The number t is captured by value because the loop variable changes while the threads
        // run. It goes into both the message and the property, so a line mixed from two threads
        // can be recognised.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                Properties properties;
                properties.setProperty("Thread", MasterItem(static_cast<unsigned>(t)));
                CommonFunction::normalLogging("line " + std::to_string(t) + "-" + std::to_string(i), &properties);
            }
        });
    }
    // the user-interface side attaches and removes appenders meanwhile
    for (int i = 0; i < 50; ++i) {
        // The category is a different one from that of the messages, so changing the appender
        // table must not cost a line.
        logging->setAppender("imageread", new CheckLogAppender("check"));
        logging->removeCategory("imageread");
    }
    // The threads are joined before the log stops; a message sent after the stop would be dropped
    // and the count would fall short.
    for (auto& thread : threads) {
        thread.join();
    }
    stopLogging();

    const std::vector<std::string> lines = logLines();
    // 8 threads with 300 lines each give 2400, plus the two markers. The loop below skips the
    // first and last line for that reason.
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines + 2));
    std::set<std::string> seen;
    for (size_t n = 1; n + 1 < lines.size(); ++n) {
        const std::string rest = afterTime(lines[n]);
        const size_t comma = rest.find(",[Thread]");
        ASSERT_NE(comma, std::string::npos) << rest;
        const std::string message = rest.substr(0, comma);
        // The marker ",[Thread]" is 9 characters long, so the thread number starts 9 past its
        // position.
        const std::string thread = rest.substr(comma + 9);
        const std::string prefix = "情報,line " + thread + "-";
        ASSERT_EQ(message.compare(0, prefix.size(), prefix), 0) << rest;
        seen.insert(message);
    }
    // The set drops duplicates, so with the line count already right this proves that each message
    // arrived exactly once.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLines));
}

TEST(GarnoxDebugLogAppender, WritesAndCountsAllButCheckReports) {
    std::vector<std::string> sink;
    // The sink lambda refers to a local vector, so it must be taken out again before the test
    // ends.
    rz::setDebugSink([&sink](const std::string& text) { sink.push_back(text); });
    // The counters are static and may hold counts from earlier tests, so the checks below look at
    // the increase.
    const unsigned long fatal = DebugLogAppender::m_nFATALCnt, errors = DebugLogAppender::m_nErrCnt;
    {
        DebugLogAppender appender("debug");
        // An event of the category "check" is neither written nor counted, although its priority
        // would make it an error.
        LoggingEvent check("check", "report", 300, nullptr);
        appender.doAppend(&check);
        EXPECT_TRUE(sink.empty());
        // Priorities need not be the exact named values: 50 counts as fatal and 350 as an error,
        // while 600 is written but raises neither counter.
        LoggingEvent low("system", "low", 50, nullptr);
        LoggingEvent error("system", "bad", 350, nullptr);
        LoggingEvent info("system", "info", 600, nullptr);
        appender.doAppend(&low);
        appender.doAppend(&error);
        appender.doAppend(&info);
        ASSERT_EQ(sink.size(), 3u);
        EXPECT_EQ(sink[1].substr(0, 4), "### ");
        // The text starts at 24: 4 for the "### " mark, 19 for the time and 1 for the comma.
        EXPECT_EQ(sink[1].substr(24), "エラー,bad\n");
        appender.close();
        appender.close();  // the totals are reported once per process
    }
    rz::setDebugSink(nullptr);
    EXPECT_EQ(DebugLogAppender::m_nFATALCnt, fatal + 1);
    EXPECT_EQ(DebugLogAppender::m_nErrCnt, errors + 1);
    // Three event lines and one line of totals. Neither the second close nor the destructor, which
    // runs while the sink is still in place, adds another.
    ASSERT_EQ(sink.size(), 4u);
    EXPECT_EQ(sink[3].substr(0, 4 + std::string("実行中にエラーが発生しました。").size()),
              "### 実行中にエラーが発生しました。");
    // The text gives the process total, so the 1 holds as long as no fatal event was counted
    // earlier in this process.
    EXPECT_NE(sink[3].find(" [重大] 1回"), std::string::npos) << sink[3];
}
