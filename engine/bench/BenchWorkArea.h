// The work area of a benchmark's reading: medium 1 of one, over the medium folder, for the class
// of work, built by the work-area manager as a reading builds it with the management files named.
#pragma once

#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <cstdio>
#include <list>
#include <string>

inline void benchWorkArea(WorkAreaManager& workArea, const std::string& medium, const std::string& work,
                          const std::string& specClass, bool dataCheck, std::list<std::string> controls) {
    workArea.initWorkArea(new Properties());
    Properties& settings = workArea.getProperties();
    settings.setProperty("WorkPath", MasterItem(work));
    settings.setProperty("ImagePath", MasterItem(medium));
    settings.setProperty("ImagePathDisk1", MasterItem(medium));
    settings.setProperty("MediaNum", MasterItem(std::string("1")));
    settings.setProperty("MediaMaxNum", MasterItem(std::string("1")));
    settings.setProperty("SpecClass", MasterItem(specClass));
    settings.setProperty("DataCheck", MasterItem(std::string(dataCheck ? "1" : "0")));
    if (!workArea.constructWorkArea(controls)) std::fprintf(stderr, "the work area could not be made\n");
}
