#include "SurveyMedia.h"

#include <RulePackFixture.h>

#include <samples/SampleMedia.h>

#include <brume/FileInfoGetter.h>
#include <brume/MasterItem.h>
#include <garnox/Properties.h>

#include <win32/fileapi.h>
#include <win32/path.h>

namespace tamrik_test {

const char* const kSubFileMasters = "DOBOKU/SURVEY/KITEN_T";

namespace {

bool readText(const std::string& path, std::string& text, std::string& error) {
    if (rz::readWholeFile(path, text)) return true;
    error = "cannot read " + path;
    return false;
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
    if (rz::createFolderTree(rz::parentPath(path)) && rz::writeFileAtomic(path, text)) return true;
    error = "cannot write " + path;
    return false;
}

// Inserts `added` before the first `anchor` of the file.
bool insertBefore(const std::string& path, const std::string& anchor, const std::string& added, std::string& error) {
    std::string text;
    if (!readText(path, text, error)) return false;
    const size_t at = text.find(anchor);
    if (at == std::string::npos) {
        error = "no " + anchor + " in " + path;
        return false;
    }
    text.insert(at, added);
    return writeText(path, text, error);
}

const char* const kDesignClass = "国土交通省/土木/設計";

// The date of edition `key` in the spec definitions `specs`.
bool editionDate(const std::string& specs, const std::string& key, std::string& date, std::string& error) {
    std::string text;
    if (!readText(specs, text, error)) return false;
    const size_t info = text.find("<spec_info key=\"" + key + "\">");
    const size_t from = info == std::string::npos ? info : text.find("<date>", info);
    const size_t to = from == std::string::npos ? from : text.find("</date>", from);
    if (to == std::string::npos) {
        error = "no date of edition " + key + " in " + specs;
        return false;
    }
    date = text.substr(from + 6, to - from - 6);
    return true;
}

}  // namespace

bool installSubFileSpec(const std::string& masterFolder, const std::string& testSources, std::string& error,
                        const std::string& masters, const std::string& pack, const std::string& key,
                        const SubFile& sub) {
    const std::string installed = sub.installAs.empty() ? masters : sub.installAs;
    const std::string folder = "DOBOKU/SURVEY/" + installed;
    for (const std::string& file : {std::string("STRUCT.XML"), std::string("SCHEMAMST.XML"), std::string("CHECK.XML"),
                                    std::string("VIEW_I.XML"), std::string("VIEW_M.XML"), sub.dtd}) {
        std::string source = rz::join(testSources, "master/" + masters + "/" + file);
        if (!FileInfoGetter::isExist(source)) source = rz::join(testSources, "master/KITEN_T/" + file);
        std::string text;
        if (!readText(source, text, error) || !writeText(rz::join(rz::join(masterFolder, folder), file), text, error)) {
            return false;
        }
    }
    std::string paths;
    for (const char* master : {"101|SCHEMAMST", "102|STRUCT", "103|CHECK", "116|VIEW_I", "117|VIEW_M"}) {
        const std::string entry = master;
        const size_t bar = entry.find('|');
        paths += "<path id=\"" + entry.substr(0, bar) + "\" rule_id=\"1\">\\DOBOKU\\SURVEY\\" + installed + "\\" +
                 entry.substr(bar + 1) + ".XML</path>";
    }
    const std::string specs = rz::join(masterFolder, "SPEC/SPECDEF_DOBOKU_SURVEY.XML");
    if (!insertBefore(specs, "  </specs>",
                      "    <spec><key>" + key + "</key><control_name>" + sub.control +
                          "</control_name>"
                          "<rule_dll rule_id=\"1\">" +
                          pack + ".dll</rule_dll>" + paths + "</spec>\r\n",
                      error) ||
        !insertBefore(rz::join(masterFolder, "CONF/LOADMAP.XML"), "</loadmap>",
                      "<loadmapitem><管理ファイル名>" + sub.control + "</管理ファイル名><DTDファイル名>" + sub.dtd +
                          "</DTDファイル名><DTDバージョン>" + sub.dtdVersion + "</DTDバージョン><フォルダ名>" +
                          sub.folder + "</フォルダ名><XSLファイル名/><SPEC_CLASS>" + kDesignClass +
                          "</SPEC_CLASS><SPEC_KEY>" + key + "</SPEC_KEY><CONTROL_NAME>" + sub.control +
                          "</CONTROL_NAME><RULE_ID>1</RULE_ID><適用要領基準/></loadmapitem>",
                      error)) {
        return false;
    }
    std::string date;
    return editionDate(specs, key, date, error) &&
           rulepack_test::admitInItemChecks(masterFolder, std::string("/") + kDesignClass, sub.control, date, error);
}

bool writeSurveyMedium(const std::string& masterFolder, const std::string& testSources, const std::string& medium,
                       const std::string& survey, const std::string& kiten,
                       const std::vector<std::pair<std::string, std::string>>& files, std::string& error,
                       const std::string& edition, const std::string& dtdName) {
    // the index file of the medium from the table, then the survey files
    std::string table;
    if (!readText(rz::join(testSources, "tables/survey_index_h13_08.tsv"), table, error)) return false;
    roroz_samples::SampleMedia index;
    if (!index.readTable(table) || !index.write(masterFolder, medium)) {
        error = index.error();
        return false;
    }
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";
    std::string dtd;
    if (!readText(rz::join(masterFolder, "DOBOKU/SURVEY/" + edition + "/" + dtdName), dtd, error) ||
        !writeText(rz::join(medium, "SURVEY/SURVEY.XML"),
                   declaration + "<!DOCTYPE surveydata SYSTEM \"" + dtdName + "\">\r\n" + survey, error) ||
        !writeText(rz::join(medium, "SURVEY/" + dtdName), dtd, error)) {
        return false;
    }
    if (!kiten.empty() &&
        // the sub-file's DTD is the same whatever masters its edition takes
        (!readText(rz::join(testSources, "master/KITEN_T/KITEN01.DTD"), dtd, error) ||
         !writeText(rz::join(medium, "SURVEY/KITEN/KITEN.XML"),
                    declaration + "<!DOCTYPE kitendata SYSTEM \"KITEN01.DTD\">\r\n" + kiten, error) ||
         !writeText(rz::join(medium, "SURVEY/KITEN/KITEN01.DTD"), dtd, error))) {
        return false;
    }
    for (const auto& file : files) {
        if (!writeText(rz::join(medium, file.first), file.second, error)) return false;
    }
    return true;
}

Properties* surveyJobSettings(const std::string& medium, const std::string& workPath) {
    auto* settings = new Properties();
    const std::pair<const char*, std::string> values[] = {
        {"ImagePath", medium}, {"SpecClass", "国土交通省/土木/設計"},
        {"SpecKey", "H13_08"}, {"WorkPath", workPath},
        {"MediaCopy", "0"},    {"DataCheck", "1"},
        {"NoConvert", "1"},    {"CheckID:0", "1"},
    };
    for (const auto& value : values) settings->setProperty(value.first, MasterItem(value.second));
    return settings;
}

}  // namespace tamrik_test
