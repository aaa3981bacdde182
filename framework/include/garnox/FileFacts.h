// How the file lists show a file: its size in kilobytes and its last-write time as text. Shared
// by the real-file role and the registration helpers so both answer the same. Never throw.
#pragma once

#include <cstdint>
#include <string>

namespace garnox {

// Kilobytes rounded up (0 bytes give 0, 1 byte gives 1, 1025 bytes give 2); 0 when the size
// cannot be read.
int64_t fileSizeInKilobytes(const std::string& path);

// "year/mm/dd h:mm" in local time (month, day and minute with two digits, the hour without a
// leading zero); empty when the time cannot be read or formed.
std::string fileUpdateTimeText(const std::string& path);
// "year/mm/dd" in local time; empty as above.
std::string fileUpdateDateText(const std::string& path);

}  // namespace garnox
