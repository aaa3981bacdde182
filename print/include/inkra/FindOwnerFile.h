// The delivered file that a delivery object which is no file itself (a management record, a
// folder entry) is printed through, found through the relation master of the object's rule.
#pragma once

class IRoroz;

// The first related object that is a real file; else, in turn, the owner file of each related
// object whose kind the object's kind lists among its relations. Null when there is none. An
// object already on the search path is not searched again, so relations that list each other
// end. BrumeException when the active product has no rules factory.
IRoroz* findOwnerFile(IRoroz* object);
