// The drawing reader (role 1) of the drawing management file of May 2008: the June 2004 pack's
// reader, where the elements that name a drawing's attribute file ("SAFファイル名", kind 3011)
// and its raster files ("ラスタファイル名", kind 3013) become files of their own, placed like the
// drawing met last before them (in its declared sub-folder, collected with an undeclared one, or
// below the DRAWING folder), and where a drawing no longer brings the raster named like it: a
// file the management file does not name is no raster. A file name "0" names no file.
#pragma once

#include <skizzob/ImageReader.h>

#include <quenta/Xcs270XmlNode.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_H20_05 {

class RZ_EXPORT ImageReader : public mlit_doboku_sekkei_drawing_H16_06::ImageReader {
public:
    static const unsigned int kSafKind = 3011;
    static const unsigned int kRasterKind = 3013;

    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

    // Whether the element is the file-name item of its schema record (the first record from its
    // own on with special mark 1) and holds a file name other than "0", given in `file`.
    bool hasFileNameInNodeValue(std::string& file, Xcs270XmlNode& element);
    // The kind of file an element of that name brings along with its drawing, 3011 or 3013; 0 for
    // any other name.
    static unsigned int attachedKind(const std::string& name);

protected:
    bool registFileNode(Xcs270XmlNode& root) override;
    bool registFileElement(Xcs270XmlNode& element) override;
    // The element's text for an attribute file (none for "0") or a raster file named by its
    // file-name item; the June 2004 reader's for any other kind.
    std::string getFileName(unsigned int kind, Xcs270XmlNode& element) override;
    // No raster by name, below the DRAWING folder or in a sub-folder: true.
    bool registDependenceFile(std::list<IImageReadItem*>* items, std::string path) override;
    bool registDependenceFileEx(std::list<IImageReadItem*>* children, std::string path, TreeNode* parent) override;

private:
    // The drawing element met last in the walk (null before the first) and the sub-folder it names.
    Xcs270XmlNode m_lastDrawing;
    std::string m_lastFolder;
    bool m_lastHasFolder = false;
};

}  // namespace mlit_doboku_sekkei_drawing_H20_05
