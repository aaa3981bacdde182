// Zipped drawings (".sfz", ".p2z"): unpacked with minizip into a new private folder named
// "sxf..." directly in the private temporary folder. Members are written flat under their file
// names ('/' and '\' both separate folders, names flagged UTF-8 become CP932; "", ".", ".." and
// folder entries are skipped), never through a symbolic link, within a limit of members and
// bytes; a member that does not inflate or whose CRC is wrong fails the unpacking.
#pragma once

#include <cstdint>
#include <string>

namespace sxf {

struct UnpackLimits {
    uint32_t members = 10000;
    uint64_t bytes = uint64_t{2} << 30;
};

// The extension of the drawing inside: ".p21" for a ".p2z" path, ".sfc" for ".sfz" (any case);
// empty for any other path.
std::string innerExtension(const std::string& path);

// A new, empty unpacking folder (no final '/'); empty when none can be made.
std::string makeUnpackFolder();
// Whether the path names an unpacking folder; nothing else is ever removed as one.
bool isUnpackFolder(const std::string& path);
// Removes an unpacking folder with everything in it; any other path is left alone.
void removeUnpackFolder(const std::string& folder);

// Unpacks every member of `archive` into `folder`; false on any failure (what was written stays).
bool extractArchive(const std::string& archive, const std::string& folder, const UnpackLimits& limits);

// Unpacks a zipped drawing into a new unpacking folder (`folder`) and finds the drawing inside
// (`drawing`): the member named as the archive with the inner extension, else the first member
// with that extension. False when that fails: the folder, named all the same, is gone again.
bool unpackDrawing(const std::string& archive, std::string& folder, std::string& drawing,
                   const UnpackLimits& limits = UnpackLimits());

}  // namespace sxf
