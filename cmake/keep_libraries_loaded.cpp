// Linked into sanitized programs. Mesa's drivers keep tables for life; were they unloaded, the leak checker would
// report those tables, from an "unknown module" that no suppression can name.
extern "C" int dlclose(void*) { return 0; }
