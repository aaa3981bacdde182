// The delivery confirmation step that the medium page and the document page run before reading.
#pragma once

#include <functional>
#include <string>

class MediaReadPageBaseObserver;
class MediaReadPageBaseSubject;

namespace tarrow {

struct DeliveryConfirmation {
    // A folder, or the key "基準外", is data outside every guideline: no management file, today
    // as the dates, the folder's name and the values of the delivery's workbook.
    bool outsideGuideline = false;
    // The map page for every delivery (else only for data outside every guideline); the project
    // page also when the management file is shown.
    bool locationAlways = false;
    // The project values go to the project page and, confirmed, to the subject.
    bool handOver = false;
    // Confirmed, the values go to the subject even when they were not handed over.
    bool keepAlways = false;
    // The project page's industry-type entry for the guideline's class; `known` false ends the
    // step with 0. Unset: entry 0 (or the workbook's).
    std::function<int(const std::string& specClass, bool& known)> industryIndex;
};

// A decimal coordinate of the guidelines that write decimal degrees, as the entry form: degrees,
// minutes and seconds run together, each of two digits at least (35.5 gives 0353000).
std::string decimalToEntry(const std::string& text);

// The step could not run: no page subject, no schema master for the guideline, or a management
// file that does not load.
constexpr int kConfirmationNotRun = 1161;

// 1 (IDOK) reading may go on, 2 (IDCANCEL) the user went back, kConfirmationNotRun, 0 the
// industry type could not be read.
int confirmDelivery(MediaReadPageBaseObserver& observer, MediaReadPageBaseSubject& subject, const DeliveryConfirmation& step);

}  // namespace tarrow
