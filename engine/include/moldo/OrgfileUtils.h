// Page paths of delivered files: one page of a file's preview, red-pen or meta file is addressed
// by the base path followed by "(P<page>)", the page in decimal as given (negative numbers keep
// their sign). The object forms take the base paths from the object's real-file role; single-page
// and PDF files have one preview, so their preview path carries no page part.
#pragma once

#include <string>

class IRoroz;

class OrgfileUtils {
public:
    static std::string getPreviewPath(const std::string& path, long page);
    static std::string getRedPath(const std::string& path, long page);
    // Empty for an object without the real-file role.
    static std::string getPreviewPath(IRoroz* object, long page);
    static std::string getRedPath(IRoroz* object, long page);
    static std::string getMetaPath(IRoroz* object, long page);
};
