// Kanji conversion of SXF text: the STEP physical-file form keeps strings in 7-bit text, writing
// every character outside ASCII between the directives "\X2\" and "\X0\" as four hexadecimal
// digits of its UCS-2 code. "FromJIS" escapes a code-page-932 text, "ToJIS" turns escaped text
// back into code page 932. The table is made once, on first use, from the platform's CP932
// decoding with the drawing program's own choices (0xA0 is a space, unassigned codes of a
// covered row are the ideographic space, the user-defined area and row 0xEF have no entry);
// the reverse map keeps, for each character, the first code of the search order, so no code of
// the IBM extensions 0xFA40-0xFC4B is ever produced.
#pragma once

#include <string>

class SXFutyConvKanjiC {
public:
    SXFutyConvKanjiC() {}
    SXFutyConvKanjiC(const SXFutyConvKanjiC&) {}
    SXFutyConvKanjiC& operator=(const SXFutyConvKanjiC&) { return *this; }
    virtual ~SXFutyConvKanjiC();

    // `mode` "FromJIS..." or "ToJIS..." (first 7 or 5 characters); any other mode leaves
    // `destination` as it was and answers -1. Otherwise `destination` is replaced by the output.
    // "FromJIS" drops what has no code (0x80, 0xEF-0xF9 and 0xFD-0xFF with their trail byte, a
    // lead byte without a trail byte) and answers 0. "ToJIS" answers 1 when the last escaped
    // group had no code (nothing is written for it), else 0; a directive or group cut by the end
    // of the input ends the conversion.
    static int ConvKanji(const char* mode, const std::string& input, std::string& destination);
    // The rows of lead bytes 0x99-0x9F as the lookup lays them out (192 positions a lead byte,
    // trail bytes 0x40-0xFF, up to 0x9FFC: 1341 values, unassigned positions U+3000) and a
    // closing 0: 1342 values into `table`. Answers 0.
    static int AddTable(int* table);
};
