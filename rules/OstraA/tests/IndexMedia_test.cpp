// Media written from the tables of tables/ by the sample-media library, their index file read for
// OstraA's rule and checked by its check driver: the check log holds exactly the findings that the
// table lists.
#include "IndexTables.h"

#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <brume/MasterItem.h>

#include <string>

using namespace ostra_test;

TEST_F(IndexMedia, RiverSystemAndRouteCodesUnderA) { expectTableFindings("index_src_codes.tsv"); }

TEST_F(IndexMedia, HarbourCodesUnderAWhenTheWorkAreaAsksForThem) {
    // nothing in the system sets it: present, of any value, it switches the code test
    workArea->getProperties().setProperty("KOUWAN_CHECK", MasterItem(std::string("0")));
    expectTableFindings("index_kouwan.tsv", nullptr, {5});
}

TEST_F(IndexMedia, FreeTextIsExemptFromTheCharacterTests) { expectTableFindings("index_special_exempt_h13_08.tsv"); }
