// The design-index pack of May 2008 exempts free text elements (schema specials 1017 to 1067) from
// the character tests, as OstraA does: in its checker, in the check driver on a table's index file
// and in a whole reading of the table's medium.
#include "IndexCheckerFixture.h"
#include "IndexTables.h"

#include <ostrad/CommonIndexXmlDataChecker.h>
#include <ostrad/Rule.h>

#include <moldo/CheckErrReporterImpl.h>

using namespace ostra_test;

namespace D = mlit_doboku_sekkei_inded_H20_05;

TEST_F(IndexCheckers, FreeTextElementsAreExemptFromTheCharacterTests) {
    D::CommonIndexXmlDataChecker checker(D::Rule::getInstance(), new CheckErrReporterImpl);
    expectFreeTextCharacters(checker, true);
}

TEST_F(IndexMedia, FreeTextIsExemptFromTheCharacterTests) { expectTableFindings("index_special_exempt_h20_05.tsv"); }

TEST_F(IndexJob, FreeTextIsExemptFromTheCharacterTests) { expectTable("index_special_exempt_h20_05.tsv"); }
