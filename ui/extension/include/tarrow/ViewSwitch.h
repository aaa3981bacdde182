// The switch of the inspection tree to another view: MenuCommand::InspectionShow with the view's number, then
// the slide bar's folder "検査" selected, run as one macro in place.
#pragma once

namespace tarrow {

// The macro's result; false when the factory makes no macro. BrumeException without a factory.
bool switchInspectionView(unsigned int productID, int view);

}  // namespace tarrow
