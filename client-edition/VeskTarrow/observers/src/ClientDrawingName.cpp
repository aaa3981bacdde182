#include <tarrow/ClientDrawingName.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace client_drawing_name {

namespace {

size_t characters(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        i += rz::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    return count;
}

}  // namespace

std::string build(const std::string& lifeCycle, const std::string& referenceNumber, const std::string& drawingKind,
                  const std::string& drawingNumber, const std::string& revision, const std::string& deliveredFile) {
    if (drawingNumber.empty() || drawingNumber.size() > 9 ||
        drawingNumber.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    char number[16];
    std::snprintf(number, sizeof number, "%03d", std::atoi(drawingNumber.c_str()));
    const std::string name =
        lifeCycle + referenceNumber + drawingKind + number + revision + "." + rz::extension(deliveredFile);
    if (characters(name) != NAME_LENGTH) return std::string();
    return rz::mbUpper(name);
}

std::string part(const std::string& name, unsigned int columnId) {
    size_t at = 0, length = 0;
    switch (columnId) {
    case PART_LIFE_CYCLE: at = 0, length = 1; break;
    case PART_REFERENCE_NUMBER: at = 1, length = 1; break;
    case PART_DRAWING_KIND: at = 2, length = 2; break;
    case PART_REVISION: at = 7, length = 1; break;
    case PART_DRAWING_NUMBER: {
        if (name.size() < 7) return std::string();
        const std::string digits = name.substr(4, 3);
        if (digits.find_first_not_of("0123456789") != std::string::npos) return std::string();
        return std::to_string(std::atoi(digits.c_str()));
    }
    default: return std::string();
    }
    return name.size() >= at + length ? name.substr(at, length) : std::string();
}

long findBadRow(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        if (characters(names[i]) != NAME_LENGTH) return static_cast<long>(i + 1);
    return -1;
}

long findDuplicateRow(const std::vector<std::string>& names) {
    std::set<std::string> seen;
    for (size_t i = 0; i < names.size(); ++i)
        if (!seen.insert(rz::mbUpper(names[i])).second) return static_cast<long>(i + 1);
    return -1;
}

}  // namespace client_drawing_name
