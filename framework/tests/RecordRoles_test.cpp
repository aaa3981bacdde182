// The roles of folders, media, management files, records and inspection information, and the
// special elements of an object's record.
#include "SchemaFixture.h"

#include <garnox/CommonFunction.h>
#include <garnox/RorozControlFile.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozUserFolder.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>

#include <brume/BrumeException.h>

#include <memory>
#include <string>

using garnox_test::SchemaFixture;

namespace {

template <class T>
T& role(IRoroz* object, unsigned int bit) {
    return dynamic_cast<T&>(object->getRole(bit));
}

class RorozRoles : public SchemaFixture {
protected:
    // The object written into an object frame and read back into a fresh object manager.
    IRoroz* roundTrip(IRoroz* object) {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->createDocument("ObjectInfo"));
        Xcs270XmlNode top = document->getDocument().getDocumentElement();
        EXPECT_TRUE(object->serialize(&top));
        const std::string path = rz::test::makeTempDir("frame") + "/DOBJECTLIST.DXML";
        EXPECT_TRUE(document->save(path, false));
        frame = loadDocument(path);
        const unsigned int rorozID = object->getType().rorozID;
        const unsigned int id = object->getID();
        drop(objects);
        objects = add(new ObjectManager(MANAGER_TYPE{product, 2}));
        Xcs270XmlNode file = element(*frame, "File");
        IRoroz* read = make(rorozID, 0, id);
        EXPECT_TRUE(read->deserialize(&file));
        return read;
    }

    std::unique_ptr<XmlDOMDocument> frame;
};

}  // namespace

TEST_F(RorozRoles, FolderPathsFollowTheTree) {
    IRoroz* media = make(1, ROLE_MEDIA);
    IRoroz* drawing = make(2, ROLE_FOLDER);
    IRoroz* sub = make(3, ROLE_FOLDER);
    IRoroz* loose = make(3, ROLE_FOLDER);
    drawing->setName("DRAWING");
    sub->setName("SUB");
    TreeNode* root = hierarchy->appendChild(media, nullptr);
    TreeNode* folder = hierarchy->appendChild(drawing, root);
    hierarchy->appendChild(sub, folder);

    EXPECT_EQ(role<RorozFolder>(loose, ROLE_FOLDER).getPath(), "");
    EXPECT_EQ(role<RorozFolder>(drawing, ROLE_FOLDER).getPath(), "/DRAWING");
    EXPECT_EQ(role<RorozFolder>(sub, ROLE_FOLDER).getPath(), "/DRAWING/SUB");
    IRoroz* top = make(3, ROLE_FOLDER);
    hierarchy->appendChild(top, nullptr);
    EXPECT_EQ(role<RorozFolder>(top, ROLE_FOLDER).getPath(), "");

    IRoroz* user = make(4, ROLE_USERFOLDER | ROLE_FOLDER);
    auto& userFolder = role<RorozUserFolder>(user, ROLE_USERFOLDER);
    EXPECT_TRUE(userFolder.isCreateImage());
    EXPECT_FALSE(userFolder.setCreate(false));
    EXPECT_FALSE(userFolder.isCreateImage());
    userFolder.setFolderName("自前");
    EXPECT_EQ(user->getName(), "自前");
}

TEST_F(RorozRoles, InspectionFlagsAndLabelSurviveTheObjectFrame) {
    setUpWorkArea().setProperty("WorkPath", MasterItem("/w"));
    IRoroz* object = make(5, ROLE_INSPECTIONINFO | ROLE_MEDIA | ROLE_CONTROLFILE | ROLE_XMLDATA, 40);
    auto& inspection = role<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    inspection.setExistRedInfo(true);
    inspection.setLabelInfo("一行目\n\n二行目\n三行目");
    role<RorozMedia>(object, ROLE_MEDIA).setMediaNum(3);
    auto& data = role<RorozXmlData>(object, ROLE_XMLDATA);
    data.setSectionType(2);
    data.setSchemaMaster(schema.get(), "KEY");

    IRoroz* read = roundTrip(object);
    const std::string written = element(*frame, "File").getAttribute("id");
    EXPECT_EQ(written, "40");
    EXPECT_EQ(element(*frame, "Inspection").getFirstChild().getValue(), "0");
    EXPECT_FALSE(element(*frame, "HtmlPath").isNull());  // written while empty

    auto& back = role<RorozInspectionInfo>(read, ROLE_INSPECTIONINFO);
    EXPECT_FALSE(back.isInspectionFlag());
    EXPECT_TRUE(back.isExistRedInfo());
    EXPECT_EQ(back.getLabelInfo(), "一行目\r\n二行目\n三行目");
    EXPECT_EQ(role<RorozMedia>(read, ROLE_MEDIA).getMediaNum(), 3u);
    auto& readData = role<RorozXmlData>(read, ROLE_XMLDATA);
    EXPECT_EQ(readData.getSectionType(), 2u);
    EXPECT_EQ(readData.getSchemaMaster(), schema.get());
    EXPECT_EQ(schemas->lastKey, "KEY");
}

TEST_F(RorozRoles, PreviewPathMovesToTheCurrentWorkArea) {
    Properties& settings = setUpWorkArea();
    settings.setProperty("WorkPath", MasterItem("/new/W"));
    settings.setProperty("OldWorkPath", MasterItem("/old/W"));
    IRoroz* index = make(6, ROLE_CONTROLFILE, 41);
    role<RorozControlFile>(index, ROLE_CONTROLFILE).setHtmlPreviewPath("/old/W/WORK/DISK1/INDEX_D.HTM");
    IRoroz* read = roundTrip(index);
    EXPECT_EQ(role<RorozControlFile>(read, ROLE_CONTROLFILE).getHtmlPreviewPath(), "/new/W/WORK/DISK1/INDEX_D.HTM");
}

TEST_F(RorozRoles, RecordValuesAreCachedAndTheSchemaIsFoundAnew) {
    setUpWorkFolder(rz::test::makeTempDir("work"));
    IRoroz* drawing = make(301, ROLE_XMLDATA, 3);
    auto& data = role<RorozXmlData>(drawing, ROLE_XMLDATA);
    EXPECT_EQ(data.getData("図面ファイル名"), "");
    std::list<std::string> values;
    EXPECT_FALSE(data.getData("追加図面種類", values));

    std::unique_ptr<ControlXmlFile> file(readIndex(1));
    data.setControlFile(file.get());
    EXPECT_EQ(data.getData("図面ファイル名"), "D0001.P21");
    EXPECT_EQ(data.getData("図面名", "種別"), "平面図");
    EXPECT_TRUE(data.getData("追加図面種類", values));
    EXPECT_EQ(values.size(), 2u);
    // Asked once per name: a later change of the document is not seen.
    file->getDataNode(3).getFirstChild().getNextSibling().getFirstChild().setValue("CHANGED.P21");
    EXPECT_EQ(file->getData(3, "図面ファイル名"), "CHANGED.P21");
    EXPECT_EQ(data.getData("図面ファイル名"), "D0001.P21");

    EXPECT_EQ(data.getSchemaMaster(), schema.get());
    EXPECT_EQ(schemas->byID, 1);
    EXPECT_EQ(schemas->lastRorozID, 301u);
    SchemaMaster other(MASTER_TYPE{product, MASTER_SCHEMA});
    data.setSchemaMaster(&other, "");
    EXPECT_EQ(data.getSchemaMaster(), schema.get());
    EXPECT_EQ(schemas->byID, 2);
    schemas->answer = nullptr;
    EXPECT_EQ(data.getSchemaMaster(), nullptr);

    drop(schemas);
    schemas = nullptr;
    EXPECT_THROW(data.getSchemaMaster(), BrumeException);
}

TEST_F(RorozRoles, SpecialElementsOfTheRecordsSection) {
    setUpWorkFolder(rz::test::makeTempDir("work"));
    std::unique_ptr<ControlXmlFile> file(readIndex(1));
    IRoroz* index = make(300, ROLE_XMLDATA, 12);
    auto& data = role<RorozXmlData>(index, ROLE_XMLDATA);
    data.setControlFile(file.get());
    data.setSectionType(1);

    const struct {
        SchemaDefsType::SPECIALDATA_ELM special;
        const char* name;
        const char* value;
    } cases[] = {
        {SchemaDefsType::SPECIAL_WEST_LONGITUDE, "西側境界座標経度", "1393000"},
        {SchemaDefsType::SPECIAL_EAST_LONGITUDE, "東側境界座標経度", "1394500"},
        {SchemaDefsType::SPECIAL_NORTH_LATITUDE, "北側境界座標緯度", "354000"},
        {SchemaDefsType::SPECIAL_SOUTH_LATITUDE, "南側境界座標緯度", "353000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunction::getXMLSpecialElement(index, c.special), std::string(c.name)) << c.special;
        EXPECT_EQ(CommonFunction::getXMLSpecialData(index, c.special), std::string(c.value)) << c.special;
    }
    // Section 2 carries only special 29.
    data.setSectionType(2);
    EXPECT_EQ(CommonFunction::getXMLSpecialElement(index, SchemaDefsType::SPECIAL_WEST_LONGITUDE), "図面ファイル名");
    EXPECT_EQ(CommonFunction::getXMLSpecialData(index, SchemaDefsType::SPECIAL_NORTH_LATITUDE), "");

    const int asked = schemas->byID;
    IRoroz* folder = make(2, ROLE_FOLDER);
    EXPECT_EQ(CommonFunction::getXMLSpecialElement(folder, SchemaDefsType::SPECIAL_WEST_LONGITUDE), "");
    EXPECT_EQ(CommonFunction::getXMLSpecialData(folder, SchemaDefsType::SPECIAL_WEST_LONGITUDE), "");
    EXPECT_EQ(schemas->byID, asked);

    schemas->answer = nullptr;
    EXPECT_THROW(CommonFunction::getXMLSpecialData(index, SchemaDefsType::SPECIAL_WEST_LONGITUDE), BrumeException);
}
