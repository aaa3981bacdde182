// The image builder of the ordering documents' management files (role 15): the management XML
// made from the objects' XML data, the placing of each management file's part of the tree on the
// media, the index and its DTD at the head of every medium with its medium number, and the data
// fragment that the intermediate work file keeps. What the irregular reader found (kinds from
// 999000) stays out of the image. Message: "[%s]ファイルサイズがメディアサイズを
// 超えています。" (607, image-read log) for a file larger than a medium, which fails the image.
#pragma once

#include <moldo/DmImageCreaterImpl.h>

#include <win32/module.h>

#include <cstdint>
#include <list>
#include <string>

class TreeNode;

class RZ_EXPORT OrdelImageCreater : public DmImageCreaterImpl {
public:
    explicit OrdelImageCreater(IRule* rule);
    ~OrdelImageCreater() override;

    // The object's own XML data; for the ordering drawings' management file, then the 図面情報
    // of the drawings of its folder in tree order.
    bool createXMLData(IRoroz* object, XmlDOMDocument* document) override;
    // The object's XML data as one element of `document`, for the ordering drawings' management
    // file without what its drawings' records hold; a null node without XML data.
    Xcs270XmlNode createTNXData(IRoroz* object, XmlDOMDocument* document, bool flag) override;
    // The index's part: the folders of the top that hold no management file (files of the top
    // are no part of the ordering documents). Any other
    // management file's part: its folder, the file, its DTD and XSL, then what the folder holds.
    // A medium marker goes before an entry that does not fit in `left`; false, logged, when an
    // entry is larger than a medium.
    bool setImageData(std::list<IMAGE_ITEM>& items, int64_t capacity, int64_t& left) override;
    // メディア番号 and メディア総枚数, where the document has them.
    bool remakeXMLFile(XmlDOMDocument* document, IRoroz* object, unsigned int medium, unsigned int count) override;
    // Every management file is saved anew, so the index carries its medium's number.
    bool remakeXML() override;
    // The index, its DTD and XSL after every medium marker.
    bool insertIndexInfo(std::list<IMAGE_ITEM>& items) override;
    // "SPEC%s.%s" (the place among the 特記仕様書, the extension) for a 特記仕様書, the 図面ファイル名 for
    // a drawing, else the object's name.
    std::string getImageName(IRoroz* object) override;

    static constexpr unsigned int kSpecKind = 2005;
    static constexpr unsigned int kDrawingKind = 2003;

private:
    // The object's DTD and XSL beside its schema master; empty names when it has none.
    static bool schemaFiles(IRoroz* object, std::string& dtd, std::string& xsl);
    // What the index needs on every medium, in bytes, as the index's builder left it.
    int64_t indexReserve();
    bool place(std::list<IMAGE_ITEM>& items, const IMAGE_ITEM& item, int64_t size);
    // The folder (when `withFolder`), its files (when `withFiles`), then its folders that hold
    // no management file, each with its files.
    bool placeFolder(std::list<IMAGE_ITEM>& items, TreeNode* folder, bool withFolder, bool withFiles);

    int64_t m_capacity = 0;
    int64_t* m_left = nullptr;
    // The innermost folder placed: it opens again on a new medium.
    IRoroz* m_openFolder = nullptr;
};
