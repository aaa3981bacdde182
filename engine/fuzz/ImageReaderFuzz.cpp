// Fuzz target: the engine's reading of a management file on the tests' mini guideline. The input
// is the medium's INDEX_T.XML and its DTD (the input's two parts; the published DTD takes the
// DTD's place in the work area), read into a work area and a delivery tree as a reading does.
// The reading must end and leave the medium as it was written.
#include "BenchRootItem.h"
#include "CaptureAppender.h"
#include "MiniProduct.h"

#include <win32/fileapi.h>
#include <win32/path.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The product and the medium's other files, made once per process; the logs go to a list
// emptied after every input.
struct Reading {
    static Reading& instance() {
        static Reading* reading = new Reading();  // lives as long as the core
        return *reading;
    }

    std::string medium;
    std::string work;
    moldo_mini::MiniProduct product;
    std::vector<moldo_test::CapturedEvent> events;

private:
    Reading() : product(rz::fuzz::folder("reading"), 7996) {
        medium = rz::fuzz::folder("reading/medium");
        work = rz::join(rz::fuzz::folder("reading"), "work");
        moldo_mini::convertTree(rz::join(MINI_GUIDELINE_DIR, "medium"), medium);
        product.logging->setAppender(LoggingManager::SYSTEM_LOG, new moldo_test::CaptureAppender(events, false));
        product.logging->setAppender(LoggingManager::IMAGEREAD_LOG, new moldo_test::CaptureAppender(events, false));
        product.logging->removeCategory(LoggingManager::CHECK_LOG);
        product.logging->setAppender(LoggingManager::CHECK_LOG, new moldo_test::CaptureAppender(events, true));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reading& reading = Reading::instance();
    const std::vector<std::string> parts = rz::fuzz::writeParts(reading.medium, {"INDEX_T.XML", "INDEX_T.DTD"}, data, size);
    {
        const std::string xml = reading.product.workAreaOver(reading.medium, reading.work);
        reading.product.newTree();
        BenchRootItem job;
        job.children().push_back(new moldo_mini::MiniReaderItem(&job, reading.product.newReader(xml)));
        job.buildChildren(job.children());
        job.action();
    }
    if (rz::fuzz::readFile(rz::join(reading.medium, "INDEX_T.XML")) != parts[0] ||
        rz::fuzz::readFile(rz::join(reading.medium, "INDEX_T.DTD")) != parts[1])
        rz::fuzz::fail("the reading changed the medium");
    reading.product.newTree();
    reading.events.clear();
    return 0;
}
