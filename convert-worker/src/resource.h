// Resource numbers of the conversion worker.
#pragma once

#define IDR_MAINFRAME 128
