#include <sxf/StepReader.h>

#include <testkit/testkit.h>
#include <win32/text.h>

#include <string>
#include <vector>

namespace {

using sxf::StepForm;
using sxf::StepInstance;
using sxf::StepReader;
using sxf::StepValue;

const char kHeader[] =
    "ISO-10303-21;\r\n"
    "HEADER;\r\n"
    "/* a comment */ FILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
    "FILE_NAME('a.sfc','2024-05-01T10:00:00',('author'),('org'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\n"
    "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\n"
    "ENDSEC;\r\n"
    "DATA;\r\n";

std::string writeDrawing(const std::string& body, const std::string& name = "d.p21") {
    std::string path = rz::test::makeTempDir("step") + "/" + name;
    rz::test::writeFile(path, std::string(kHeader) + body);
    return path;
}

StepReader::Wanted everything() {
    return [](const std::string&, bool) { return StepReader::Want::Read; };
}

// Reads the data section; answers the instances and how it ended.
StepReader::Result readAll(const std::string& path, StepForm form, std::vector<StepInstance>& out,
                           size_t maxDepth = StepReader::kDefaultMaxDepth, size_t* skipped = nullptr) {
    StepReader reader(form, maxDepth);
    EXPECT_TRUE(reader.open(path));
    std::vector<StepInstance> header;
    EXPECT_TRUE(reader.readHeader(header)) << reader.message();
    StepInstance instance;
    for (;;) {
        StepReader::Result r = reader.next(instance, everything());
        if (r != StepReader::Result::Instance) {
            if (skipped) *skipped = reader.skipped();
            return r;
        }
        out.push_back(instance);
    }
}

std::string firstString(const std::string& body, StepForm form) {
    std::vector<StepInstance> got;
    EXPECT_EQ(readAll(writeDrawing(body), form, got), StepReader::Result::End) << body;
    if (got.empty() || got[0].parts.empty() || got[0].parts[0].params.empty()) return "<none>";
    const StepValue& v = got[0].parts[0].params[0];
    return v.isString() ? v.text : "<not a string>";
}

TEST(StepReader, Ap202StringsDecodeQuotesDirectivesAndRawDoubleByteCharacters) {
    struct Case {
        const char* name;
        std::string literal;
        std::string expected;
    };
    const Case cases[] = {
        {"doubled quote", "'it''s'", "it's"},
        {"backslash", "'a\\\\b'", "a\\b"},
        {"X2 group", "'$$\\X2\\753B50CF\\X0\\$$'", "$$画像$$"},
        {"X2 group, lower-case hex", "'\\X2\\753b50cf\\X0\\'", "画像"},
        {"X4 group", "'\\X4\\0000753B\\X0\\'", "画"},
        {"X byte below 0x80", "'\\X\\41'", "A"},
        {"page directive passed over", "'\\PA\\x'", "x"},
        {"raw double-byte with a 0x5C trail", "'表'", "表"},
        {"raw double-byte before a doubled quote", "'表'''", "表'"},
        {"group cut by the end of the string", "'\\X2\\30A2'", "ア"},
        {"group with a bad digit keeps the rest", "'\\X2\\30A2zz\\X0\\'", "アzz\\X0\\"},
        {"unknown directive kept", "'\\Q'", "\\Q"},
        {"empty", "''", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstString("#1=A(" + c.literal + ");\r\nENDSEC;\r\n", StepForm::Ap202), c.expected) << c.name;
}

TEST(StepReader, FeatureCommentStringsHoldRawBytes) {
    struct Case {
        const char* name;
        std::string literal;
        std::string expected;
    };
    const Case cases[] = {
        {"plain value", "'1.500000'", "1.500000"},
        {"text", "\\'plan\\'", "plan"},
        {"text whose last character has a 0x5C trail", "\\'表\\'", "表"},
        {"text with 0x5C trails inside", "\\'表示表\\'", "表示表"},
        {"quote inside a text", "\\'it's\\'", "it's"},
        {"\\' not followed by , or ) stays", "\\'a\\'b\\'", "a\\'b"},
        {"blanks before the comma", "\\'x\\'  ", "x"},
        {"no directives in feature comments", "\\'\\X2\\753B\\X0\\\\'", "\\X2\\753B\\X0\\"},
        {"empty text", "\\'\\'", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstString("/*SXF\r\n#10 = a_feature(" + c.literal + ",'1')\r\nSXF*/\r\nENDSEC;\r\n",
                              StepForm::FeatureComment),
                  c.expected)
            << c.name;
}

TEST(StepReader, ValuesOfEveryKind) {
    std::vector<StepInstance> got;
    ASSERT_EQ(readAll(writeDrawing("#7 = A($, *, 12, -3.5, 1.E2, .T., #44, \"0FF\", (1, (2, 3)), LENGTH_MEASURE(2.));\n"
                                   "ENDSEC;\n"),
                      StepForm::Ap202, got),
              StepReader::Result::End);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 7);
    const std::vector<StepValue>& p = got[0].parts[0].params;
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[0].kind, StepValue::Kind::Missing);
    EXPECT_EQ(p[1].kind, StepValue::Kind::Derived);
    EXPECT_EQ(p[2].kind, StepValue::Kind::Integer);
    EXPECT_EQ(p[2].integer, 12);
    EXPECT_EQ(p[3].kind, StepValue::Kind::Real);
    EXPECT_DOUBLE_EQ(p[3].real, -3.5);
    EXPECT_DOUBLE_EQ(p[4].real, 100.0);
    EXPECT_EQ(p[5].kind, StepValue::Kind::Enumeration);
    EXPECT_EQ(p[5].text, "T");
    EXPECT_EQ(p[6].kind, StepValue::Kind::Reference);
    EXPECT_EQ(p[6].integer, 44);
    EXPECT_EQ(p[7].kind, StepValue::Kind::Binary);
    ASSERT_EQ(p[8].kind, StepValue::Kind::List);
    ASSERT_EQ(p[8].items.size(), 2u);
    EXPECT_EQ(p[8].items[1].items.size(), 2u);
    EXPECT_EQ(p[9].kind, StepValue::Kind::Typed);
    EXPECT_EQ(p[9].text, "LENGTH_MEASURE");
}

TEST(StepReader, ListsOfReferencesAreKeptAsNumbers) {
    std::vector<StepInstance> got;
    ASSERT_EQ(readAll(writeDrawing("#1=A((#2, #30 ,#4), (#5, 'x', #6), ());\nENDSEC;\n"), StepForm::Ap202, got),
              StepReader::Result::End);
    ASSERT_EQ(got.size(), 1u);
    const std::vector<StepValue>& p = got[0].parts[0].params;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].references, (std::vector<int64_t>{2, 30, 4}));
    EXPECT_TRUE(p[0].items.empty());
    ASSERT_EQ(p[1].items.size(), 3u);
    EXPECT_TRUE(p[1].references.empty());
    EXPECT_EQ(p[1].items[0].kind, StepValue::Kind::Reference);
    EXPECT_EQ(p[1].items[0].integer, 5);
    EXPECT_EQ(p[1].items[1].text, "x");
    EXPECT_EQ(p[1].items[2].integer, 6);
    EXPECT_EQ(p[2].size(), 0u);
}

TEST(StepReader, ComplexInstancesAndUnwantedParts) {
    std::string path = writeDrawing(
        "#5=(ANNOTATION_OCCURRENCE() REPRESENTATION_ITEM(' ') /* note */ STYLED_ITEM((#7),#9));\n"
        "#6=LINE(' ; /* ',#1,#2);\n"
        "#7=STYLED_ITEM((#8),#9);\n"
        "ENDSEC;\n");
    StepReader reader(StepForm::Ap202);
    ASSERT_TRUE(reader.open(path));
    std::vector<StepInstance> header;
    ASSERT_TRUE(reader.readHeader(header));
    ASSERT_EQ(header.size(), 3u);
    EXPECT_EQ(header[1].parts[0].name, "FILE_NAME");
    StepInstance instance;
    std::vector<bool> complex;
    auto wanted = [&complex](const std::string& name, bool inComplex) {
        complex.push_back(inComplex);
        if (name == "LINE") return StepReader::Want::Drop;
        return name == "STYLED_ITEM" ? StepReader::Want::Read : StepReader::Want::Skip;
    };
    ASSERT_EQ(reader.next(instance, wanted), StepReader::Result::Instance);
    EXPECT_TRUE(instance.complex);
    ASSERT_EQ(instance.parts.size(), 3u);
    EXPECT_FALSE(instance.parts[1].parsed);
    ASSERT_NE(instance.part("STYLED_ITEM"), nullptr);
    EXPECT_EQ(instance.part("STYLED_ITEM")->params.size(), 2u);
    // LINE drops its instance: passed over (a ';' in its string included), not handed out.
    ASSERT_EQ(reader.next(instance, wanted), StepReader::Result::Instance);
    EXPECT_EQ(instance.id, 7);
    EXPECT_FALSE(instance.complex);
    EXPECT_EQ(instance.parts.size(), 1u);
    EXPECT_EQ(reader.next(instance, wanted), StepReader::Result::End);
    EXPECT_EQ(complex, (std::vector<bool>{true, true, true, false, false}));
}

// Damaged instances before "#2=B('ok')" (in a feature comment "b_feature"), each passed over so
// that the next instance is read.
struct Damaged {
    const char* name;
    StepForm form;
    std::string body;
    size_t skipped;  // instances (and stray texts) passed over
};

std::vector<Damaged> damagedInstances() {
    const std::string deep = std::string(80, '(') + "1" + std::string(80, ')');
    return {
        {"stray token", StepForm::Ap202, "#1=A(1 2);\n#2=B('ok');\nENDSEC;\n", 1},
        {"missing parenthesis before ;", StepForm::Ap202, "#1=A(1,;\n#2=B('ok');\nENDSEC;\n", 1},
        {"no instance number", StepForm::Ap202, "#=A(1);\n#2=B('ok');\nENDSEC;\n", 1},
        {"garbage between instances", StepForm::Ap202, "GARBAGE 1 2;\n#2=B('ok');\nENDSEC;\n", 1},
        {"a ';' and a quote in a comment after the fault", StepForm::Ap202,
         "#1=A(1 2 /* ; ' */);\n#2=B('ok');\nENDSEC;\n", 1},
        {"a comment with ')' and a quote in a complex instance", StepForm::Ap202,
         "#1=(A(1 /* ) ' */ 2) C());\n#2=B('ok');\nENDSEC;\n", 1},
        {"lists nested too deep", StepForm::Ap202, "#1=A(" + deep + ");\n#2=B('ok');\nENDSEC;\n", 1},
        {"feature without its closing marker", StepForm::FeatureComment,
         "/*SXF\n#1 = a_feature('1',\n*/\n/*SXF\n#2 = b_feature('ok')\nSXF*/\nENDSEC;\n", 1},
        {"feature that is no instance", StepForm::FeatureComment,
         "/*SXF\nnothing here\nSXF*/\n/*SXF3\n#2 = b_feature('ok')\nSXF3*/\nENDSEC;\n", 1},
        {"a string that runs past the end of its comment", StepForm::FeatureComment,
         "/*SXF\n#1 = a_feature('1','x*/y')\nSXF*/\n/*SXF\n#2 = b_feature('ok')\nSXF*/\nENDSEC;\n", 2},
        {"a text that runs past the end of its comment", StepForm::FeatureComment,
         "/*SXF\n#1 = a_feature(\\'x*/y\\')\nSXF*/\n/*SXF\n#2 = b_feature('ok')\nSXF*/\nENDSEC;\n", 2},
        {"lists nested too deep in a feature comment", StepForm::FeatureComment,
         "/*SXF\n#1 = a_feature(" + deep + ")\nSXF*/\n/*SXF\n#2 = b_feature('ok')\nSXF*/\nENDSEC;\n", 1},
    };
}

TEST(StepReader, InstancesThatDoNotParseArePassedOver) {
    for (const Damaged& c : damagedInstances()) {
        std::vector<StepInstance> got;
        size_t skipped = 0;
        EXPECT_EQ(readAll(writeDrawing(c.body), c.form, got, StepReader::kDefaultMaxDepth, &skipped),
                  StepReader::Result::End)
            << c.name;
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].id, 2) << c.name;
        EXPECT_EQ(skipped, c.skipped) << c.name;
    }
}

// An instance that is dropped, or whose parameters are skipped, is passed over by the rule that
// passes over one that does not parse: the instances read after it are the same.
TEST(StepReader, InstancesNotReadArePassedOverLikeThoseThatDoNotParse) {
    for (const Damaged& c : damagedInstances()) {
        for (StepReader::Want other : {StepReader::Want::Skip, StepReader::Want::Drop}) {
            StepReader reader(c.form);
            ASSERT_TRUE(reader.open(writeDrawing(c.body)));
            std::vector<StepInstance> header;
            ASSERT_TRUE(reader.readHeader(header)) << c.name;
            const StepReader::Wanted wanted = [other](const std::string& name, bool) {
                return name == "B" || name == "B_FEATURE" ? StepReader::Want::Read : other;
            };
            StepInstance instance;
            std::vector<int64_t> ids;
            StepReader::Result result;
            while ((result = reader.next(instance, wanted)) == StepReader::Result::Instance) ids.push_back(instance.id);
            EXPECT_EQ(result, StepReader::Result::End) << c.name << (other == StepReader::Want::Skip ? " skipped" : " dropped");
            EXPECT_EQ(ids, std::vector<int64_t>{2}) << c.name << (other == StepReader::Want::Skip ? " skipped" : " dropped");
        }
    }
}

TEST(StepReader, FeatureCommentFormReadsOnlyFeatureComments) {
    std::vector<StepInstance> got;
    ASSERT_EQ(readAll(writeDrawing("/* plain comment #1 = x_feature('1') */\n"
                                   "#2=OUTSIDE('x');\n"
                                   "/*SXF\n#3 = layer_feature(\\'L\\','1')\nSXF*/\n"
                                   "/*SXF3.1\n#4 = y_feature('2');\nSXF3.1*/\n"
                                   "ENDSEC;\nEND-ISO-10303-21;\n"),
                      StepForm::FeatureComment, got),
              StepReader::Result::End);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].parts[0].name, "LAYER_FEATURE");
    EXPECT_EQ(got[1].id, 4);
}

TEST(StepReader, BrokenFilesStopWithWhatWasRead) {
    struct Case {
        const char* name;
        StepForm form;
        std::string body;
    };
    const Case cases[] = {
        {"string open at the end", StepForm::Ap202, "#1=A('x');\n#2=A('never closed);\n"},
        {"comment open at the end", StepForm::Ap202, "#1=A('x');\n/* never closed"},
        {"feature text open at the end", StepForm::FeatureComment,
         "/*SXF\n#1 = a_feature('x')\nSXF*/\n/*SXF\n#2 = a_feature(\\'never closed"},
        {"feature comment open at the end", StepForm::FeatureComment,
         "/*SXF\n#1 = a_feature('x')\nSXF*/\n/*SXF\n#2 = a_feature('x' ,"},
        {"no end of the data section", StepForm::Ap202, "#1=A('x');\n"},
        {"truncated inside an instance", StepForm::Ap202, "#1=A('x');\n#2=A(1,2"},
        {"ENDSEC without its ;", StepForm::Ap202, "#1=A('x');\nENDSEC\nEND-ISO-10303-21;\n"},
        {"ENDSEC without its ; after feature comments", StepForm::FeatureComment,
         "/*SXF\n#1 = a_feature('x')\nSXF*/\nENDSEC END-ISO-10303-21;\n"},
        {"ENDSEC at the end of the file", StepForm::Ap202, "#1=A('x');\nENDSEC"},
    };
    for (const Case& c : cases) {
        std::vector<StepInstance> got;
        EXPECT_EQ(readAll(writeDrawing(c.body), c.form, got), StepReader::Result::Broken) << c.name;
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].id, 1) << c.name;
    }
}

TEST(StepReader, HeaderIsRefusedWithoutTheExchangeStructure) {
    std::string folder = rz::test::makeTempDir("hdr");
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"other first line", "ISO-10303-22;\nHEADER;\nENDSEC;\nDATA;\n"},
        {"no header section", "ISO-10303-21;\nDATA;\n"},
        {"header without its end", "ISO-10303-21;\nHEADER;\nFILE_NAME('a');\n"},
        {"no data section", "ISO-10303-21;\nHEADER;\nENDSEC;\nEND-ISO-10303-21;\n"},
    };
    for (const Case& c : cases) {
        std::string path = folder + "/h.p21";
        rz::test::writeFile(path, c.text);
        StepReader reader(StepForm::Ap202);
        ASSERT_TRUE(reader.open(path));
        std::vector<StepInstance> header;
        EXPECT_FALSE(reader.readHeader(header)) << c.name;
        EXPECT_FALSE(reader.message().empty()) << c.name;
    }
    StepReader missing(StepForm::Ap202);
    EXPECT_FALSE(missing.open(folder + "/missing.p21"));
}

}  // namespace
