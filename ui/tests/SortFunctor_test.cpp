// The column orders of the file list and the register editor, the repeated-element lookup and the
// editor's XML-update functors.
#include "TarrowFixture.h"

#include "../../engine/tests/support/DeliveryTree.h"

#include <tarrow/Command.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/SortFunctor.h>
#include <tarrow/Edition.h>
#include <tarrow/XmlElementFunctors.h>

#include <fennix/CommandUtils.h>
#include <fennix/DefaultCommand.h>
#include <fennix/MacroCommand.h>

#include <garnox/LocalFileInfo.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozRealFile.h>

#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <list>
#include <map>

namespace {

using tarrow_test::TarrowFixture;

// Ordering-documents data answered from a table: each element has its values in document order;
// an element with more than one repeats.
class TableDmXml : public DmRorozXmlData {
public:
    explicit TableDmXml(std::map<std::string, std::vector<std::string>> values)
        : DmRorozXmlData(ROROZ_TYPE{0, 0, ROLE_XMLDATA}), m_values(std::move(values)) {}
    bool isRepeatData(std::string name) override {
        auto found = m_values.find(name);
        return found != m_values.end() && found->second.size() > 1;
    }
    bool getData(const std::string& name, std::list<std::string>& values) override {
        auto found = m_values.find(name);
        if (found == m_values.end()) return false;
        values.assign(found->second.begin(), found->second.end());
        return true;
    }
    std::string getData(const std::string& name) override {
        auto found = m_values.find(name);
        return found == m_values.end() || found->second.empty() ? std::string() : found->second.front();
    }

private:
    std::map<std::string, std::vector<std::string>> m_values;
};

// A factory that makes the XML-update command as a default command, so the macro's commands can
// be read back.
class UpdateFactory : public CommandUtils {
public:
    using CommandUtils::CommandUtils;
    ICommand* createCommand(unsigned int id) override {
        if (id != Command::XmlUpdate) return nullptr;
        return new DefaultCommand(COMMAND_TYPE{getType().productID, id, 0});
    }
};

template <class T>
T value(CommandParameter* bag, const char* key) {
    return dynamic_cast<TParameter<T>*>(bag->getParameter(key)->front())->getValue();
}

class SortFunctorTest : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        dmObjects = new DmObjectManager(MANAGER_TYPE{product, MANAGER_DM_OBJECT});
        add(MANAGER_DM_OBJECT, dmObjects);
        files = rz::test::makeTempDir("sort");
    }

    unsigned int withXml(const std::string& value) {
        IRoroz* made = objects->create(ROROZ_TYPE{product, 1, 0}, 0);
        made->addRole(new moldo_test::TableXmlData({{"B", value}}));
        return made->getID();
    }
    unsigned int withFile(const std::string& name, size_t size, int64_t time) {
        IRoroz* made = objects->create(ROROZ_TYPE{product, 1, ROLE_REALFILE}, 0);
        const std::string path = rz::join(files, name);
        rz::test::writeFile(path, std::string(size, 'x'));
        rz::test::setFileTimes(path, time);
        dynamic_cast<RorozRealFile&>(made->getRole(ROLE_REALFILE)).setPath(path);
        return made->getID();
    }
    unsigned int withMarks(bool inspected, bool label, bool red) {
        IRoroz* made = objects->create(ROROZ_TYPE{product, 1, 0}, 0);
        auto* info = new RorozInspectionInfo(ROROZ_TYPE{0, 0, ROLE_INSPECTIONINFO});
        info->setInspectionFlag(inspected);
        info->setLabelInfo(label ? "付箋" : "");
        info->setExistRedInfo(red);
        made->addRole(info);
        return made->getID();
    }
    unsigned int dmObject(std::map<std::string, std::vector<std::string>> values) {
        IRoroz* made = dmObjects->create(ROROZ_TYPE{product, 1, 0}, 0);
        made->addRole(new TableDmXml(std::move(values)));
        return made->getID();
    }
    static std::vector<unsigned int> sorted(std::vector<unsigned int> ids, KeyedSortFunctor&& functor) {
        sortByKeys(ids, functor);
        return ids;
    }

    ObjectManager* objects = nullptr;
    DmObjectManager* dmObjects = nullptr;
    std::string files;
};

TEST_F(SortFunctorTest, NumbersTextsAndEmptyKeys) {
    const unsigned int ten = withXml("10"), nine = withXml("9"), abc = withXml("abc");
    const unsigned int none = objects->create(ROROZ_TYPE{product, 1, 0}, 0)->getID();  // no XML data
    const unsigned int gone = 999999;
    const std::vector<unsigned int> ids{ten, nine, abc, none, gone};
    // abc is 0 as a number and ties with the empty keys, which keep their places
    EXPECT_EQ(sorted(ids, FileNumSortFunctor("B")), (std::vector<unsigned int>{abc, none, gone, nine, ten}));
    EXPECT_EQ(sorted(ids, XmlDataSortFunctor("B")), (std::vector<unsigned int>{none, gone, ten, nine, abc}));
    FileNumSortFunctor numeric("B");
    EXPECT_TRUE(numeric(nine, ten));
    EXPECT_FALSE(numeric(ten, nine));
    EXPECT_FALSE(numeric(abc, none));
    EXPECT_FALSE(numeric(none, abc));  // strict
    XmlDataSortFunctor text("B");
    EXPECT_TRUE(text(ten, nine));

    // CP932 byte order: a double-byte lead (0x82..) after ASCII, a proper prefix first
    const unsigned int kana = withXml("あ"), ab = withXml("ab"), a = withXml("a");
    EXPECT_EQ(sorted({kana, ab, a}, XmlDataSortFunctor("B")), (std::vector<unsigned int>{a, ab, kana}));
}

TEST_F(SortFunctorTest, FileSizesAndTimes) {
    const int64_t late = 4102444800;  // 2100-01-01: beyond 32 bits
    const unsigned int big = withFile("big.txt", 300, 1000000000), small = withFile("small.txt", 2, late),
                       mid = withFile("mid.txt", 50, 1500000000);
    const unsigned int noFile = objects->create(ROROZ_TYPE{product, 1, 0}, 0)->getID();
    EXPECT_EQ(sorted({big, small, mid}, FileSizeSortFunctor()), (std::vector<unsigned int>{small, mid, big}));
    EXPECT_EQ(sorted({small, mid, big}, FileUpdateTimeSortFunctor()), (std::vector<unsigned int>{big, mid, small}));
    EXPECT_EQ(sorted({big, noFile}, FileSizeSortFunctor()), (std::vector<unsigned int>{noFile, big}));
    EXPECT_EQ(sorted({mid, noFile}, FileUpdateTimeSortFunctor()), (std::vector<unsigned int>{noFile, mid}));

    // a file that vanished fails the sort, and the list stays as it was
    std::vector<unsigned int> ids{big, small, mid};
    ASSERT_TRUE(DeleteFile(rz::join(files, "small.txt").c_str()));
    FileSizeSortFunctor bySize;
    EXPECT_THROW(sortByKeys(ids, bySize), BrumeException);
    EXPECT_EQ(ids, (std::vector<unsigned int>{big, small, mid}));
}

TEST_F(SortFunctorTest, InspectionMarks) {
    const unsigned int both = withMarks(true, true, true), label = withMarks(false, true, false),
                       red = withMarks(true, false, true), neither = withMarks(false, false, false);
    const unsigned int noRole = objects->create(ROROZ_TYPE{product, 1, 0}, 0)->getID();
    EXPECT_EQ(sorted({both, label, red, neither, noRole}, InspectionInfoSortFunctor()),
              (std::vector<unsigned int>{neither, noRole, label, red, both}));
    EXPECT_EQ(sorted({label, both, neither, red, noRole}, InspectionSortFunctor()),
              (std::vector<unsigned int>{both, red, label, neither, noRole}));
    InspectionSortFunctor inspected;
    EXPECT_FALSE(inspected(both, red));
    EXPECT_FALSE(inspected(red, both));
}

TEST_F(SortFunctorTest, OrderingDocumentsAndTheSaveList) {
    const unsigned int ten = dmObject({{"B", {"10"}}}), nine = dmObject({{"B", {"9"}}}), abc = dmObject({{"B", {"abc"}}});
    EXPECT_EQ(sorted({ten, nine, abc}, FileNumDmSortFunctor("B")), (std::vector<unsigned int>{abc, nine, ten}));
    EXPECT_EQ(sorted({abc, nine, ten}, XmlDataDmSortFunctor("B")), (std::vector<unsigned int>{ten, nine, abc}));

    EXPECT_THROW(SaveDmSortFunctor()(ten, nine), BrumeException);
    auto* workArea = new DmWorkAreaManager(MANAGER_TYPE{product, MANAGER_DM_WORKAREA});
    add(MANAGER_DM_WORKAREA, workArea);
    workArea->pushSaveList(nine);
    EXPECT_EQ(sorted({ten, nine, abc}, SaveDmSortFunctor()), (std::vector<unsigned int>{nine, ten, abc}));

    drop(MANAGER_OBJECT);
    EXPECT_THROW(XmlDataSortFunctor("B")(ten, nine), BrumeException);
    EXPECT_THROW(getManager<ObjectManager>(), BrumeException);
    EXPECT_EQ(&getManager<DmObjectManager>(), dmObjects);
}

TEST_F(SortFunctorTest, RepeatIndexAndUpdateCommands) {
    const unsigned int doc = dmObject({{"図面名", {"abc", "def", "ABC", "def"}}, {"単独", {"abc"}}});
    const unsigned int bare = dmObjects->create(ROROZ_TYPE{product, 1, 0}, 0)->getID();
    struct Case {
        unsigned int id;
        const char* element;
        const char* value;
        int index;
    } cases[] = {
        {doc, "図面名", "ABC", 0},   // case ignored: the first equal value
        {doc, "図面名", "def", 1},   // two equal values: the first
        {doc, "図面名", "ABC ", -1}, // lengths differ
        {doc, "単独", "abc", -1},    // does not repeat
        {bare, "図面名", "abc", -1}, // no XML data
        {999999, "図面名", "abc", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(findRepeatIndex(c.id, c.element, c.value), c.index) << c.value;
    EXPECT_EQ(getRole<DmRorozXmlData>(dmObjects->getIRoroz(bare), ROLE_XMLDATA), nullptr);
    EXPECT_EQ(getRole<RorozRealFile>(dmObjects->getIRoroz(doc), ROLE_XMLDATA), nullptr);  // another class

    drop(MANAGER_COMMAND_FACTORY);
    add(MANAGER_COMMAND_FACTORY, new UpdateFactory(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY}));
    MacroCommand macro(COMMAND_TYPE{product, 0x7001, 0});
    XmlElementSetFunctor set(&macro);
    XmlElementClearFunctor clear(&macro);
    set({doc, "図面名", "def", 0, "", 0});
    clear({doc, "単独", "abc", 0, "", 0});
    clear({999999, "図面名", "abc", 0, "", 0});  // gone: nothing
    std::list<ICommand*> last;
    macro.getCommandList(last);
    std::vector<ICommand*> made(last.rbegin(), last.rend());
    ASSERT_EQ(made.size(), 2u);
    struct Want {
        std::string data;
        bool repeat;
        int index;
    } want[] = {{"def", !tarrow::kClientEdition, 1}, {"", false, 0}};  // the client's set names no occurrence
    for (size_t i = 0; i < made.size(); ++i) {
        CommandParameter* p = made[i]->getParameter();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(made[i]->getType().commandID, 0xA206u);
        EXPECT_EQ(value<IRoroz*>(p, "IRoroz"), dmObjects->getIRoroz(doc));
        EXPECT_EQ(value<std::string>(p, "ElementData"), want[i].data);
        EXPECT_EQ(p->isExistParameter("GeneralInt"), want[i].repeat);
        if (want[i].repeat) {
            EXPECT_EQ(value<int>(p, "GeneralInt"), want[i].index);
        }
    }
}

// The set functor over a paste: one update per record whose object is there, each with the
// record's value as it is (empty too); the client edition's never names an occurrence.
TEST_F(SortFunctorTest, SetFunctorOverAPaste) {
    const unsigned int doc = dmObject({{"図面名", {"abc", "def"}}}), other = dmObject({{"図面番号", {"1"}}});
    drop(MANAGER_COMMAND_FACTORY);
    add(MANAGER_COMMAND_FACTORY, new UpdateFactory(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY}));
    MacroCommand macro(COMMAND_TYPE{product, 0x7001, 0});
    const std::vector<XmlElementItem> paste = {
        {doc, "図面名", "def", 0, "", 0}, {999999, "図面名", "x", 0, "", 0}, {other, "図面番号", "", 0, "", 0}};
    std::for_each(paste.begin(), paste.end(), XmlElementSetFunctor(&macro));
    std::list<ICommand*> last;
    macro.getCommandList(last);
    std::vector<ICommand*> made(last.rbegin(), last.rend());
    ASSERT_EQ(made.size(), 2u) << "the record whose object is gone adds nothing";
    const struct {
        unsigned int id;
        const char* element;
        const char* data;
    } want[] = {{doc, "図面名", "def"}, {other, "図面番号", ""}};
    for (size_t i = 0; i < made.size(); ++i) {
        CommandParameter* p = made[i]->getParameter();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(made[i]->getType().commandID, 0xA206u);
        EXPECT_EQ(value<IRoroz*>(p, "IRoroz"), dmObjects->getIRoroz(want[i].id));
        EXPECT_EQ(value<std::string>(p, "ElementName"), want[i].element);
        EXPECT_EQ(value<std::string>(p, "ElementData"), want[i].data);
    }
    EXPECT_EQ(made[0]->getParameter()->isExistParameter("GeneralInt"), !tarrow::kClientEdition);
    EXPECT_FALSE(made[1]->getParameter()->isExistParameter("GeneralInt"));
}

}  // namespace
