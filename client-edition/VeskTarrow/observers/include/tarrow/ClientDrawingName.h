// The client edition's drawing file name in the order-drawing register: exactly 12 characters,
// upper case: life cycle (1) + reference number (1) + drawing kind (2) + drawing number (three
// digits, "%03d") + revision (1) + "." + the delivered file's extension; and its parts by the
// grid's column ids 1002 to 1006.
#pragma once

#include <string>
#include <vector>

namespace client_drawing_name {

// Column ids of the name's parts.
enum Part : unsigned int {
    PART_LIFE_CYCLE = 1002,
    PART_REFERENCE_NUMBER = 1003,
    PART_DRAWING_KIND = 1004,
    PART_REVISION = 1005,
    PART_DRAWING_NUMBER = 1006,
};

const unsigned int NAME_LENGTH = 12;

// The name from the record's five elements and its delivered file's name; empty when the drawing
// number is empty or no whole number of digits, or the name is not exactly 12 characters long.
std::string build(const std::string& lifeCycle, const std::string& referenceNumber, const std::string& drawingKind,
                  const std::string& drawingNumber, const std::string& revision, const std::string& deliveredFile);

// A part of a name: the characters of its place, the drawing number as a whole number without
// leading zeros; empty for another column id or a name too short to hold the part.
std::string part(const std::string& name, unsigned int columnId);

// Over the names of grid rows 1 to the last (names[0] is row 1): the first row whose name is not
// exactly 12 characters long, or -1.
long findBadRow(const std::vector<std::string>& names);
// The first row whose name an earlier row has already, compared without regard to case (built
// names are upper case), or -1.
long findDuplicateRow(const std::vector<std::string>& names);

}  // namespace client_drawing_name
