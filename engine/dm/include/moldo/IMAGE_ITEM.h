// One entry of the medium image list of the ordering documents. An entry without an object is a
// medium marker (kind 0, it opens the next medium) or a plain file copied under its own name
// (kind 1); an entry with an object is written according to the object's roles.
#pragma once

#include <string>

class IRoroz;

struct IMAGE_ITEM {
    int kind = 0;
    std::string path;
    IRoroz* object = nullptr;  // not owned
};
