// The sink's reading of a grid event's arguments: each event's layout, absent arguments, and the
// flag and position written back to the references the grid passed.
#include <grid/GridEvent.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rz::grid;

namespace {

// Rows fill this by position, so reordering fields would silently shift values between members of
// compatible types. A zero or false stands for something the event's arguments do not supply.
struct Expected {
    long row, col, newRow, newCol;
    short button, shift, key;
    float x, y;
    bool flag, hasFlag;
    long position;
};

struct Case {
    const char* name;
    DISPID event;
    std::vector<COleVariant> args;
    Expected expected;
};

TEST(GridEventArgs, EachEventReadsItsOwnLayout) {
    // True differs from the false expected where no flag is passed, so a row that reads it proves
    // the reference was followed. Several rows share this variable, which works because the loop
    // never calls answer() and so leaves it unchanged.
    COleVariant cancel = COleVariant::boolean(true);
    COleVariant position = COleVariant::i4(7);
    const std::vector<Case> cases = {
        {"edit cell and cancel", kBeforeEdit, {COleVariant::i4(3), COleVariant::i4(2), COleVariant::byRef(&cancel)},
         {3, 2, 0, 0, 0, 0, 0, 0, 0, true, true, 0}},
        {"validate without its cancel", kValidateEdit, {COleVariant::i4(3), COleVariant::i4(2)},
         {3, 2, 0, 0, 0, 0, 0, 0, 0, false, false, 0}},
        {"after edit", kAfterEdit, {COleVariant::i4(5), COleVariant::i4(1)}, {5, 1, 0, 0, 0, 0, 0, 0, 0, false, false, 0}},
        {"move: old and new cell, cancel", kBeforeRowColChange,
         {COleVariant::i4(1), COleVariant::i4(2), COleVariant::i4(3), COleVariant::i4(4), COleVariant::byRef(&cancel)},
         {1, 2, 3, 4, 0, 0, 0, 0, 0, true, true, 0}},
        {"after move", kAfterRowColChange, {COleVariant::i4(1), COleVariant::i4(2), COleVariant::i4(3), COleVariant::i4(4)},
         {1, 2, 3, 4, 0, 0, 0, 0, 0, false, false, 0}},
        {"scroll: old and new corner", kAfterScroll,
         {COleVariant::i4(10), COleVariant::i4(0), COleVariant::i4(20), COleVariant::i4(1)},
         {10, 0, 20, 1, 0, 0, 0, 0, 0, false, false, 0}},
        {"list closed with finish", kComboCloseUp, {COleVariant::i4(4), COleVariant::i4(1), COleVariant::boolean(true)},
         {4, 1, 0, 0, 0, 0, 0, 0, 0, true, true, 0}},
        {"mouse before down", kBeforeMouseDown,
         {COleVariant::i2(1), COleVariant::i2(2), COleVariant::r8(150.0), COleVariant::r8(300.0), COleVariant::byRef(&cancel)},
         {0, 0, 0, 0, 1, 2, 0, 150.0f, 300.0f, true, true, 0}},
        {"mouse up", kMouseUp, {COleVariant::i2(2), COleVariant::i2(0), COleVariant::r8(15.0), COleVariant::r8(45.0)},
         {0, 0, 0, 0, 2, 0, 0, 15.0f, 45.0f, false, false, 0}},
        {"key up", kKeyUp, {COleVariant::i2(32), COleVariant::i2(1)}, {0, 0, 0, 0, 0, 1, 32, 0, 0, false, false, 0}},
        {"row drag", kBeforeMoveRow, {COleVariant::i4(6), COleVariant::byRef(&position)},
         {6, 0, 0, 0, 0, 0, 0, 0, 0, false, false, 7}},
        {"nothing passed", kBeforeEdit, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, 0}},
        {"no arguments", kClick, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, false, false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object per row keeps values from one event's layout out of the next.
        const GridEventArgs e(c.event, c.args);
        const Expected& x = c.expected;
        // The count follows what was passed, not what the event can carry: kValidateEdit with two
        // arguments gives 2.
        EXPECT_EQ(e.count, c.args.size());
        EXPECT_EQ(e.row, x.row);
        EXPECT_EQ(e.col, x.col);
        EXPECT_EQ(e.newRow, x.newRow);
        EXPECT_EQ(e.newCol, x.newCol);
        EXPECT_EQ(e.button, x.button);
        EXPECT_EQ(e.shift, x.shift);
        // For kKeyUp the arguments 32 and 1 land in key and shift while button stays 0; for
        // kMouseUp the leading 2 goes to button instead.
        EXPECT_EQ(e.key, x.key);
        // Coordinates arrive as doubles and are held as floats, hence the comparison with a
        // tolerance.
        EXPECT_FLOAT_EQ(e.x, x.x);
        EXPECT_FLOAT_EQ(e.y, x.y);
        EXPECT_EQ(e.flag, x.flag);
        // Tells an absent flag from one that is false. The kComboCloseUp row passes its boolean by
        // value, and that counts as having a flag too.
        EXPECT_EQ(e.hasFlag, x.hasFlag);
        EXPECT_EQ(e.position, x.position);
    }
}

TEST(GridEventArgs, AnswerWritesTheFlagAndThePositionBackToTheGrid) {
    COleVariant cancel = COleVariant::boolean(false);
    const std::vector<COleVariant> edit = {COleVariant::i4(1), COleVariant::i4(1), COleVariant::byRef(&cancel)};
    GridEventArgs e(kBeforeEdit, edit);
    e.flag = true;
    // Setting e.flag changes the event object alone; the grid's variable waits for answer().
    EXPECT_FALSE(cancel.asBool()) << "nothing is written before the answer";
    e.answer();
    EXPECT_TRUE(cancel.asBool());

    COleVariant position = COleVariant::i4(2);
    const std::vector<COleVariant> drag = {COleVariant::i4(5), COleVariant::byRef(&position)};
    // Construction reads 2 through the reference; the assignment below replaces it with 9, which
    // answer() then stores in the local variable.
    GridEventArgs moved(kBeforeMoveRow, drag);
    moved.position = 9;
    moved.answer();
    EXPECT_EQ(position.asLong(), 9);

    // an event without its flag argument has nowhere to write
    const std::vector<COleVariant> shortEdit = {COleVariant::i4(1), COleVariant::i4(1)};
    GridEventArgs cut(kValidateEdit, shortEdit);
    cut.flag = true;
    cut.answer();
    // Assigning flag does not make hasFlag true, and answer() has to cope with the missing
    // reference.
    EXPECT_FALSE(cut.hasFlag);
}

}  // namespace
