/*
 * Sorts file names into graph, sketch or neither by their first two bytes, length and digit
 * places, and matches a sketch name to a number. The functions share no state and work on the
 * name's text alone, so they can be called in any order. The extension is cut off but not judged.
 */
#include <pedrelc/BoringCommonFunction0200.h>

#include <brume/FileInfoGetter.h>
#include <win32/mbstring.h>

#include <cstdio>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

namespace {

// The name before its last ".", all of it without one.
std::string baseOf(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool digitsBetween(const std::string& text, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

}  // namespace

BoringCommonFunction0200::BoringCommonFunction0200() = default;

BoringCommonFunction0200::~BoringCommonFunction0200() = default;

EImageType BoringCommonFunction0200::getFileType(std::string fileName) {
    const std::string prefix = fileName.substr(0, 2);
    const std::string base = baseOf(fileName);
    // A "GR" or "SH" name of another length ends here and does not reach the four-byte rule:
    // "SH01.JPG" is neither, while "AB01.JPG" is a sketch.
    if (prefix == "GR" || prefix == "SH") {
        if (base.size() != 6 || !digitsBetween(base, 2, 6)) return IMAGE_NONE;
        return prefix == "GR" ? IMAGE_GRAPH : IMAGE_SKETCH;
    }
    return base.size() == 4 && digitsBetween(base, 2, 4) ? IMAGE_SKETCH : IMAGE_NONE;
}

BoringCommonFunction0200::EImageNameType BoringCommonFunction0200::getSKFileTypeZero(std::string fileName) {
    // The length is tested first because substr(4, 2) throws on a name shorter than four bytes.
    if (FileInfoGetter::getFileNameOnly(fileName).size() == 6 && rz::mbEqualsNoCase(fileName.substr(4, 2), "00")) {
        return NAME_ZERO;
    }
    return NAME_NUMBERED;
}

EImageType BoringCommonFunction0200::checkFileNaming(std::string fileName, std::string, int number) {
    const std::string base = baseOf(fileName);
    if (fileName.compare(0, 2, "GR") == 0 || base.size() != 6 || !digitsBetween(base, 2, 6)) return IMAGE_NONE;
    // a sketch number has two digits: a hundredth file of a group has none
    if (number < 0 || number > 99) return IMAGE_NONE;
    char text[4];
    // Number 2 gives "02", which matches "SH0102.JPG"; the range test above keeps the text to two
    // digits.
    std::snprintf(text, sizeof text, "%02d", number);
    return rz::mbEqualsNoCase(base.substr(4, 2), text) ? IMAGE_SKETCH : IMAGE_NONE;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
