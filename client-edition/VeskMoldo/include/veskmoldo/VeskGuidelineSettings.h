// The reading properties that a guideline's own masters give in the client edition: the PDF
// settings and the check list (both from the guideline's check-list master 111) and the CAD
// settings of its class (master 114). The reading wizard's design page and the batch reading
// under a client product write them through these steps.
#pragma once

#include <garnox/SPEC_INFO.h>

#include <string>

class CommonMasterManager;
class Properties;

namespace vesk {

// The SPECDEF entry of a guideline class that names its CAD settings (master 114).
const unsigned int kCadSettingsSpecEntry = 2;

// The product's master folder joined with the guideline's file of the master number; empty when
// the guideline names none.
std::string guidelineMasterPath(unsigned int productID, const SPEC_INFO& spec, unsigned int masterNumber);
// The same for a master of the guideline's class (its spec entry); empty when the class lists none.
std::string guidelineClassMasterPath(unsigned int productID, const SPEC_INFO& spec, unsigned int specEntry,
                                     unsigned int masterNumber);

// "PDF_SIZE_CHECK" ("1" when its number is not 0) and "PDF_SIZE" (as stored) from master 112 of
// the manager, which is loaded once from the guideline's master 111 and then kept for every later
// reading. False without the guideline's master 111 or when it does not load or read.
bool putPdfSettings(CommonMasterManager& masters, unsigned int productID, const SPEC_INFO& spec,
                    Properties& properties);
// "CheckID:%u" for every "realID" of the check list at `path`: "1" when its record's "データ" is 1
// or 3, else "0" (a later record wins). False, logged at 400 for an empty path, when it does not
// load or read.
bool putCheckList(const std::string& path, unsigned int productID, Properties& properties);
// "責任主体:<条件>" = "データ" and "対象工種:<データ>" = "データ" from the CAD settings at `path`, which
// replaces master 114 of the manager. False when it does not load or read.
bool putCadSettings(CommonMasterManager& masters, const std::string& path, unsigned int productID,
                    Properties& properties);

}  // namespace vesk
