// The tab-separated text tokenizer: rows, columns, padding and line breaks.
#include <quenta/StringTokenizer.h>
#include <testkit/testkit.h>

#include <string>
#include <vector>

namespace {

TEST(StringTokenizer, SplitsRowsAndCells) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::vector<std::string>> rows;
    };
    const Case cases[] = {
        {"one cell", "a", {{"a"}}},
        {"tabs and LF", "a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"CRLF, trailing break adds no row", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"short rows padded", "a\tb\tc\nd\n\te", {{"a", "b", "c"}, {"d", "", ""}, {"", "e", ""}}},
        {"empty line inside is a row", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"quotes are text", "\"a\tb\"", {{"\"a", "b\""}}},
        {"lone CR is text", "a\rb", {{"a\rb"}}},
        {"double-byte text", "図面\t番号", {{"図面", "番号"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringTokenizer tokens;
        ASSERT_TRUE(tokens.analysis(c.text));
        ASSERT_EQ(tokens.getRowCount(), static_cast<long>(c.rows.size()));
        ASSERT_EQ(tokens.getColumnCount(), static_cast<long>(c.rows.front().size()));
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (size_t col = 0; col < c.rows[r].size(); ++col)
                EXPECT_EQ(tokens.getValue(static_cast<long>(r + 1), static_cast<long>(col + 1)), c.rows[r][col]);
    }
}

TEST(StringTokenizer, EmptyTextFailsAndOutsideCellsAreEmpty) {
    StringTokenizer tokens;
    ASSERT_TRUE(tokens.analysis("a\tb"));
    EXPECT_EQ(tokens.getValue(0, 1), "");
    EXPECT_EQ(tokens.getValue(1, 3), "");
    EXPECT_EQ(tokens.getValue(2, 1), "");
    EXPECT_FALSE(tokens.analysis(""));
    EXPECT_EQ(tokens.getRowCount(), 0);
    EXPECT_EQ(tokens.getColumnCount(), 0);
}

}  // namespace
