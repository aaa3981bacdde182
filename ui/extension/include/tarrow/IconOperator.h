// What views use for the icons of delivery objects: the image index or icon of an object, an
// object number, a file extension or an index, from the resource manager's shared icon list.
// Cheap: make one where icons are needed. User-interface thread only.
#pragma once

#include <win32/window.h>

#include <string>

class CImageList;
class IRoroz;
class IconImageList;

class IconOperator {
public:
    // BrumeException when the active product has no resource manager.
    IconOperator();
    virtual ~IconOperator();

    CImageList* getImageList();
    // "ROOT", "SCHEMA", "CONTROL", the file's type, "USERDIR", "DIR", "VIRTUAL" or "PAPER" by the
    // object's roles; 0 for a null object or none of them.
    unsigned int getImageIndex(IRoroz* object);
    // BrumeException when the active product has no object manager; 0 when there is no such object.
    unsigned int getImageIndex(unsigned int objectID);
    unsigned int getImageIndex(const std::string& extension);
    HICON getHicon(IRoroz* object);
    HICON getHicon(unsigned int index);
    // The extension's icon; the default file icon for an empty or unknown extension.
    HICON getHicon(const std::string& extension);

protected:
    unsigned int getRealIconIndex(IRoroz* object);

private:
    IconImageList* m_list;
};
