// What the survey documents' tests share: the survey rule of edition H20_05 with its survey rule
// key, and the documents' rule, both loaded from the shipped master.
#pragma once

#include "SurveyCheckFixture.h"

namespace tamrikd_test {

class SurveyDocFixture : public tamrik_test::SurveyCheckFixture {
protected:
    void SetUp() override {
        SurveyCheckFixture::SetUp();
        loadEdition("H20_05");
        docRule = loadRule("H20_05", "SURV_DOC.XML", "1");
        ASSERT_NE(docRule, nullptr);
    }

    RuleImpl* docRule = nullptr;
};

}  // namespace tamrikd_test
