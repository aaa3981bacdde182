// The kit's controls (library IK6CTRL), made by class id through the MFC host
// (mfc/olecontrol.h); their dispatch ids are the kit's. Besides the kit's own ids the display
// control answers kDisplayMode and kScale, the annotation tool kToolKind, and the file control
// kLastError, for callers that need to know more than the kit tells.
#pragma once

namespace ikit {

// The class ids (defined in the library, so that a program naming one loads it).
extern const char kDisplayClsid[];
extern const char kFileClsid[];
extern const char kCommonClsid[];

// Display control: the mode applied (0 nothing drawn, 1 fit, 3 zoom), read only.
constexpr long kDisplayMode = 0x7001;
// Display control: window pixels per picture pixel as drawn now, read only.
constexpr long kScale = 0x7002;
// Annotation tool object: the tool (1 pen, 2 line, 3 rectangle, 4 text).
constexpr long kToolKind = 17;
// File control: why the last load failed, read only.
constexpr long kLastError = 0x7003;

// Registers the three controls' factories again (after a test took one away).
void registerControls();

}  // namespace ikit
