// A library in RULES that is not a pack: it exports something, but no getRules.
extern "C" int notARulePack() { return 1; }
