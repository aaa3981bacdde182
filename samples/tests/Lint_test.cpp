// The shipped grammars judged by a parser that is not ours (xmllint): every DTD of the master
// parses as shipped, every management file of every sample medium the build writes is valid
// against the DTD beside it, and small files of the shapes real deliveries have are valid against
// the shipped DTDs.
#include <quenta/XMLERROR_TYPE.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/testkit.h>

#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kMasterRoot = fs::weakly_canonical(fs::path(ROROZ_TEST_SOURCE_DIR) / ".." / ".." / "Master");
const fs::path kSamples = fs::path(ROROZ_SAMPLES_DIR);
const fs::path kFixtures = fs::path(ROROZ_TEST_SOURCE_DIR) / "fixtures";

// Management files that a sample breaks on purpose, to show the finding its table lists: they
// must stay invalid, or the sample no longer shows what it is for.
const std::set<std::string> kBrokenOnPurpose = {
    "design_h20_05_report_broken/REPORT/REPORT.XML",   // not well formed
    "design_h20_05_report_version/REPORT/REPORT.XML",  // a DTD_version of another edition
    "design_h20_05_photo_omitted/PHOTO/PHOTO.XML",     // required elements left out
    "boring_h15_07/BORING/DATA/BED0002.XML",           // not after its DTD: no core record
    // a data sheet that is not well formed, read as unreadable
    "soil_h15_07_sheets/BORING/TEST/BRG0001/T0003.XML",
    "soil_h16_06/BORING/TEST/BRG0001/T0003.XML",
    "soil_h20_08/BORING/TEST/BRG0001/T0003.XML",
    "soil_h28_10/BORING/TEST/BRG0001/T0003.XML",
};

bool hasExtension(const fs::path& path, const char* extension) {
    std::string found = path.extension().string();
    std::transform(found.begin(), found.end(), found.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return found == extension;
}

std::vector<fs::path> filesBelow(const fs::path& root, const char* extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && hasExtension(entry.path(), extension)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// xmllint's complaints about a DTD read on its own, against an empty document: only what it says
// of the DTD, not that the empty document does not follow it.
std::string dtdComplaints(const fs::path& dtd) {
    const std::string folder = rz::test::makeTempDir("lint");
    const std::string empty = folder + "/EMPTY.XML";
    rz::test::writeFile(empty, "<?xml version=\"1.0\"?>\n<empty/>\n");
    std::string out, err;
    rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--dtdvalid", dtd.string(), empty}, out, err);
    // what it says of the DTD starts with the DTD's path; its failure to read one is said so
    std::string complaints;
    for (size_t start = 0; start < err.size();) {
        const size_t end = std::min(err.find('\n', start), err.size());
        const std::string line = err.substr(start, end - start);
        const std::string where = dtd.filename().string() + ":";
        if (line.find(where) != std::string::npos || line.find("Could not parse DTD") != std::string::npos) {
            complaints += line + "\n";
        }
        start = end + 1;
    }
    return complaints;
}

// xmllint --valid of one file against the DTD its document type names, found beside it; empty
// when it is valid, else what xmllint says.
std::string validity(const fs::path& file) {
    std::string out, err;
    const int status = rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--valid", file.string()}, out, err);
    return status == 0 && err.empty() ? std::string() : "status " + std::to_string(status) + ": " + err;
}

// Our own validating load of the same file; empty when it passes, else the parser's messages.
std::string ourValidity(const fs::path& file) {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    if (document->load(rz::programPath(file.string()), &errors, true)) return std::string();
    std::string out = "not valid:";
    for (const XMLERROR_TYPE& error : errors) out += " [" + rz::toUtf8(error.message) + "]";
    return out;
}

bool namesDocumentType(const fs::path& file) {
    return rz::test::readFile(file.string()).find("<!DOCTYPE") != std::string::npos;
}

}  // namespace

TEST(Lint, EveryDtdOfTheMasterParsesAsShipped) {
    const std::vector<fs::path> dtds = filesBelow(kMasterRoot, ".DTD");
    ASSERT_GT(dtds.size(), 20u);
    for (const fs::path& dtd : dtds) {
        // a DTD in Shift_JIS says so; one in UTF-16 starts with its byte-order mark
        const std::string bytes = rz::test::readFile(dtd.string());
        const std::string declaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";
        const bool declared = bytes.compare(0, declaration.size(), declaration) == 0;
        const bool marked = bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0;
        const std::string complaints = dtdComplaints(dtd);
        EXPECT_EQ(complaints, "") << dtd.string();
        EXPECT_TRUE(declared || marked) << dtd.string();
    }
}

// A DTD that a standard parser cannot read is told apart from one it can: the oracle itself works.
TEST(Lint, ADtdInShiftJisWithoutItsDeclarationIsRefused) {
    const std::string folder = rz::test::makeTempDir("lint");
    rz::test::writeFile(folder + "/PLAIN.DTD", "<!ELEMENT \x8A\xEE\x91\x62 (#PCDATA)>\r\n");
    EXPECT_NE(dtdComplaints(folder + "/PLAIN.DTD"), "");
    rz::test::writeFile(folder + "/TOLD.DTD", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!ELEMENT \x8A\xEE\x91\x62 (#PCDATA)>\r\n");
    EXPECT_EQ(dtdComplaints(folder + "/TOLD.DTD"), "");
}

TEST(Lint, EverySampleMediumsManagementFilesAreValid) {
    size_t checked = 0;
    for (const auto& entry : fs::directory_iterator(kSamples)) {
        if (!entry.is_directory()) continue;
        const std::string sample = entry.path().filename().string();
        std::string faults;
        for (const fs::path& file : filesBelow(entry.path(), ".XML")) {
            if (!namesDocumentType(file)) continue;
            ++checked;
            const std::string said = validity(file);
            if (kBrokenOnPurpose.count(fs::relative(file, kSamples).generic_string()) != 0) {
                EXPECT_NE(said, "") << file.string() << " is broken on purpose";
            } else if (!said.empty()) {
                faults += file.string() + ": " + said.substr(0, 2000) + "\n";
            }
        }
        EXPECT_EQ(faults, "") << sample;
    }
    EXPECT_GT(checked, 40u);
}
namespace {

// xmllint --dtdvalid of a file against a DTD named on the command line (the file's own document
// type is not looked at); empty when it is valid, else what xmllint says.
std::string validityAgainst(const fs::path& file, const fs::path& dtd) {
    std::string out, err;
    const int status = rz::test::runProcess({"/usr/bin/xmllint", "--noout", "--dtdvalid", dtd.string(), file.string()}, out, err);
    return status == 0 && err.empty() ? std::string() : "status " + std::to_string(status) + ": " + err;
}

// Each file below `shapes`, beside the shipped DTD its document type names (taken from the master
// folder its folder's name gives, '+' for '/'): valid for xmllint, with the DTD beside it and named
// on the command line, and for our own load alike. The number of files checked.
size_t checkShapes(const fs::path& shapes) {
    size_t checked = 0;
    for (const auto& edition : fs::directory_iterator(shapes)) {
        if (!edition.is_directory()) continue;
        std::string masterFolder = edition.path().filename().string();
        std::replace(masterFolder.begin(), masterFolder.end(), '+', '/');
        const std::string copy = rz::test::makeTempDir("shapes");
        for (const fs::path& file : filesBelow(edition.path(), ".XML")) {
            const fs::path placed = fs::path(copy) / file.filename();
            fs::copy_file(file, placed);
            const std::string text = rz::test::readFile(file.string());
            const size_t system = text.find("SYSTEM \"");
            EXPECT_NE(system, std::string::npos) << file.string();
            if (system == std::string::npos) continue;
            const std::string dtd = text.substr(system + 8, text.find('"', system + 8) - system - 8);
            const fs::path shipped = kMasterRoot / "4001" / masterFolder / dtd;
            fs::copy_file(shipped, fs::path(copy) / dtd, fs::copy_options::overwrite_existing);
            EXPECT_EQ(validity(placed), "") << file.string();
            EXPECT_EQ(validityAgainst(placed, shipped), "") << file.string();
            EXPECT_EQ(ourValidity(placed), "") << file.string();
            ++checked;
        }
    }
    return checked;
}

}  // namespace

// Files written after the shapes of real deliveries.
TEST(Lint, FilesOfThePublishedShapesAreValidAgainstTheShippedDtds) {
    EXPECT_GT(checkShapes(kFixtures / "published"), 3u);
}

// Files of our own values in the shapes of the guidelines' own filled-in examples (the same
// elements, order and repeats): the 2019 index with its rivers and two facilities, the report with
// its design items and notes, the 2017 drawing with its sub-folder and notes, the photographs with
// an empty reference drawing, and the December 2008 geology files (the boring comment last, the core
// photographs, the other files with their comments).
TEST(Lint, FilesOfTheGuidelinesExampleShapesAreValidAgainstTheShippedDtds) {
    EXPECT_EQ(checkShapes(kFixtures / "examples"), 7u);
}

// The DTDs whose schema master marks them as the published ones (header element PUBLISHED), which
// the reading's log calls published, are exactly those the sources' table of DTDs says equal the
// published DTD.
TEST(Lint, OnlyTheDtdsTheSourcesCallPublishedAreMarkedSo) {
    std::set<std::string> marked;
    for (const fs::path& schema : filesBelow(kMasterRoot, ".XML")) {
        if (schema.filename() != "SCHEMAMST.XML") continue;
        const std::string text = rz::test::readFile(schema.string());
        for (size_t at = text.find("<PUBLISHED>"); at != std::string::npos; at = text.find("<PUBLISHED>", at + 1)) {
            const size_t start = at + 11;
            const std::string name = text.substr(start, text.find('<', start) - start);
            marked.insert(fs::relative(schema.parent_path(), kMasterRoot).generic_string() + "/" + name);
            EXPECT_TRUE(fs::is_regular_file(schema.parent_path() / name)) << schema.string() << " " << name;
        }
    }
    // the rows of "DTDs of the master, file by file" whose source is "the published DTD(s), reached"
    std::set<std::string> published;
    const std::string sources = rz::test::readFile((kMasterRoot / "4001" / "SOURCES.md").string());
    const size_t table = sources.find("## DTDs of the master, file by file");
    ASSERT_NE(table, std::string::npos);
    const size_t end = sources.find("\n## ", table + 1);
    for (size_t line = sources.find("\n| `", table); line != std::string::npos && line < end;
         line = sources.find("\n| `", line + 1)) {
        const std::string row = sources.substr(line + 1, sources.find('\n', line + 1) - line - 1);
        const size_t split = row.find(" | ", 2);
        if (split == std::string::npos || row.find("the published DTD", split) != split + 3) continue;
        // the first path names its folder; the others are relative to the edition folder above it
        std::string base;
        for (size_t tick = row.find('`'); tick != std::string::npos && tick < split; tick = row.find('`', tick + 1)) {
            const size_t close = row.find('`', tick + 1);
            std::string path = row.substr(tick + 1, close - tick - 1);
            if (base.empty()) {
                base = path.substr(0, path.find('/', path.find('/') + 1) + 1);  // DOBOKU/<kind>/
            } else {
                path = base + path;
            }
            published.insert("4001/" + path);
            tick = close;
        }
    }
    EXPECT_EQ(marked, published);
    EXPECT_GE(marked.size(), 7u);
}
