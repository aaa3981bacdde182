// The rule data of the SXF checks: seven switches (one per SXF check), the grammar of SXF layer
// names and the list of permitted colours. Every SXF check item embeds one. CheckLayerName::DoCheck
// tells whether a layer name is well formed; CheckColor::DoCheck whether a colour (red in the
// lowest byte, green next, blue next) lies within the RGB limit of an enabled permitted colour.
#pragma once

#include <mfc/collections.h>
#include <mfc/cstring.h>

#include <cstdint>

class CSxfCheck {
public:
    struct CheckFlag {
        CheckFlag();
        CheckFlag& operator=(const CheckFlag& src) = default;

        int32_t m_LayerName;
        int32_t m_OutofPaper;
        int32_t m_OverLap;
        int32_t m_ShortVector;
        int32_t m_BackColor;
        int32_t m_TextLayout;
        int32_t m_Color;
    };

    struct CheckLayerName {
        CheckLayerName();
        CheckLayerName& operator=(const CheckLayerName& src) = default;

        // Whether the field maxima (and the separators between the fields) fit the total length.
        bool IsValidNumhars() const;
        // Whether the name is well formed: 2 to the field count of fields split at the separators
        // switched on (empty fields dropped), no separator at the end, at most the total length,
        // each field within its maximum and of upper-case letters and digits (the fourth, when it
        // is a user field, also of lower case and double-byte characters outside the forbidden
        // ranges), the first field a permitted subject letter, and the second one of the drawing-
        // object names when both lists are given.
        bool DoCheck(const char* name, const CStringArray* objectNames, const CStringArray* objectTypes) const;

        int32_t m_FieldCount;
        int32_t m_Hyphen;
        int32_t m_UnderBar;
        int32_t m_FieldLength[4];
        bool m_Subject[4];  // "S", "D", "C", "M"
        bool m_UserField;
        const CStringArray* m_NoUseRanges;  // not owned; double-byte code ranges such as 8140-81FF
        int32_t m_TotalLength;
    };

    struct CheckColor {
        CheckColor();
        CheckColor(const CheckColor& src);
        CheckColor(const CheckColor* src);
        CheckColor& operator=(const CheckColor& src);
        ~CheckColor();

        void AddColor(uint32_t enabled, uint32_t color, const CString& name);
        // The index must lie inside the lists.
        void RemoveColor(int index);
        bool DoCheck(long color) const;

        int32_t m_Count;
        CUIntArray m_Enabled;
        CDWordArray m_Colors;
        CStringArray m_Names;
    };

    CSxfCheck() = default;
    CSxfCheck(const CSxfCheck& src) = default;
    CSxfCheck& operator=(const CSxfCheck& src) = default;
    ~CSxfCheck();

    CheckFlag m_CheckFlag;
    CheckLayerName m_CheckLayerName;
    CheckColor m_CheckColor;
};
