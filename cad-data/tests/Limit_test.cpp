#include "LimitGuard.h"
#include "ZamberTestKit.h"

#include <zamber/CZamberElementPaper.h>
#include <zamber/ZamberLimit.h>

#include <limits>

TEST(ZamberLimit, DefaultsAndSetters) {
    struct Case {
        const char* name;
        void (*set)(double);
        double (*get)();
        double fallback;
    } cases[] = {
        {"LineWidth", SetLimitLineWidth, GetLimitLineWidth, 1e-07},
        {"StringSize", SetLimitStringSize, GetLimitStringSize, 1e-07},
        {"FrameMargin", SetLimitFrameMargin, GetLimitFrameMargin, 0.01},
        {"ShortVector", SetLimitShortVector, GetLimitShortVector, 0.01},
        {"Coordinates", SetLimitCoordinates, GetLimitCoordinates, 1e-05},
        {"LW", SetLimitLW, GetLimitLW, 0.1},
        {"LT", SetLimitLT, GetLimitLT, 0.1},
        {"RGB", SetLimitRGB, GetLimitRGB, 5.0},
        {"TH", SetLimitTH, GetLimitTH, 0.01},
        {"FLW", SetLimitFLW, GetLimitFLW, 0.1},
        {"PS1", SetLimitPS1, GetLimitPS1, 2.0},
        {"PS2", SetLimitPS2, GetLimitPS2, 3.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), c.fallback) << c.name << " before any set";
        {
            zt::LimitGuard guard(c.set, 0.0);
            EXPECT_EQ(c.get(), 0.0) << c.name << ": 0 is accepted";
            c.set(1e9);
            EXPECT_EQ(c.get(), 1e9) << c.name << ": no upper bound";
            c.set(-1.0);
            EXPECT_EQ(c.get(), c.fallback) << c.name << ": negative gives the default";
            c.set(0.5);
            c.set(std::numeric_limits<double>::quiet_NaN());
            EXPECT_EQ(c.get(), c.fallback) << c.name << ": not a number gives the default";
        }
        EXPECT_EQ(c.get(), c.fallback) << c.name << " after the guard";
    }
}

TEST(ZamberLimit, PaperToleranceDropsNothingFromWholeMillimetres) {
    zt::LimitGuard ps1(SetLimitPS1, 2.9);
    CZamberElementPaper standard;
    standard.SetSize(295, 100);
    CZamberElementPaper paper;
    paper.SetSize(297, 100);
    EXPECT_TRUE(paper == standard);
    paper.SetSize(298, 100);
    EXPECT_FALSE(paper == standard);
}
