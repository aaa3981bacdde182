// Line widths that may be used together on one page: a permitted pair or triple of the line
// width check.
#pragma once

#include <zamber/CZamberAttLineWidth.h>

struct CZamberLwRate2 {
    CZamberLwRate2() = default;
    CZamberLwRate2(const CZamberAttLineWidth& first, const CZamberAttLineWidth& second) : m_LineWidth{first, second} {}

    CZamberAttLineWidth m_LineWidth[2];
};

struct CZamberLwRate3 {
    CZamberLwRate3() = default;
    CZamberLwRate3(const CZamberAttLineWidth& first, const CZamberAttLineWidth& second,
                   const CZamberAttLineWidth& third)
        : m_LineWidth{first, second, third} {}

    CZamberAttLineWidth m_LineWidth[3];
};
