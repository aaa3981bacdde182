#include "SxfNames.h"

#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>

#include <win32/path.h>

namespace moldo_sxf {

bool usableName(const std::string& name, const std::string& drawingPath) {
    if (rz::isPlainFileName(name)) return true;
    Properties properties;
    properties.setProperty("ファイル名", MasterItem(drawingPath));
    properties.setProperty("参照ファイル名", MasterItem(name));
    CommonFunction::errorLogging("図面が参照するファイル名がファイル名だけではないため使用しません。", &properties);
    return false;
}

void replaceEvery(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace moldo_sxf
