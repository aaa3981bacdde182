// The inspected tree that a reading in registration mode leaves in "HOKAN", over a work area of N
// real files in folders of 100 (each file with its thumbnail and first-page image, every fourth
// with a first-page metafile, each with management data of four shown items):
//   ours:  InspectedTreeXmlCreator::collect (the thumbnails and metafiles of "WORK" mirrored) and
//          createXml ("inspected_tree.xml", whose file items find their paths in the work area,
//          and one attribute file per folder);
//   floor: the same copies made with std::filesystem from a prepared list, and the same elements
//          written through the XML wrapper from a prepared list of their texts.
// The floor writes beside ours and both outputs are compared byte for byte.
// Goals: ours <= 3 x floor; ours(20,000) <= 4.5 x ours(5,000).
//
//     TarrowInspectedTreeBench [N...]      (5000 and 20000 by default)
#include "../../engine/tests/support/DeliveryTree.h"

#include <tarrow/InspectedTreeXmlCreator.h>

#include <brume/CoreMain.h>
#include <brume/MasterItem.h>
#include <garnox/FileFacts.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaMaster.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>

#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const unsigned int kProduct = 4003;
// World and prepare() both divide the files by this number and must agree: prepare() finds a
// file's folder from its index alone, so file 250 belongs to the third folder, F0003.
const int kFilesPerFolder = 100;
const int kRuns = 3;
const unsigned int kFolderKind = 1203;
const unsigned int kFileKind = 1205;
const unsigned int kControlKind = 1210;

// Five items: World gives values to four of them, while 内部, the only one whose 属性 is 1, gets no
// value and has no place in the floor's list. 総削孔長 is the item that the floor writes under another
// name, 掘進長.
const char* const kSchema =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SCHEMAMST>\r\n<NAME>T.DTD</NAME><VERSION>01</VERSION>\r\n"
    "<example><項目><項目名/><親項目名/><データ型/><基準項目/><属性/><セクション/></項目></example>\r\n"
    "<項目><項目名>撮影箇所</項目名><親項目名/><データ型>1</データ型><基準項目>1</基準項目><属性>0</属性><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>写真タイトル</項目名><親項目名/><データ型>1</データ型><基準項目>1</基準項目><属性>0</属性><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>内部</項目名><親項目名/><データ型>1</データ型><基準項目>0</基準項目><属性>1</属性><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>撮影年月日</項目名><親項目名/><データ型>2</データ型><基準項目>1</基準項目><属性>0</属性><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>総削孔長</項目名><親項目名/><データ型>2</データ型><基準項目>1</基準項目><属性>0</属性><セクション>2</セクション></項目>\r\n"
    "</SCHEMAMST>\r\n";

double msSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Closing counts as part of the write: the result is true only when create, write and close all
// succeed, and the first failure ends the chain.
bool writeFile(const std::string& path, const std::string& text) {
    rz::FileWriter out;
    return out.create(path) && out.write(text.data(), text.size()) && out.close();
}

// Opened as binary so that line ends take part in the comparison. A file that cannot be opened
// reads as empty text and so differs from any document with content.
std::string readFile(const std::string& path) {
    std::ifstream in(rz::osPath(path), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Takes its own copy, so the caller's values stay in the order of the rounds for printing. Needs
// at least one value; 9, 5, 7 sorts to 5, 7, 9 and index 3 / 2 = 1 gives 7. For an even count it
// is the upper of the two middle values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One element of the floor's prepared list: a name, its text (none when empty unless `always`),
// its children.
struct Element {
    std::string name;
    std::string text;
    // With this set, build() adds a text node even for empty text; without it an empty text leaves
    // the element with no text node. The two forms may be saved differently, which matters in a
    // comparison by bytes.
    bool always = false;
    std::vector<Element> children;

    // The returned reference points into this element's `children`, so the next add() on the same
    // parent can move the child and leave the reference dangling. Finish a child with all below it
    // before adding its sibling, as prepare() does.
    Element& add(std::string childName, std::string childText = std::string(), bool childAlways = false) {
        children.push_back(Element{std::move(childName), std::move(childText), childAlways, {}});
        return children.back();
    }
};

struct PreparedFile {
    std::string path;
    std::string styleSheet;
    Element root;
};

// The product's managers and a work area of `n` files: the files on disk, their objects in the
// hierarchy, their entries in the work area's list and the inspection view over them.
struct World {
    // Managers come first, then the work folder and schema, then the files, because each file's
    // object is made with the object manager, the hierarchy and the loaded schema. The logging
    // manager is added first and therefore deleted last.
    explicit World(int n) {
        core->setActiveProductID(kProduct);
        CoreMain::setHokan(kProduct, 1, "", "");
        add(MANAGER_LOGGING, new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING}));
        objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        hierarchy = new HierarchyManager(MANAGER_TYPE{kProduct, MANAGER_HIERARCHY});
        add(MANAGER_HIERARCHY, hierarchy);
        views = new ViewHierarchyManager(MANAGER_TYPE{kProduct, MANAGER_VIEW_HIERARCHY});
        views->initialize();
        add(MANAGER_VIEW_HIERARCHY, views);
        workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
        add(MANAGER_WORKAREA, workArea);

        work = rz::makePrivateFolder("inspectedtree-bench-");
        auto* properties = new Properties();
        properties->setProperty("WorkPath", MasterItem(work));
        workArea->setProperties(properties);
        schema = new SchemaMaster(MASTER_TYPE{kProduct, MASTER_SCHEMA});
        // The schema is loaded from a file, so its text has to be on disk before load(), and
        // load() has to run before the first file object is given values by it.
        writeFile(rz::join(work, "SCHEMA.XML"), kSchema);
        schema->load(rz::join(work, "SCHEMA.XML"), true);

        moldo_test::DeliveryTree tree(kProduct, *objects, *hierarchy);
        TreeNode* root = tree.add(nullptr, 1, ROLE_ROOTFOLDER, "DISK01");
        ViewHierarchy* view = views->getView(ViewHierarchy::INSPECTION_VIEW);
        const std::string disk = rz::join(rz::join(work, "WORK"), "DISK01");
        // Rounds up, so a last folder can be partly filled: 250 files give (250 + 99) / 100 = 3
        // folders, the third with 50 files.
        const int folders = (n + kFilesPerFolder - 1) / kFilesPerFolder;
        // Runs on across the folders, so names, texts and sizes follow the file's place in the
        // whole work area and not its place in the folder.
        int made = 0;
        for (int f = 0; f < folders; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "F%04d", f + 1);
            const std::string folder = rz::join(disk, name);
            rz::createFolderTree(folder);
            TreeNode* folderNode = tree.add(root, kFolderKind, ROLE_FOLDER, name);
            entry(folder, folderNode->getReference()->getID(), 0);
            TreeNode* controlNode = tree.add(folderNode, kControlKind, ROLE_REALFILE, std::string(name) + ".XML");
            const std::string control = rz::join(folder, std::string(name) + ".XML");
            writeFile(control, "<?xml version=\"1.0\"?><PHOTO/>");
            realFile(controlNode->getReference()).setPath(control);
            entry(control, controlNode->getReference()->getID(), 1);

            // The number f + 1 is also what prepare() puts in the attribute file's name: the first
            // folder, F0001, goes with F0001_0001.xml. The two have to change together.
            ViewNode* folderView =
                view->appendChild(view, view->createViewNode(f + 1, ViewNode::KIND_FOLDER, std::string("写真") + name, nullptr));
            // The control file's node hangs below the folder's node and later takes the files as
            // its own children. The floor nests its elements the same way: folder item, xml item,
            // file items.
            ViewNode* controlView = view->appendChild(
                folderView, view->createViewNode(0, ViewNode::KIND_XML, std::string("写真管理") + name, controlNode->getReference()));
            // Either limit ends the folder: 100 files, or all `n` files made. `made` advances with
            // `i` and is not reset between folders.
            for (int i = 0; i < kFilesPerFolder && made < n; ++i, ++made) {
                char file[32];
                std::snprintf(file, sizeof file, "P%07d.JPG", made + 1);
                // The remainders repeat the values at different intervals. For made = 20 the texts
                // are 第3工区 (20 % 17 = 3), 着手前20 and a 総削孔長 of 20 (20 % 40).
                const std::map<std::string, std::string> values{{"撮影箇所", "第" + std::to_string(made % 17) + "工区"},
                                                                {"写真タイトル", "着手前" + std::to_string(made)},
                                                                {"撮影年月日", "2024-04-01"},
                                                                {"総削孔長", std::to_string(made % 40)}};
                TreeNode* fileNode =
                    tree.add(folderNode, kFileKind, ROLE_REALFILE | ROLE_INSPECTIONINFO | ROLE_XMLDATA, file, &values, schema, 2);
                IRoroz* object = fileNode->getReference();
                const std::string path = rz::join(folder, file);
                // Converted files are named by the object's ID and not by the file's name: an
                // object with ID 17 has 17.~THU beside its picture. prepare() builds its source
                // paths by the same rule.
                const std::string converted = rz::join(folder, std::to_string(object->getID()));
                // Sizes run from 1500 to 4499 bytes, so the size texts in the attribute files are
                // not all alike.
                writeFile(path, std::string(static_cast<size_t>(1500 + made % 3000), 'x'));
                writeFile(converted + ".~THU", std::string(600, 't'));
                // The page image lies in the folder but is not set on the object, and prepare()
                // lists no copy of it. It makes the folder as full as a real one without adding to
                // the expected output.
                writeFile(converted + ".~IMG(P1)", std::string(900, 'i'));
                RorozRealFile& real = realFile(object);
                real.setPath(path);
                real.setThumbnailPath(converted + ".~THU");
                // Files 0, 4, 8 and so on get a metafile, which is 1250 of 5000. The others keep
                // an empty meta path, and prepare() reads that as "no metafile".
                if (made % 4 == 0) {
                    writeFile(converted + ".~PRA(P1)", std::string(700, 'm'));
                    // The stored path leaves out the page suffix that the file on disk has:
                    // ".~PRA" here, ".~PRA(P1)" there. prepare() adds the suffix itself when it
                    // lists the copy.
                    real.setMetaPath(converted + ".~PRA");
                }
                entry(path, object->getID(), 3);
                // Kept in order of creation; prepare() relies on this to work out the folder from
                // the index.
                files.push_back(object);
                // Each file gets two view nodes, one under the folder and one under the control
                // file. The floor also names it twice: in the folder's attribute file and in the
                // tree below the xml item.
                view->appendChild(folderView, view->createFileViewNode(object, ViewNode::KIND_FILE));
                view->appendChild(controlView, view->createFileViewNode(object, ViewNode::KIND_GROUP));
            }
        }
    }
    // Works backwards through the list, so a manager goes before those added ahead of it. Each is
    // taken out of the core before its deletion, so the core is not left with a dead pointer. The
    // schema outlives the managers because the files' data was made with it.
    ~World() {
        for (auto it = added.rbegin(); it != added.rend(); ++it) {
            core->appendManager(MANAGER_TYPE{kProduct, it->first}, nullptr);
            delete it->second;
        }
        delete schema;
        rz::removeTree(work, rz::tempFolder());
    }
    void add(unsigned int number, RorozManager* manager) {
        core->appendManager(MANAGER_TYPE{kProduct, number}, manager);
        added.emplace_back(number, manager);
    }
    // The cast is to a reference, so an object whose role is of another class throws std::bad_cast
    // instead of giving a null pointer.
    static RorozRealFile& realFile(IRoroz* object) { return dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)); }
    // A work-area entry as the reading files it: upper case, '/' separators.
    void entry(const std::string& path, unsigned int id, unsigned int kind) {
        auto* object = new WorkAreaManager::WorkAreaObject();
        object->path = rz::upperPath(path);
        object->objectID = id;
        object->kind = kind;
        object->mediaNo = 1;
        workArea->appendObject(object);
    }
    // What a fresh reading holds: nothing in "HOKAN", the files' sizes and dates not yet asked.
    void reset() {
        rz::removeTree(rz::join(work, "HOKAN"), work);
        // The floor's output goes as well, so both sides create their folders and files anew in
        // each round and neither gains from overwriting.
        rz::removeTree(rz::join(work, "FLOOR"), work);
        // Size and date are cleared on every file object so that a later round starts with the
        // same work to do as the first, and the three times can be compared.
        for (IRoroz* object : files) {
            realFile(object).setSize(0);
            realFile(object).setUpdateTime(std::string());
        }
    }

    CoreMain* core = CoreMain::getInstance();
    // Holds the managers in the order of their registration and is the list the destructor deletes
    // from; the typed pointers below only refer to the same objects.
    std::vector<std::pair<unsigned int, RorozManager*>> added;
    ObjectManager* objects = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ViewHierarchyManager* views = nullptr;
    WorkAreaManager* workArea = nullptr;
    SchemaMaster* schema = nullptr;
    std::vector<IRoroz*> files;
    std::string work;
};

// The floor's input: every copy and every file with its elements, as texts, under "FLOOR"
// instead of "HOKAN" (the texts still name "HOKAN", so the files can be compared).
struct Prepared {
    std::vector<std::string> folders;
    std::vector<std::pair<std::string, std::string>> copies;
    std::vector<PreparedFile> documents;
};

// Runs once per World, outside the timed part, so the floor's time holds only copying, building
// and saving. The sizes and dates put into the texts stay right for all rounds because reset()
// does not touch the files under "WORK".
Prepared prepare(World& world) {
    Prepared prepared;
    const std::string floor = rz::join(world.work, "FLOOR");
    prepared.folders.push_back(floor);
    PreparedFile tree{rz::join(floor, "inspected_tree.xml"), "inspected_tree.xsl", Element{"inspected_tree", "", false, {}}};
    Element& top = tree.root.add("item_list");
    const int folders = static_cast<int>((world.files.size() + kFilesPerFolder - 1) / kFilesPerFolder);
    for (int f = 0; f < folders; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "F%04d", f + 1);
        char attrName[64];
        std::snprintf(attrName, sizeof attrName, "%s_%04d.xml", name, f + 1);
        const std::string mirror = rz::join(rz::join(floor, "DISK01"), name);
        prepared.folders.push_back(mirror);
        const std::string source = rz::join(rz::join(rz::join(world.work, "WORK"), "DISK01"), name);

        // `folderItem`, `xmlItem` and `fileList` are good for this pass only: the next top.add()
        // may move the folder items.
        Element& folderItem = top.add("item");
        folderItem.add("type", "folder");
        folderItem.add("folder", name);
        folderItem.add("name", std::string("写真") + name);
        folderItem.add("file_list_path", std::string("HOKAN/") + attrName);
        Element& xmlItem = folderItem.add("item_list").add("item");
        xmlItem.add("type", "xml");
        xmlItem.add("folder", name);
        xmlItem.add("name", std::string("写真管理") + name);
        xmlItem.add("file_list_path", std::string("DISK01/") + name + "/" + name + ".XML");
        Element& fileList = xmlItem.add("item_list");

        PreparedFile attributes{rz::join(floor, attrName), std::string(name) + ".XSL", Element{"inspected_folder", "", false, {}}};
        attributes.root.add("folder", name);
        // Stops at the end of a partly filled last folder: with 250 files and f = 2 this is
        // min(300, 250), so i runs from 200 to 249.
        const int end = std::min((f + 1) * kFilesPerFolder, static_cast<int>(world.files.size()));
        for (int i = f * kFilesPerFolder; i < end; ++i) {
            IRoroz* object = world.files[static_cast<size_t>(i)];
            RorozRealFile& real = World::realFile(object);
            const std::string id = std::to_string(object->getID());
            // Has no "WORK/" in front: the tree's file item takes it as it is, while the attribute
            // file puts "WORK/" before it in file_path and in the パス entry.
            const std::string relative = std::string("DISK01/") + name + "/" + object->getName();
            Element& fileItem = fileList.add("item");
            fileItem.add("type", "file");
            fileItem.add("folder", name);
            fileItem.add("name", object->getName());
            fileItem.add("file_list_path", relative);

            // Only the extension changes in the mirror: 17.~THU becomes 17.JPG, and a metafile
            // 17.~PRA(P1) becomes 17.EMF. The thumbnail and metafile elements below name these new
            // files.
            prepared.copies.emplace_back(rz::join(source, id + ".~THU"), rz::join(mirror, id + ".JPG"));
            const bool meta = !real.getMetaPath().empty();
            if (meta) prepared.copies.emplace_back(rz::join(source, id + ".~PRA(P1)"), rz::join(mirror, id + ".EMF"));
            // Every file gets an item_list of its own with a single item in it, not a place in one
            // shared list. The comparison by bytes depends on this shape.
            Element& item = attributes.root.add("item_list").add("item");
            item.add("type", "file");
            item.add("thumbnail", std::string("HOKAN/DISK01/") + name + "/" + id + ".JPG");
            item.add("metafile", meta ? std::string("HOKAN/DISK01/") + name + "/" + id + ".EMF" : std::string());
            item.add("file_path", "WORK/" + relative);
            Element& infos = item.add("info_list");
            // Name and value are both added with `always` set, so an item without a value still
            // gets its text node.
            auto info = [&infos](const std::string& infoName, const std::string& value) {
                Element& entry = infos.add("info");
                entry.add("name", infoName, true);
                entry.add("value", value, true);
            };
            auto& data = dynamic_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA));
            // The order of the entries is part of the expected bytes: 検査 first, the shown items
            // next, then path, size and date.
            info("検査", "0");
            for (const char* shown : {"撮影箇所", "写真タイトル", "撮影年月日"}) info(shown, data.getData(shown));
            info("掘進長", data.getData("総削孔長"));
            info("パス", "WORK/" + relative);
            // Size and date are asked from the file on disk and not from the object, whose own
            // fields reset() clears before each round.
            info("サイズ", std::to_string(garnox::fileSizeInKilobytes(real.getPath())) + "KB");
            info("更新日時", garnox::fileUpdateTimeText(real.getPath()));
            // Added after the entries on purpose: it can move `info_list`, after which `infos` and
            // the lambda holding it must not be used. It stays an empty element.
            item.add("ref_file_list");
        }
        prepared.documents.push_back(std::move(attributes));
    }
    // The tree gets one item per folder throughout the loop, so it can be moved into the list only
    // now; `top` is not used after this. It goes to the front, ahead of the attribute files.
    prepared.documents.insert(prepared.documents.begin(), std::move(tree));
    return prepared;
}

// Text goes in before the child elements, and the node joins its parent only when everything below
// it is complete. The recursion is as deep as the elements are nested, which does not grow with
// the number of files.
void build(Xcs270XmlDocument& xml, Xcs270XmlNode& parent, const Element& element) {
    Xcs270XmlNode node = xml.createElement(element.name);
    if (!element.text.empty() || element.always) node.appendChild(xml.createTextNode(element.text));
    for (const Element& child : element.children) build(xml, node, child);
    parent.appendChild(node);
}

bool writeFloor(const Prepared& prepared) {
    std::error_code error;
    // The result is not looked at here: a folder that could not be made shows up as a failed copy
    // or save further down.
    for (const std::string& folder : prepared.folders) std::filesystem::create_directories(rz::osPath(folder), error);
    for (const auto& copy : prepared.copies) {
        if (!std::filesystem::copy_file(rz::osPath(copy.first), rz::osPath(copy.second),
                                        std::filesystem::copy_options::overwrite_existing, error))
            return false;
    }
    for (const PreparedFile& file : prepared.documents) {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        // The document makes its root element from the name, so only the root's children go
        // through build(); a text on the root Element would not be written.
        if (!document->createDocument(file.root.name)) return false;
        document->setStyleSheet(file.styleSheet);
        Xcs270XmlDocument& xml = document->getDocument();
        Xcs270XmlNode root = xml.getDocumentElement();
        for (const Element& child : file.root.children) build(xml, root, child);
        if (!document->save(file.path, true)) return false;
    }
    return true;
}

struct Figures {
    int n = 0;
    // `collect` is not a separate measure but the first part of `ours`: both are taken from the
    // same start, so the cost of createXml is the difference.
    std::vector<double> ours, collect, floors;
    bool same = true;
};

// One World and one prepared list serve all rounds of a size. The rounds alternate between ours
// and the floor, so that a slow spell of the machine is likely to touch both.
Figures run(int n) {
    Figures figures;
    figures.n = n;
    World world(n);
    const Prepared prepared = prepare(world);
    for (int round = 0; round < kRuns; ++round) {
        world.reset();
        auto t0 = Clock::now();
        // A new creator in each round, made inside the timed part, so nothing it collected earlier
        // is carried over. collect() comes before createXml().
        InspectedTreeXmlCreator tree;
        bool done = tree.collect();
        figures.collect.push_back(msSince(t0));
        // createXml() stands on the left of && so that it runs, and its time is taken, even when
        // collect() has failed.
        done = tree.createXml() && done;
        figures.ours.push_back(msSince(t0));
        t0 = Clock::now();
        const bool floorDone = writeFloor(prepared);
        figures.floors.push_back(msSince(t0));
        if (!done || !floorDone) {
            std::fprintf(stderr, "N=%d: %s failed\n", n, done ? "the floor" : "ours");
            figures.same = false;
        }
    }
    // the same files: the tree and every attribute file
    for (const PreparedFile& file : prepared.documents) {
        // These are the files of the last round, since reset() removed the earlier ones. Each
        // document has the same name in both folders, so the floor's path is enough to find ours.
        const std::string name = rz::fileName(file.path);
        if (readFile(rz::join(rz::join(world.work, "HOKAN"), name)) != readFile(file.path)) {
            std::fprintf(stderr, "N=%d: %s differs from the floor's\n", n, name.c_str());
            figures.same = false;
        }
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {5000, 20000};
    std::vector<Figures> all;
    // run() destroys its World on return, so only one work area exists at a time and the singleton
    // core is free for the next size.
    for (int n : sizes) all.push_back(run(n));
    std::printf("inspected tree (collect + createXml), %d runs each, ms\n", kRuns);
    std::printf("%8s  %-22s  %-22s  %-22s  %8s  %s\n", "files", "ours", "(of it collect)", "floor", "x floor", "same");
    // Prints every round in whole milliseconds, rounded by adding one half before the cut: 12.6
    // becomes 13.
    auto list = [](const std::vector<double>& values) {
        std::string text;
        for (double v : values) text += std::to_string(static_cast<int>(v + 0.5)) + " ";
        return text;
    };
    for (const Figures& f : all) {
        std::printf("%8d  %-22s  %-22s  %-22s  %8.2f  %s\n", f.n, list(f.ours).c_str(), list(f.collect).c_str(),
                    list(f.floors).c_str(), median(f.ours) / median(f.floors), f.same ? "yes" : "NO");
    }
    bool met = true;
    for (const Figures& f : all) met = met && f.same && median(f.ours) <= 3.0 * median(f.floors);
    // The growth goal needs two sizes and compares the first given with the last, so the sizes
    // should be given in rising order; any between them count only for the floor goal.
    if (all.size() >= 2) {
        const Figures& small = all.front();
        const Figures& large = all.back();
        // 4.5 x for four times the files, in proportion for other sizes
        const double growth = median(large.ours) / median(small.ours);
        std::printf("ours(%d) / ours(%d) = %.2f (goal <= %.2f)\n", large.n, small.n, growth,
                    4.5 * large.n / (4.0 * small.n));
        // From 5000 to 20000 files the limit is 4.5 x 20000 / (4 x 5000) = 4.5; from 5000 to 10000
        // it is 2.25.
        met = met && growth <= 4.5 * large.n / (4.0 * small.n);
    }
    std::printf("goals (<= 3 x floor, growth): %s\n", met ? "met" : "MISSED");
    // The exit code carries the verdict, so a script can use it: a missed goal, a failed step or
    // differing output all give 1.
    return met ? 0 : 1;
}
