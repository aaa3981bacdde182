#include "ZamberTestKit.h"

#include <zamber/CZamberAttColor.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The smallest concrete object: carries the line primitives of the base.
class Probe : public CZamberObject {
public:
    CZamberObject* Copy() const override { return new Probe(*this); }
    void Free() override {}
    bool Load(CStdioFile*) override { return true; }
    bool Save(CStdioFile*) const override { return true; }
};

std::string written(const std::function<void(const Probe&, CStdioFile*)>& write) {
    std::string path = rz::test::makeTempDir("item") + "/item.txt";
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    write(Probe(), &file);
    file.Close();
    return rz::test::readFile(path);
}

}  // namespace

TEST(ZamberObject, SaveItemPrintsOneLinePerValue) {
    struct Case {
        const char* name;
        std::function<void(const Probe&, CStdioFile*)> write;
        std::string bytes;
    } cases[] = {
        {"unsigned, label not written", [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "10", 7u, "index(DWORD)"); },
         "10\t7\r\n"},
        {"signed", [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "20", -1, "HV_Sw"); }, "20\t-1\r\n"},
        {"unsigned above 2^31",
         [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "8", 4294967295u, "base pointer(long)"); },
         "8\t4294967295\r\n"},
        {"text unchanged", [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "11", CString("表 示\\"), "name"); },
         "11\t表 示\\\r\n"},
        {"empty text", [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "99", CString(), ""); }, "99\t\r\n"},
        {"double, three exponent digits", [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "12", 0.13, "w"); },
         "12\t1.30000000000000e-001\r\n"},
        {"double, positive exponent", [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "12", 2.5, "h"); },
         "12\t2.50000000000000e+000\r\n"},
        {"double, zero", [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "31", 0.0, "x"); },
         "31\t0.00000000000000e+000\r\n"},
        {"double, three-digit exponent already",
         [](const Probe& p, CStdioFile* f) { p.SaveItem(f, "31", -1.5e-300, "x"); },
         "31\t-1.50000000000000e-300\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(written(c.write), c.bytes) << c.name;
}

TEST(ZamberObject, DoublesWithShortDecimalFormsReadBackExactly) {
    for (double value : {0.13, 2.5, 0.35, -20.25, 1e-7, 841.0}) {
        std::string bytes = written([&](const Probe& p, CStdioFile* f) { p.SaveItem(f, "12", value, ""); });
        std::string text = bytes.substr(3, bytes.size() - 5);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(ZamberObject, LoadItemSplitsLinesAndKeepsUnreachedFields) {
    // One array for the whole file, as every reader of the library uses it.
    std::string bytes = "99\t\r\n"           // two fields, the value empty
                        "999\r\n"            // one field: items[1] keeps the value before
                        "12\ta\tb\r\n"        // count 2: the code and the first text; result 3
                        "\r\n"               // an empty line is one empty field
                        "11\t表\\示\r\n"      // a trail byte 0x5C is just a byte
                        "13\tx";             // the last line needs no end
    struct Step {
        int result;
        std::string code;
        std::string value;
    } steps[] = {{2, "99", ""}, {1, "999", ""}, {3, "12", "a"}, {1, "", "a"}, {2, "11", "表\\示"}, {2, "13", "x"},
                 {0, "13", "x"}};
    zt::withFile(bytes, [&](CStdioFile* file) {
        Probe probe;
        CString items[2];
        for (const Step& s : steps) {
            EXPECT_EQ(probe.LoadItem(file, items, 2), s.result) << s.code;
            EXPECT_EQ(items[0], s.code.c_str());
            EXPECT_EQ(items[1], s.value.c_str());
        }
        return 0;
    });
}

TEST(ZamberObject, LoadItemWithOtherCounts) {
    zt::withFile("a\tb\tc\td\r\nx\ty\r\n", [](CStdioFile* file) {
        Probe probe;
        CString items[3];
        EXPECT_EQ(probe.LoadItem(file, items, 3), 4);  // "d" is dropped
        EXPECT_EQ(items[2], "c");
        EXPECT_EQ(probe.LoadItem(file, items, 1), 2);
        EXPECT_EQ(items[0], "x");
        EXPECT_EQ(items[1], "b");
        return 0;
    });
}

TEST(ZamberObject, LoadItemOnOddFiles) {
    Probe probe;
    CString items[2];
    EXPECT_EQ(probe.LoadItem(nullptr, items, 2), 0);
    CStdioFile notOpen;
    EXPECT_EQ(probe.LoadItem(&notOpen, items, 2), 0);
    // Carriage returns alone end no line: the whole file is one line.
    zt::withFile("10\t1\r11\tA\r", [&](CStdioFile* file) {
        EXPECT_EQ(probe.LoadItem(file, items, 2), 3);
        EXPECT_EQ(items[1], "1\r11");
        EXPECT_EQ(probe.LoadItem(file, items, 2), 0);
        return 0;
    });
    // A line of several megabytes.
    std::string longValue(4 * 1024 * 1024, 'v');
    zt::withFile("11\t" + longValue + "\r\n", [&](CStdioFile* file) {
        EXPECT_EQ(probe.LoadItem(file, items, 2), 2);
        EXPECT_EQ(items[1].GetLength(), static_cast<int>(longValue.size()));
        return 0;
    });
}

TEST(ZamberObject, CopyAndAssignmentOfTheBase) {
    CZamberAttColor a;
    a.SetId(4);
    CZamberAttColor b;
    b.SetId(9);
    auto* documentA = reinterpret_cast<CZamberDocument*>(&a);  // any distinct address will do
    auto* documentB = reinterpret_cast<CZamberDocument*>(&b);
    a.CZamberObject::SetDocument(documentA);
    b.CZamberObject::SetDocument(documentB);
    b = a;
    EXPECT_EQ(b.GetId(), 4u);
    EXPECT_EQ(b.GetDocument(), documentB);  // assignment keeps the target's document
    std::unique_ptr<CZamberObject> copy(a.Copy());
    EXPECT_EQ(copy->GetId(), 4u);
    EXPECT_EQ(copy->GetDocument(), nullptr);  // a copy has no document until a table attaches it
    EXPECT_EQ(copy->GetKind(), static_cast<uint32_t>(ZAMBER_ATT_COLOR));
}
