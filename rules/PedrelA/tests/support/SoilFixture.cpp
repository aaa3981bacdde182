/*
 * Makes the inputs of the soil-test tests: record XML, tree objects, work-area entries and edited
 * tables. SetUp has to run before the fixture's other members, because they use the work folder,
 * work area and tree builder of the base fixture. The text from folderRecord can be passed to
 * dataFolder, which turns it into an object of the tree. describeView works the other way,
 * flattening a built view into lines that a test can compare.
 */
#include "SoilFixture.h"

#include <moldo/RuleImpl.h>

#include <brume/StringUtil.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewNode.h>

#include <testkit/testkit.h>
#include <win32/path.h>


namespace soil_test {

// The values go into the XML unescaped, so "&" or "<" in a folder name would break the record,
// while `extra` may hold whole elements. An empty boringFile leaves its element out altogether
// rather than writing an empty one.
std::string folderRecord(const std::string& folder, const Place& place, const std::string& boringFile,
                         const std::string& extra) {
    std::string xml = "<試験情報><地点名>BOR-1</地点名><フォルダ名>" + folder + "</フォルダ名>";
    if (!boringFile.empty()) xml += "<ボーリング交換用データファイル名>" + boringFile + "</ボーリング交換用データファイル名>";
    xml += "<位置情報><経度><経度_度>" + place.longitude[0] + "</経度_度><経度_分>" + place.longitude[1] + "</経度_分><経度_秒>" +
           place.longitude[2] + "</経度_秒></経度><緯度><緯度_度>" + place.latitude[0] + "</緯度_度><緯度_分>" +
           place.latitude[1] + "</緯度_分><緯度_秒>" + place.latitude[2] + "</緯度_秒></緯度><測地系>1</測地系><標高>12.30</標高></位置情報>";
    return xml + extra + "</試験情報>";
}

void SoilFixture::SetUp() {
    BoringFixture::SetUp();
    soil = loadBoringRule("GRNDTST.XML");
    ASSERT_NE(soil, nullptr);
    Properties& settings = workArea->getProperties();
    settings.setProperty("MediaNum", MasterItem(std::string("1")));
    // Both path properties name the one folder WORK/DISK1. workDisk() joins the same parts again,
    // so a change here has to be made there too.
    settings.setProperty("ImagePath", MasterItem(rz::join(work, "WORK/DISK1")));
    settings.setProperty("ImagePathDisk1", MasterItem(rz::join(work, "WORK/DISK1")));
}

IRoroz* SoilFixture::dataFolder(const std::string& record, const std::string& name) {
    // Called for its effect, the result being dropped: the root has to exist before the record is
    // made, as makeRecord gets no parent here.
    root();
    return builder->makeRecord(5018, record, ROLE_XMLDATA | ROLE_RELATE | ROLE_FOLDER, 5018, name);
}

IRoroz* SoilFixture::object(unsigned int kind, unsigned int roles, const std::string& name, TreeNode* parent) {
    IRoroz* made = objects->create(ROROZ_TYPE{product, kind, roles}, 0);
    made->setName(name);
    hierarchy->appendChild(made, parent == nullptr ? root() : parent);
    return made;
}

// Depth first, a parent's line before its children's; `node` itself gets no line. With an empty
// path, a child "A" of kind 2 without a reference gives "/A|2|", and its own children start with
// "/A/".
void describeView(ViewNode* node, const std::string& path, std::vector<std::string>& lines) {
    for (ViewNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        const std::string here = path + "/" + child->getName();
        lines.push_back(here + "|" + std::to_string(child->getNodeKind()) + "|" +
                        (child->getReference() == nullptr ? std::string() : child->getReference()->getName()));
        describeView(child, here, lines);
    }
}

// The edit works on the text in memory and the result goes to a new folder, so the table given
// stays unchanged.
std::string editedTable(const std::string& table, const std::function<void(std::string&)>& edit) {
    std::string text = rz::test::readFile(table);
    edit(text);
    const std::string path = rz::join(rz::test::makeTempDir("table"), "soil.tsv");
    rz::test::writeFile(path, text);
    return path;
}

std::string SoilFixture::workDisk() const { return rz::upperPath(rz::join(work, "WORK/DISK1")); }

// "A/B/" gives a folder entry whose path ends in "A/B", upper-cased and without the slash;
// "A/B.XML" gives a file entry of kind 3. The medium sets only mediaNo: the path is below
// WORK/DISK1 for every medium.
WorkAreaManager::WorkAreaObject* SoilFixture::entry(const std::string& relative, unsigned int medium) {
    auto* made = new WorkAreaManager::WorkAreaObject();
    const bool folder = !relative.empty() && relative.back() == '/';
    made->path = rz::upperPath(rz::join(workDisk(), folder ? relative.substr(0, relative.size() - 1) : relative));
    made->kind = folder ? 0 : 3;
    made->mediaNo = medium;
    workArea->appendObject(made);
    return made;
}

}  // namespace soil_test
