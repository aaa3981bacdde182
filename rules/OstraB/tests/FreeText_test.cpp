// The design-index pack of June 2004 leaves free text elements to the engine's standard checker:
// prohibited characters in them are reported whatever special code their schema entry has, by the
// checker itself, by the check driver on a table's index file and by a whole reading of the
// table's medium.
#include "IndexCheckerFixture.h"
#include "IndexTables.h"

#include <ostrab/Rule.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CommonXmlDataChecker.h>

using namespace ostra_test;

namespace B = mlit_doboku_sekkei_inded_h16_06;

TEST_F(IndexCheckers, FreeTextElementsAreTestedForCharacters) {
    CommonXmlDataChecker checker(B::Rule::getInstance(), new CheckErrReporterImpl);
    expectFreeTextCharacters(checker, false);
}

TEST_F(IndexMedia, FreeTextIsTestedForCharacters) { expectTableFindings("index_special_exempt_h16_06.tsv"); }

TEST_F(IndexJob, FreeTextIsTestedForCharacters) { expectTable("index_special_exempt_h16_06.tsv"); }
