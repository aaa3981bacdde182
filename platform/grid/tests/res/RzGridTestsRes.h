/*
 * Two preprocessor constants, numeric ids usable from resource scripts and C++.
 */
#pragma once
#define IDD_GRID 100
#define IDC_GRID 1044
