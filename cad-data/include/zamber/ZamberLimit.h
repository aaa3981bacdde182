// The twelve tolerances and thresholds of the library's comparisons and checks, one value per
// process shared by every document, table and check. A setter stores its value, or the default
// when the value is negative or not a number; a getter answers the value last set, or the
// default. Hosts set the limits before a check starts: a limit changed meanwhile changes that
// check's tolerances from then on.
//
// Defaults: LineWidth 1e-07, StringSize 1e-07, FrameMargin 0.01, ShortVector 0.01,
// Coordinates 1e-05, LW 0.1, LT 0.1, RGB 5.0, TH 0.01, FLW 0.1, PS1 2.0, PS2 3.0.
#pragma once

void SetLimitLineWidth(double value);
double GetLimitLineWidth();
void SetLimitStringSize(double value);
double GetLimitStringSize();
void SetLimitFrameMargin(double value);
double GetLimitFrameMargin();
void SetLimitShortVector(double value);
double GetLimitShortVector();
void SetLimitCoordinates(double value);
double GetLimitCoordinates();
void SetLimitLW(double value);
double GetLimitLW();
void SetLimitLT(double value);
double GetLimitLT();
void SetLimitRGB(double value);
double GetLimitRGB();
void SetLimitTH(double value);
double GetLimitTH();
void SetLimitFLW(double value);
double GetLimitFLW();
// Paper side tolerances: PS1 for sides from 151 to 600 mm, PS2 for longer sides.
void SetLimitPS1(double value);
double GetLimitPS1();
void SetLimitPS2(double value);
double GetLimitPS2();
