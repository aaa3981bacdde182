#include "CSxfDrawingInfo.h"
#include "DrawingOutputs.h"

#include <testkit/testkit.h>

#include <string>
#include <vector>

namespace {

TEST(DrawingOutputs, FormatCoordinate) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {35.5, "0355000"}, {139.75, "1397500"}, {-5.25, "-0052500"}, {0.0, "0000000"}, {1234.56789, "12345679"},
    };
    for (const Case& c : cases) EXPECT_EQ(draftlink::FormatCoordinate(&c.value), c.text) << c.value;
    EXPECT_EQ(draftlink::FormatCoordinate(nullptr), "");
}

std::vector<std::string> coordinateEntries(const std::vector<double>& latitudes, const std::vector<double>& longitudes) {
    CSxfDrawingInfo info;
    info.m_latitudes = latitudes;
    info.m_longitudes = longitudes;
    std::vector<std::string> summary;
    draftlink::DrawingOutputs out;
    out.summary = &summary;
    EXPECT_EQ(draftlink::FillDrawingOutputs(info, out), 0);
    EXPECT_EQ(summary.size(), 18u);
    return std::vector<std::string>(summary.begin() + 10, summary.end());
}

TEST(DrawingOutputs, CoordinateExtremesOfTheSummary) {
    struct Case {
        const char* name;
        std::vector<double> latitudes, longitudes;
        std::vector<std::string> entries;  // summary entries 10 to 17
    };
    const Case cases[] = {
        {"no coordinates", {}, {}, std::vector<std::string>(8)},
        {"one pair", {35.5}, {139.75}, {"0355000", "0355000", "1397500", "1397500", "1397500", "1397500", "0355000", "0355000"}},
        {"two latitudes, one longitude: copies of 12, 13, 10, 11", {30, 40}, {139.75},
         {"0300000", "0400000", "1397500", "1397500", "1397500", "1397500", "0300000", "0400000"}},
        {"equal smallest latitudes: the first one's partner", {40, 30, 50, 45, 30}, {1, 2, 3, 4, 5},
         {"0300000", "0500000", "0010000", "0050000", "0020000", "0030000", "0400000", "0300000"}},
        {"only longitudes", {}, {-5.25}, {"", "", "-0052500", "-0052500", "-0052500", "-0052500", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(coordinateEntries(c.latitudes, c.longitudes), c.entries) << c.name;
}

TEST(DrawingOutputs, RastersComeLastFoundFirstAndListsAreAppendedTo) {
    CSxfDrawingInfo info;
    info.m_rasterNames = {"A", "B", "C"};
    info.m_rasterExists = {1, 0, 1};
    info.m_rasterKinds = {0, 1, 2};
    info.m_machineDependentTexts = {"①"};
    info.m_machineDependentCharacters = {"①"};
    info.SetSheet("s", 4, 0, 0, 0);

    std::string version = "v:", saf = "f:";
    int32_t count = -1;
    std::vector<std::string> names = {"old"}, summary = {"kept"}, attributes = {"kept"}, texts = {"kept"},
                             characters = {"kept"};
    std::vector<bool> exists = {true, true, true, true};
    std::vector<int> kinds = {9};
    draftlink::DrawingOutputs out{&version, &saf, &count, &names, &exists, &kinds, &summary, &attributes, &texts,
                                  &characters};
    ASSERT_EQ(draftlink::FillDrawingOutputs(info, out), 0);
    EXPECT_EQ(version, "v:2.0");
    EXPECT_EQ(saf, "f:");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(names, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(exists, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(kinds, (std::vector<int>{2, 1, 0}));
    ASSERT_EQ(summary.size(), 19u);
    EXPECT_EQ(std::vector<std::string>(summary.begin() + 5, summary.begin() + 11),
              (std::vector<std::string>{"s", "A4", "4", "0", "210", "297"}));
    EXPECT_EQ(attributes.size(), 14u);
    EXPECT_EQ(texts, (std::vector<std::string>{"kept", "①"}));
    EXPECT_EQ(characters, (std::vector<std::string>{"kept", "①"}));

    // Outputs the caller does not give are left out.
    EXPECT_EQ(draftlink::FillDrawingOutputs(info, draftlink::DrawingOutputs()), 0);
}

}  // namespace
